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
// in full, so a lookup walks at most 15 steps, and a lookup next to the one
// before it (as a scan from either end makes) takes one. A step or length
// that does not fit a byte, or a step back, is kept in full on the side.
//
// A scan that cannot find more than a few thousand matches (Reserve says how
// many it may) keeps plain spans instead: its memory does not matter, and
// decoding would slow the short texts that make up most of the work.
class MatchSpans {
 public:
  struct Span {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
  };

  // Room for at most `count` matches; pages no match reaches are never
  // touched. Spans are compact from the first when `count` is large.
  void Reserve(std::size_t count);
  void Add(Span span);
  std::size_t Size() const { return count_; }
  // The span at `index`, which must be below Size().
  Span At(std::size_t index) const;

 private:
  // A block: its first match's start in four bytes, then a step and a length
  // for each of its matches.
  static constexpr std::size_t kBlock = 16;
  static constexpr std::size_t kBlockBytes = 4 + 2 * kBlock;
  static constexpr std::uint8_t kOnTheSide = 0xff;
  static constexpr std::size_t kCompactAbove = 4096;
  using SideValue = std::pair<std::uint32_t, std::uint32_t>;  // index, value

  static std::uint32_t Lookup(const std::vector<SideValue>& side, std::size_t index);
  std::size_t EntryOf(std::size_t index) const {
    return index / kBlock * kBlockBytes + 4 + 2 * (index % kBlock);
  }
  std::uint32_t BlockStart(std::size_t block) const;
  std::uint32_t StartAt(std::size_t index) const;

  bool compact_ = false;
  std::vector<Span> plain_;
  std::vector<std::uint8_t> bytes_;
  std::vector<SideValue> sideStarts_;
  std::vector<SideValue> sideLengths_;
  std::size_t count_ = 0;
  std::uint32_t lastStart_ = 0;
  // The last start looked up, for lookups next to it.
  mutable std::size_t cachedIndex_ = static_cast<std::size_t>(-1);
  mutable std::uint32_t cachedStart_ = 0;
};

}  // namespace seqshift
