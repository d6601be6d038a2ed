#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "bench/SequenceInputs.h"
#include "calc/Listing.h"
#include "regexp/Pcre2RegExp.h"
#include "ui/QtText.h"
#include "ui/Unit1.h"

namespace seqshift::bench {
namespace {

void Sizes(benchmark::internal::Benchmark* benchmark) {
  for (const std::int64_t moves : {1'000, 100'000}) benchmark->Arg(moves);
}

// The window's refresh: read Edit1, rebuild the four lines in Memo1.
void BM_Edit1Change(benchmark::State& state) {
  TForm1 form(Pcre2EngineFactory());
  form.show();
  form.Edit1->setText(ToQString(RandomSequence(static_cast<std::size_t>(state.range(0)))));
  for (auto _ : state) form.Edit1Change(form.Edit1);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Edit1Change)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// The same text through the calculator alone, measured in the same run.
void BM_BuildListing(benchmark::State& state) {
  TRegExp regExp(Pcre2EngineFactory());
  SwitchListingFlagsOn(regExp);
  const std::string input = RandomSequence(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(BuildListing(regExp, input));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildListing)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace seqshift::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
