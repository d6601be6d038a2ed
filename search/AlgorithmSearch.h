#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "calc/notation/NotationTree.h"
#include "cube/MoveCounts.h"
#include "cube/Permutation.h"
#include "cube/Stage.h"
#include "search/Metric.h"
#include "search/MoveSet.h"

namespace seqshift::search {

// The longest algorithm a search looks for when it is not told, for move
// sets of a few moves; for larger ones less (see AlgorithmSearch::MaxLength).
inline constexpr int kDefaultMaxLength = 16;
// About how many states a search walks at most when its longest is not
// told: a few seconds on one core.
inline constexpr double kDefaultWalk = 3e7;
// States the table near the goal holds at most: 16 bytes each, in a table
// of 2^22 places at most (64 MiB).
inline constexpr std::size_t kDefaultTableStates = 2'500'000;

// The cores this process may run on.
unsigned DefaultThreads();

// What to find: algorithms in `moves` for cases of `stage`.
struct SearchRequest {
  cube::Stage stage = cube::Stage::Full;
  MoveSet moves;
  Metric metric = Metric::Htm;
  // None: kDefaultMaxLength, or less where the moves are so many that the
  // walk to it would take more than about kDefaultWalk states.
  std::optional<int> maxLength;
  std::size_t tableStates = kDefaultTableStates;
  // Threads that walk the search (the table is made on one): by default
  // one a core.
  unsigned threads = DefaultThreads();
  // When set, making the table stops as soon as it is (a search for which
  // it is set then stops at once too): the table made so far serves.
  const std::atomic<bool>* stop = nullptr;
};

// One algorithm found, with the turns it is done with: y turns of the whole
// cube before it (only for F2L: the slot it is done in), then U turns, then
// its moves, then turns of the layer under the U centre, written as the face
// that layer is (U but after an algorithm that leaves the cube turned).
struct FoundAlgorithm {
  int y = 0;
  int before = 0;
  int after = 0;
  char afterFace = 'U';
  notation::Sequence moves;
  cube::MoveCounts counts;
  std::uint64_t length = 0;  // in the search's metric
  // As cubers write it: "y (U') R U R' (U2)", a turn that is none left out.
  std::string Text() const;
};

// Finds every algorithm that solves a case, shortest first. An algorithm
// solves it when, with a U turn before it and one after it (and for F2L a
// y before it), it leaves solved every sticker the stage shows, and for the
// last-layer stages the first two layers too; under cmll and f2b the M
// slice is free. Each is found once: moves of one axis are one step
// written the fewest ways (R L, never L R; R2, never R R), and no algorithm
// begins or ends with a turn its U turns could take.
//
// Made for the 3x3x3: the pieces as slots (see Pieces.h), seen as the stage
// shows them, so that a goal up to its U turns is a few states; a table of
// every state within some moves of the goal, filled from the goal's side;
// and iterative deepening from the case's side, which meets the table.
class AlgorithmSearch {
 public:
  // Builds the table, which serves every case of the stage. Throws std::invalid_argument when the
  // moves cannot be searched together (more frames than keys hold), std::bad_alloc when there is no
  // room.
  explicit AlgorithmSearch(const SearchRequest& request);
  ~AlgorithmSearch();
  AlgorithmSearch(const AlgorithmSearch&) = delete;
  AlgorithmSearch& operator=(const AlgorithmSearch&) = delete;

  enum class Ended { Complete, Enough, Stopped };
  struct Callbacks {
    // Each algorithm as it is found; answers whether to go on.
    std::function<bool(const FoundAlgorithm&)> found;
    // Now and then, with the length being searched: a length begins, or
    // some million states were seen.
    std::function<void(int length)> progress;
  };
  // Searches for the case that `algorithm` solves, lengths 0 to the
  // request's longest, until `found` says enough or `stop` is set (looked
  // at every few thousand states).
  Ended Run(const cube::Permutation& algorithm, const Callbacks& callbacks,
            const std::atomic<bool>& stop);

  // `candidate` with the turns that make it solve the case `algorithm`
  // solves, the first of them as a search would find it; none when no turns
  // do.
  std::optional<FoundAlgorithm> Solving(const cube::Permutation& algorithm,
                                        const notation::Sequence& candidate) const;

  // The longest algorithm the search looks for.
  int MaxLength() const;

  // The table: how many states, its bytes, and the distance to which it
  // knows every state.
  std::size_t TableStates() const;
  std::size_t TableBytes() const;
  int TableDepth() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace seqshift::search
