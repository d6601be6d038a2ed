#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "regexp/MatchSpans.h"

namespace seqshift {
namespace {

bool operator==(MatchSpans::Span a, MatchSpans::Span b) {
  return a.start == b.start && a.length == b.length;
}

// Every span comes back as it went in: short steps and lengths, ones that do
// not fit a byte, steps back, and block edges.
TEST(MatchSpans, GiveBackEverySpanAsAdded) {
  std::vector<MatchSpans::Span> added{{0, 0},       {0, 1},           {1, 254},        {255, 255},
                                      {510, 70000}, {509, 3},         {764, 1},        {1019, 300},
                                      {1019, 0},    {4000000000u, 7}, {4000000254u, 1}};
  std::mt19937 random(7);
  std::uint32_t start = 4000000300u;
  for (int i = 0; i < 1000; ++i) {
    start += static_cast<std::uint32_t>(random() % 400);
    added.push_back({start, static_cast<std::uint32_t>(random() % 300)});
  }
  // A few thousand spans or more are kept compact.
  MatchSpans spans;
  spans.Reserve(added.size() * 10);
  for (const auto& span : added) spans.Add(span);
  ASSERT_EQ(spans.Size(), added.size());
  // Read forwards, backwards (as an inversion does) and in random order.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < added.size(); ++i) order.push_back(added.size() - 1 - i);
  for (std::size_t i = 0; i < added.size(); ++i) order.push_back(i);
  for (std::size_t i = 0; i < added.size(); ++i) order.push_back(random() % added.size());
  for (const std::size_t i : order) EXPECT_TRUE(spans.At(i) == added[i]) << "span " << i;
  // Fewer are kept plain, and read back the same.
  MatchSpans few;
  few.Reserve(added.size());
  for (const auto& span : added) few.Add(span);
  for (const std::size_t i : order) EXPECT_TRUE(few.At(i) == added[i]) << "span " << i;
}

}  // namespace
}  // namespace seqshift
