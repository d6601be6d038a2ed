#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/SequenceCase.h"
#include "cube/CaseNames.h"
#include "cube/CaseTurns.h"
#include "cube/Permutation.h"
#include "cube/Stage.h"

namespace seqshift {

// A sheet's or an export's cases, each with the sequences that solve it:
// what a cuber's sheet shows, a case a cell. Each sequence is held once, as
// text, with the turns that make it its case as pictured; nothing is drawn
// until the cases are written.
class CaseCollection {
 public:
  struct Algorithm {
    std::string sequence;  // its first listing line: the line as read, or its mirror
    std::string label;
    // Around the case as pictured: the picture, then y^-y U^-before, the
    // sequence and U^-after, solves the stage's stickers. None for a text
    // that is not notation.
    std::optional<cube::CaseTurns> turns;
    // Those turns as moves: the y turn and the U turn to make before the
    // sequence, and the U turn after it; "" for none.
    struct Moves {
      std::string rotation;
      std::string before;
      std::string after;
      // The moves before it, in order: "y' U".
      std::string AllBefore() const;
    };
    Moves MovesAround() const;
  };
  struct Cell {
    cube::Stage stage = cube::Stage::Full;
    std::string key;  // the case's key under its stage; "" for texts not notation
    const cube::CaseNames::Named* named = nullptr;
    // The case as pictured: it is what this algorithm solves, the name's
    // own or else the first sequence's.
    cube::Permutation pictured;
    std::string picturedSequence;
    bool notation = true;
    std::vector<Algorithm> algorithms;
    std::size_t firstSeen = 0;  // among the sequences, for the order of unnamed cases
    // The stage's name, ':', the key.
    std::string Identity() const;
  };

  // Cases are told as the command line says (see CaseFinder). With a set,
  // every case of that stage's set has a cell, in the set's order, whether
  // the input solves it or not. `names` must outlive this; `what` says what
  // the cases are gathered for ("a cases sheet"), when memory runs out.
  CaseCollection(const CommandLine& commandLine, const cube::CaseNames& names, std::string what);

  // Gathers `text` into its case's cell, with `label`. A text that is not
  // notation is noted on `errors`, named by `kind` and `number` ("line 3");
  // running out of memory raises OutOfMemory, naming what was held.
  void Add(std::string_view text, const char* kind, std::size_t number, std::string_view label,
           std::FILE* errors);

  // The cells in the order a cuber's sheet shows them: the named cases in
  // their sets' order, then the unnamed ones as they first came, then the
  // texts that are not notation. With a set and no sequence at all, each
  // of the set's cells holds its own algorithm.
  std::vector<const Cell*> InOrder();

  std::optional<cube::Stage> Set() const { return set_; }
  // How many of the set's cases have a sequence (all, with no sequence at
  // all, as each then holds its own algorithm), of how many.
  std::size_t SetCasesSolved() const;
  std::size_t SetCases() const { return setCases_; }
  std::size_t Sequences() const { return sequences_; }
  // How many cases have a cell, the texts that are not notation aside.
  std::size_t Cases() const { return cells_.size() - (notNotation_ ? 1 : 0); }

 private:
  // Answers why `text` is not notation, or "".
  std::string Gather(std::string_view text, std::string_view label);

  CaseFinder finder_;
  std::string what_;
  std::optional<cube::Stage> set_;
  std::size_t setCases_ = 0;
  std::size_t sequences_ = 0;
  std::vector<Cell> cells_;
  std::unordered_map<std::string, std::size_t> cellOf_;  // by the case's identity
  std::optional<std::size_t> notNotation_;               // the cell of texts not notation
};

}  // namespace seqshift
