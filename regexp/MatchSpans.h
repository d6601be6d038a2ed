#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace seqshift {

// Where each match of a scan lies, in about 2.25 bytes a match instead of 8.
//
// A scan of a long text finds a match every few code units, and its spans
// were the largest thing alive while a long sequence was inverted. Matches
// come left to right, so each is kept as the step from the previous match's
// start and its length, one byte each; every 16th match also keeps its start
// in full, so a lookup walks at most 15 steps, and keeps no state: lookups
// from any number of readers are safe. A step or length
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

  MatchSpans();
  ~MatchSpans();
  MatchSpans(MatchSpans&& other) noexcept;
  MatchSpans& operator=(MatchSpans&& other) noexcept;

  // Room for at most `count` matches; pages no match reaches are never
  // touched. Spans are compact from the first when `count` is large.
  void Reserve(std::size_t count);
  void Add(Span span) {
    if (compact_) return AddCompact(span);
    plain_.push_back(span);
  }
  std::size_t Size() const { return compact_ ? CompactSize() : plain_.size(); }
  // The span at `index`, which must be below Size().
  Span At(std::size_t index) const { return compact_ ? CompactAt(index) : plain_[index]; }

 private:
  // The compact form, made only for a long scan, so that a short one sets up
  // no more than one vector.
  struct Compact;

  void AddCompact(Span span);
  std::size_t CompactSize() const;
  Span CompactAt(std::size_t index) const;

  std::vector<Span> plain_;
  std::unique_ptr<Compact> compact_;
};

}  // namespace seqshift
