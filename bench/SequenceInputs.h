#pragma once

#include <cstddef>
#include <string>

namespace seqshift::bench {

// A deterministic random sequence of `moves` moves: the nine move letters in
// either case, each with one of the suffixes none, ', 2, 2' and '', separated
// by single spaces. With `withCjk`, every fourth move is followed by a CJK
// character inside its token.
std::string RandomSequence(std::size_t moves, bool withCjk = false);

}  // namespace seqshift::bench
