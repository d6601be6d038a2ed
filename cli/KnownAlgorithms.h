#pragma once

#include <string>
#include <vector>

#include "calc/notation/NotationTree.h"
#include "cli/CommandLine.h"
#include "cube/Permutation.h"

namespace seqshift {

// A cuber's own algorithm, from a file read as a sheet reads it: its label
// (empty for none) and what it does.
struct KnownAlgorithm {
  std::string label;
  notation::Sequence sequence;
  cube::Permutation done;
};

// The algorithms of `file`, a cuber's file: sections, blank lines and notes
// are passed over, and a line that is not notation is said on `errors` and
// left out. A file that cannot be read is a usage error.
std::vector<KnownAlgorithm> ReadKnownAlgorithms(const std::string& file,
                                                const CommandLine& commandLine, std::FILE* errors);

// `sequence` as the same algorithm is told apart from others: simplified
// (moves of one axis merged, repeats written out, pauses left out), without
// the U turns at its ends, which are its turns before and after.
notation::Sequence CoreOf(const notation::Sequence& sequence);

}  // namespace seqshift
