#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "calc/InputPlace.h"

namespace seqshift {

// Running out of memory on one sequence, said in words a user can act on:
// "line 3: out of memory (listing a sequence of 8388608 bytes)".
class OutOfMemory : public std::runtime_error {
 public:
  // `doing` says what ran out ("listing", "reading"), `bytes` the
  // sequence's size so far.
  OutOfMemory(const InputPlace& place, const char* doing, std::size_t bytes);
  // "line 3: out of memory (`what`)".
  OutOfMemory(const InputPlace& place, const std::string& what);
};

}  // namespace seqshift
