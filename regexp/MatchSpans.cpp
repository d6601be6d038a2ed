#include "regexp/MatchSpans.h"

#include <algorithm>

namespace seqshift {

void MatchSpans::Reserve(std::size_t count) {
  blockStarts_.reserve(count / kBlock + 1);
  steps_.reserve(count);
  lengths_.reserve(count);
}

void MatchSpans::Add(Span span) {
  const auto index = static_cast<std::uint32_t>(Size());
  if (index % kBlock == 0) {
    blockStarts_.push_back(span.start);
    steps_.push_back(0);
  } else if (span.start >= lastStart_ && span.start - lastStart_ < kOnTheSide) {
    steps_.push_back(static_cast<std::uint8_t>(span.start - lastStart_));
  } else {
    steps_.push_back(kOnTheSide);
    sideStarts_.emplace_back(index, span.start);
  }
  if (span.length < kOnTheSide) {
    lengths_.push_back(static_cast<std::uint8_t>(span.length));
  } else {
    lengths_.push_back(kOnTheSide);
    sideLengths_.emplace_back(index, span.length);
  }
  lastStart_ = span.start;
}

std::uint32_t MatchSpans::Lookup(const std::vector<Exception>& side, std::size_t index) {
  const auto found =
      std::lower_bound(side.begin(), side.end(), index,
                       [](const Exception& e, std::size_t i) { return e.first < i; });
  return found->second;
}

MatchSpans::Span MatchSpans::At(std::size_t index) const {
  const std::size_t blockFirst = index - index % kBlock;
  std::uint32_t start = blockStarts_[index / kBlock];
  for (std::size_t i = blockFirst + 1; i <= index; ++i) {
    start = steps_[i] == kOnTheSide ? Lookup(sideStarts_, i) : start + steps_[i];
  }
  const std::uint32_t length =
      lengths_[index] == kOnTheSide ? Lookup(sideLengths_, index) : lengths_[index];
  return {start, length};
}

}  // namespace seqshift
