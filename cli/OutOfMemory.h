#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace seqshift {

// Running out of memory on one sequence, said in words a user can act on:
// "line 3: out of memory (listing a sequence of 8388608 bytes)".
class OutOfMemory : public std::runtime_error {
 public:
  // `kind` and `number` name the sequence ("line", 3), `doing` what ran out
  // ("listing", "reading"), `bytes` its size so far.
  OutOfMemory(const char* kind, std::size_t number, const char* doing, std::size_t bytes);
  // "line 3: out of memory (`what`)".
  OutOfMemory(const char* kind, std::size_t number, const std::string& what);
};

}  // namespace seqshift
