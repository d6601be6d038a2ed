#include "calc/OutOfMemory.h"

namespace seqshift {

OutOfMemory::OutOfMemory(const InputPlace& place, const char* doing, std::size_t bytes)
    : OutOfMemory(place,
                  std::string(doing) + " a sequence of " + std::to_string(bytes) + " bytes") {}

OutOfMemory::OutOfMemory(const InputPlace& place, const std::string& what)
    : std::runtime_error(place.Text() + ": out of memory (" + what + ")") {}

}  // namespace seqshift
