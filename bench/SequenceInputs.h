#pragma once

#include <cstddef>
#include <string>

namespace seqshift::bench {

// A deterministic random sequence of `moves` moves: the nine move letters in
// either case, each with one of the suffixes none, ', 2, 2' and '', separated
// by single spaces. With `withCjk`, every fourth move is followed by a CJK
// character inside its token.
std::string RandomSequence(std::size_t moves, bool withCjk = false);

// A deterministic random sequence of `moves` moves in full cube notation:
// faces, wide moves (Rw, r), slices and rotations with the amounts none, ',
// 2 and 2', in groups of eight that are alternately a repeat "(...)2" and a
// commutator "[A, B]".
std::string RandomNotation(std::size_t moves);

// `count` lines of an algorithm sheet: well-known last-layer and F2L
// algorithms in full notation, each with a deterministic random U turn
// before it (an adjustment), so that cases differ from line to line.
std::string AlgorithmSheetInput(std::size_t count);

}  // namespace seqshift::bench
