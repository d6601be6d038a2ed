#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace seqshift {

// Where each match of a scan lies, in about 2.25 bytes a match instead of 8.
//
// A scan of a long text finds a match every few code units, and its spans
// were the largest thing alive while a long sequence was inverted. Matches
// come left to right, so each is kept as the step from the previous match's
// start and its length, one byte each; every 16th match also keeps its start
// in full, so a lookup walks at most 15 steps. A step or length that does not
// fit a byte, or a step back, is kept in full on the side.
class MatchSpans {
 public:
  struct Span {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
  };

  // Room for `count` matches; pages no match reaches are never touched.
  void Reserve(std::size_t count);
  void Add(Span span);
  std::size_t Size() const { return lengths_.size(); }
  // The span at `index`, which must be below Size().
  Span At(std::size_t index) const;

 private:
  static constexpr std::size_t kBlock = 16;
  static constexpr std::uint8_t kOnTheSide = 0xff;
  using Exception = std::pair<std::uint32_t, std::uint32_t>;  // index, value

  static std::uint32_t Lookup(const std::vector<Exception>& side, std::size_t index);

  std::vector<std::uint32_t> blockStarts_;
  std::vector<std::uint8_t> steps_;
  std::vector<std::uint8_t> lengths_;
  std::vector<Exception> sideStarts_;
  std::vector<Exception> sideLengths_;
  std::uint32_t lastStart_ = 0;
};

}  // namespace seqshift
