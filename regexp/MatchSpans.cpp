#include "regexp/MatchSpans.h"

#include <algorithm>
#include <cstring>

namespace seqshift {

void MatchSpans::Reserve(std::size_t count) {
  if (count_ > 0) return;
  compact_ = count > kCompactAbove;
  if (compact_) {
    bytes_.reserve((count + kBlock - 1) / kBlock * kBlockBytes);
  } else {
    plain_.reserve(count);
  }
}

void MatchSpans::Add(Span span) {
  const std::size_t index = count_++;
  if (!compact_) {
    plain_.push_back(span);
    return;
  }
  std::uint8_t step = 0;
  if (index % kBlock == 0) {
    bytes_.resize(bytes_.size() + kBlockBytes);
    std::memcpy(&bytes_[bytes_.size() - kBlockBytes], &span.start, 4);
  } else if (span.start >= lastStart_ && span.start - lastStart_ < kOnTheSide) {
    step = static_cast<std::uint8_t>(span.start - lastStart_);
  } else {
    step = kOnTheSide;
    sideStarts_.emplace_back(static_cast<std::uint32_t>(index), span.start);
  }
  std::uint8_t length = kOnTheSide;
  if (span.length < kOnTheSide) {
    length = static_cast<std::uint8_t>(span.length);
  } else {
    sideLengths_.emplace_back(static_cast<std::uint32_t>(index), span.length);
  }
  const std::size_t entry = EntryOf(index);
  bytes_[entry] = step;
  bytes_[entry + 1] = length;
  lastStart_ = span.start;
}

std::uint32_t MatchSpans::Lookup(const std::vector<SideValue>& side, std::size_t index) {
  const auto found =
      std::lower_bound(side.begin(), side.end(), index,
                       [](const SideValue& value, std::size_t i) { return value.first < i; });
  return found->second;
}

std::uint32_t MatchSpans::BlockStart(std::size_t block) const {
  std::uint32_t start = 0;
  std::memcpy(&start, &bytes_[block * kBlockBytes], 4);
  return start;
}

std::uint32_t MatchSpans::StartAt(std::size_t index) const {
  const auto stepAt = [this](std::size_t i) { return bytes_[EntryOf(i)]; };
  if (index % kBlock == 0) return BlockStart(index / kBlock);
  if (stepAt(index) == kOnTheSide) return Lookup(sideStarts_, index);
  // Next to the last lookup, in the same block: one step from it.
  if (index == cachedIndex_ + 1 && cachedIndex_ / kBlock == index / kBlock) {
    return cachedStart_ + stepAt(index);
  }
  if (index + 1 == cachedIndex_ && stepAt(cachedIndex_) != kOnTheSide &&
      cachedIndex_ % kBlock != 0) {
    return cachedStart_ - stepAt(cachedIndex_);
  }
  std::uint32_t start = BlockStart(index / kBlock);
  for (std::size_t i = index - index % kBlock + 1; i <= index; ++i) {
    start = stepAt(i) == kOnTheSide ? Lookup(sideStarts_, i) : start + stepAt(i);
  }
  return start;
}

MatchSpans::Span MatchSpans::At(std::size_t index) const {
  if (!compact_) return plain_[index];
  const std::uint32_t start = StartAt(index);
  cachedIndex_ = index;
  cachedStart_ = start;
  const std::uint8_t length = bytes_[EntryOf(index) + 1];
  return {start, length == kOnTheSide ? Lookup(sideLengths_, index) : length};
}

}  // namespace seqshift
