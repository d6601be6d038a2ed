#include <benchmark/benchmark.h>

#include <string>

#include "bench/EngineFloor.h"
#include "bench/SequenceInputs.h"
#include "calc/AnsiText.h"
#include "calc/Inversion.h"
#include "calc/ListText.h"
#include "calc/Listing.h"
#include "calc/Reorientation.h"
#include "regexp/Pcre2RegExp.h"

namespace seqshift::bench {
namespace {

// Arguments: the number of moves, and 1 for the variant with CJK characters.
void Sizes(benchmark::internal::Benchmark* benchmark) {
  for (const std::int64_t moves : {10, 1'000, 100'000, 1'000'000}) benchmark->Args({moves, 0});
  for (const std::int64_t moves : {1'000, 100'000}) benchmark->Args({moves, 1});
}

// The full reading against the plain listing, on the same text in full notation
// (variant 2).
void NotationSizes(benchmark::internal::Benchmark* benchmark) {
  for (const std::int64_t moves : {10, 1'000, 100'000, 1'000'000}) benchmark->Args({moves, 2});
}

std::string InputFor(const benchmark::State& state) {
  const auto moves = static_cast<std::size_t>(state.range(0));
  return state.range(1) == 2 ? RandomNotation(moves) : RandomSequence(moves, state.range(1) != 0);
}

void CountMoves(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

TRegExp& ListingRegExp() {
  static TRegExp regExp(Pcre2EngineFactory());
  return SwitchListingFlagsOn(regExp);
}

void BM_EngineFloor(benchmark::State& state) {
  const std::u16string subject = AnsiToWide(InputFor(state));
  EngineFloor floor;
  for (auto _ : state) benchmark::DoNotOptimize(floor.Scan(subject));
  CountMoves(state);
}
BENCHMARK(BM_EngineFloor)->Apply(Sizes);

void BM_InvertSequence(benchmark::State& state) {
  const std::string input = InputFor(state);
  TRegExp& regExp = ListingRegExp();
  for (auto _ : state) benchmark::DoNotOptimize(InvertSequence(regExp, input));
  CountMoves(state);
}
BENCHMARK(BM_InvertSequence)->Apply(Sizes);

template <Turn turn>
void BM_ReorientSequence(benchmark::State& state) {
  const std::string input = InputFor(state);
  for (auto _ : state) benchmark::DoNotOptimize(ReorientSequence(input, turn));
  CountMoves(state);
}
BENCHMARK(BM_ReorientSequence<Turn::By90>)->Apply(Sizes);
BENCHMARK(BM_ReorientSequence<Turn::By180>)->Apply(Sizes);
BENCHMARK(BM_ReorientSequence<Turn::By270>)->Apply(Sizes);

void BM_BuildListing(benchmark::State& state) {
  const std::string input = InputFor(state);
  TRegExp& regExp = ListingRegExp();
  for (auto _ : state) benchmark::DoNotOptimize(BuildListing(regExp, input));
  CountMoves(state);
}
BENCHMARK(BM_BuildListing)->Apply(Sizes)->Apply(NotationSizes);

void BM_FullListing(benchmark::State& state) {
  const std::string input = InputFor(state);
  TRegExp& regExp = ListingRegExp();
  ListingOptions full;
  full.reading = Reading::Full;
  for (auto _ : state) {
    std::size_t bytes = 0;
    std::string text = input;
    const auto problem = ListText(regExp, text, full, [&bytes](const ListingLine& line) {
      bytes += line.inverse.size() + line.sequence.size();
    });
    if (problem) state.SkipWithError(problem->reason.c_str());
    benchmark::DoNotOptimize(bytes);
  }
  CountMoves(state);
}
BENCHMARK(BM_FullListing)->Apply(NotationSizes);

}  // namespace
}  // namespace seqshift::bench

BENCHMARK_MAIN();
