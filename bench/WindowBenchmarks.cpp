#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <cstdio>
#include <limits>
#include <string>

#include <unistd.h>

#include "app/LargeBlockReuse.h"
#include "bench/SequenceInputs.h"
#include "calc/Listing.h"
#include "fields/LongLineEdit.h"
#include "regexp/Pcre2RegExp.h"
#include "ui/QtText.h"
#include "ui/Unit1.h"

namespace seqshift::bench {
namespace {

void Sizes(benchmark::internal::Benchmark* benchmark) {
  for (const std::int64_t moves : {1'000, 100'000, 1'000'000}) benchmark->Arg(moves);
}

// Paints what changed and hands it to the display, as the event loop would
// before the next input.
void PaintNow(TForm1& form) {
  form.repaint();
  QApplication::processEvents();
}

// The window's refresh alone: read Edit1, rebuild the four lines in Memo1.
void BM_Edit1Change(benchmark::State& state) {
  TForm1 form(Pcre2EngineFactory());
  form.show();
  form.Edit1->setText(ToQString(RandomSequence(static_cast<std::size_t>(state.range(0)))));
  for (auto _ : state) form.Edit1Change(form.Edit1);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Edit1Change)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// A paste that replaces the whole input, listed and painted.
void BM_PasteAndPaint(benchmark::State& state) {
  TForm1 form(Pcre2EngineFactory());
  form.show();
  const auto moves = static_cast<std::size_t>(state.range(0));
  // Two texts in turn, so that every paste changes the input.
  const QString text = ToQString(RandomSequence(moves));
  const QString texts[] = {text, QStringLiteral("U ") + text};
  std::size_t next = 0;
  PaintNow(form);
  for (auto _ : state) {
    form.Edit1->setText(texts[next++ % 2]);
    PaintNow(form);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PasteAndPaint)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// Keystrokes at the end of `text` in the form's input, each listed and
// painted (with the window of cases, when it is shown): "R" and Backspace in
// turn.
void KeystrokesAtTheEnd(TForm1& form, const std::string& text, benchmark::State& state) {
  form.Edit1->setText(ToQString(text));
  form.Edit1->setFocus();
  form.Edit1->end(false);
  PaintNow(form);
  bool typeR = true;
  for (auto _ : state) {
    QKeyEvent key(QEvent::KeyPress, typeR ? Qt::Key_R : Qt::Key_Backspace, Qt::NoModifier,
                  typeR ? QStringLiteral("R") : QString());
    QApplication::sendEvent(form.Edit1, &key);
    PaintNow(form);
    if (form.Cases()->isVisible()) form.Cases()->repaint();
    typeR = !typeR;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One keystroke at the end of a long input, listed and painted.
void BM_KeystrokeAndPaint(benchmark::State& state) {
  TForm1 form(Pcre2EngineFactory());
  form.show();
  KeystrokesAtTheEnd(form, RandomSequence(static_cast<std::size_t>(state.range(0))), state);
}
BENCHMARK(BM_KeystrokeAndPaint)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// The same in full notation with the window of cases open: the listing,
// the four pictures and both windows painted.
void BM_KeystrokeWithCases(benchmark::State& state) {
  TForm1 form(Pcre2EngineFactory());
  form.show();
  form.FullNotationAction->setChecked(true);
  form.ShowCasesAction->setChecked(true);
  KeystrokesAtTheEnd(form, RandomNotation(static_cast<std::size_t>(state.range(0))), state);
}
BENCHMARK(BM_KeystrokeWithCases)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// One keystroke at the end of Edit1 alone, painted: the field's own cost,
// without the listing it starts.
void BM_Edit1KeystrokeAlone(benchmark::State& state) {
  LongLineEdit edit(ToQString(RandomSequence(static_cast<std::size_t>(state.range(0)))));
  edit.setMaxLength(std::numeric_limits<int>::max());
  edit.resize(265, 23);
  edit.show();
  edit.activateWindow();
  edit.setFocus();
  edit.end(false);
  edit.repaint();
  QApplication::processEvents();
  bool typeR = true;
  for (auto _ : state) {
    QKeyEvent key(QEvent::KeyPress, typeR ? Qt::Key_R : Qt::Key_Backspace, Qt::NoModifier,
                  typeR ? QStringLiteral("R") : QString());
    QApplication::sendEvent(&edit, &key);
    edit.repaint();
    QApplication::processEvents();
    typeR = !typeR;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Edit1KeystrokeAlone)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// The memory twelve pastes over the whole of Edit1 leave behind (select all,
// paste, two texts in turn): the undo history's, mostly. Run it alone
// (--benchmark_filter=Edit1PastesResidentGrowth): after the other
// benchmarks, the heap reuses the blocks they freed and shows no growth.
void BM_Edit1PastesResidentGrowth(benchmark::State& state) {
  const auto residentBytes = [] {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
      std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
  };
  const QString text = ToQString(RandomSequence(static_cast<std::size_t>(state.range(0))));
  const QString texts[] = {text, QStringLiteral("U ") + text};
  double growth = 0;
  for (auto _ : state) {
    LongLineEdit edit(texts[1]);
    edit.setMaxLength(std::numeric_limits<int>::max());
    const double before = residentBytes();
    for (int paste = 0; paste < 12; ++paste) {
      QGuiApplication::clipboard()->setText(texts[paste % 2]);
      edit.selectAll();
      edit.paste();
    }
    growth = residentBytes() - before;
  }
  state.counters["resident_growth_MB"] = growth / 1e6;
}
BENCHMARK(BM_Edit1PastesResidentGrowth)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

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

// Runs on the display the environment names (scripts/bench.sh starts a
// virtual one, so that painting is real), or offscreen without one.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // As the window program does.
  if (!seqshift::KeepLargeBlocksForReuse()) std::fputs("large blocks are not kept\n", stderr);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
