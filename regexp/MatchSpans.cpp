#include "regexp/MatchSpans.h"

#include <algorithm>
#include <cstring>

namespace seqshift {

// Blocks of kBlock matches: the block's first start in four bytes, then a
// step and a length for each of its matches.
struct MatchSpans::Compact {
  static constexpr std::size_t kBlock = 16;
  static constexpr std::size_t kBlockBytes = 4 + 2 * kBlock;
  static constexpr std::uint8_t kOnTheSide = 0xff;
  using SideValue = std::pair<std::uint32_t, std::uint32_t>;  // index, value

  static std::size_t EntryOf(std::size_t index) {
    return index / kBlock * kBlockBytes + 4 + 2 * (index % kBlock);
  }
  static std::uint32_t Lookup(const std::vector<SideValue>& side, std::size_t index);
  std::uint32_t BlockStart(std::size_t block) const;
  std::uint32_t StartAt(std::size_t index) const;
  void Add(Span span);
  Span At(std::size_t index) const;

  std::vector<std::uint8_t> bytes;
  std::vector<SideValue> sideStarts;
  std::vector<SideValue> sideLengths;
  std::size_t count = 0;
  std::uint32_t lastStart = 0;
};

namespace {

// A scan that may find more matches than this keeps them compact.
constexpr std::size_t kCompactAbove = 4096;

}  // namespace

MatchSpans::MatchSpans() = default;
MatchSpans::~MatchSpans() = default;
MatchSpans::MatchSpans(MatchSpans&&) noexcept = default;
MatchSpans& MatchSpans::operator=(MatchSpans&&) noexcept = default;

void MatchSpans::Reserve(std::size_t count) {
  if (Size() > 0) return;
  if (count > kCompactAbove) {
    compact_ = std::make_unique<Compact>();
    compact_->bytes.reserve((count + Compact::kBlock - 1) / Compact::kBlock * Compact::kBlockBytes);
  } else {
    plain_.reserve(count);
  }
}

void MatchSpans::AddCompact(Span span) {
  compact_->Add(span);
}

std::size_t MatchSpans::CompactSize() const {
  return compact_->count;
}

MatchSpans::Span MatchSpans::CompactAt(std::size_t index) const {
  return compact_->At(index);
}

void MatchSpans::Compact::Add(Span span) {
  const std::size_t index = count++;
  std::uint8_t step = 0;
  if (index % kBlock == 0) {
    bytes.resize(bytes.size() + kBlockBytes);
    std::memcpy(&bytes[bytes.size() - kBlockBytes], &span.start, 4);
  } else if (span.start >= lastStart && span.start - lastStart < kOnTheSide) {
    step = static_cast<std::uint8_t>(span.start - lastStart);
  } else {
    step = kOnTheSide;
    sideStarts.emplace_back(static_cast<std::uint32_t>(index), span.start);
  }
  std::uint8_t length = kOnTheSide;
  if (span.length < kOnTheSide) {
    length = static_cast<std::uint8_t>(span.length);
  } else {
    sideLengths.emplace_back(static_cast<std::uint32_t>(index), span.length);
  }
  const std::size_t entry = EntryOf(index);
  bytes[entry] = step;
  bytes[entry + 1] = length;
  lastStart = span.start;
}

std::uint32_t MatchSpans::Compact::Lookup(const std::vector<SideValue>& side, std::size_t index) {
  const auto found =
      std::lower_bound(side.begin(), side.end(), index,
                       [](const SideValue& value, std::size_t i) { return value.first < i; });
  return found->second;
}

std::uint32_t MatchSpans::Compact::BlockStart(std::size_t block) const {
  std::uint32_t start = 0;
  std::memcpy(&start, &bytes[block * kBlockBytes], 4);
  return start;
}

std::uint32_t MatchSpans::Compact::StartAt(std::size_t index) const {
  const auto stepAt = [this](std::size_t i) { return bytes[EntryOf(i)]; };
  if (index % kBlock == 0) return BlockStart(index / kBlock);
  if (stepAt(index) == kOnTheSide) return Lookup(sideStarts, index);
  std::uint32_t start = BlockStart(index / kBlock);
  for (std::size_t i = index - index % kBlock + 1; i <= index; ++i) {
    start = stepAt(i) == kOnTheSide ? Lookup(sideStarts, i) : start + stepAt(i);
  }
  return start;
}

MatchSpans::Span MatchSpans::Compact::At(std::size_t index) const {
  const std::uint32_t start = StartAt(index);
  const std::uint8_t length = bytes[EntryOf(index) + 1];
  return {start, length == kOnTheSide ? Lookup(sideLengths, index) : length};
}

}  // namespace seqshift
