#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "calc/notation/NotationTree.h"

namespace seqshift::cube {

// How a half turn is written: with its direction ("R2'" for a count of
// -2), as a cuber who fingertricks it wrote it, or as "R2" alone.
enum class HalfTurns { AsWritten, Plain };

// The most moves WrittenOutMoves writes out.
inline constexpr std::size_t kLongestWrittenOut = 10'000;

// `sequence` in the moves that every cubing tool reads, one after another:
// groups repeated, commutators and conjugates expanded, each move a face (R),
// a wide move in lower case (r, for Rw and 2Rw too), a slice (M E S) or a
// rotation (x y z), layer prefixes and face-named rotations as the move they
// are ("2R" as M', "3Rw" and "Rv" as x), amounts as a quarter, a half or
// three quarters ("R3" as R', "R4" left out), pauses and comments left out;
// single spaces between. So it holds only the characters
// RLFBUDMESrlfbudxyz, '2', "'" and spaces. None when that is more than
// kLongestWrittenOut moves, as a repeat may make it.
std::optional<std::string> WrittenOutMoves(const notation::Sequence& sequence,
                                           HalfTurns halfTurns = HalfTurns::AsWritten);

// The same of the sequence that undoes `sequence`.
std::optional<std::string> WrittenOutInverse(const notation::Sequence& sequence,
                                             HalfTurns halfTurns = HalfTurns::AsWritten);

// Whether `text` is already written out so, with its half turns as
// `halfTurns` says: then it is its own WrittenOutMoves, without reading it.
bool IsWrittenOut(std::string_view text, HalfTurns halfTurns = HalfTurns::AsWritten);

}  // namespace seqshift::cube
