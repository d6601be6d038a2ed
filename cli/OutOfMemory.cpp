#include "cli/OutOfMemory.h"

namespace seqshift {

namespace {

std::string Describe(const char* kind, std::size_t number, const char* doing, std::size_t bytes) {
  return std::string(kind) + " " + std::to_string(number) + ": out of memory (" + doing +
         " a sequence of " + std::to_string(bytes) + " bytes)";
}

}  // namespace

OutOfMemory::OutOfMemory(const char* kind, std::size_t number, const char* doing, std::size_t bytes)
    : std::runtime_error(Describe(kind, number, doing, bytes)) {}

OutOfMemory::OutOfMemory(const char* kind, std::size_t number, const std::string& what)
    : std::runtime_error(std::string(kind) + " " + std::to_string(number) + ": out of memory (" +
                         what + ")") {}

}  // namespace seqshift
