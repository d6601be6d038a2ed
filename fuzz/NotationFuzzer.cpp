// For any byte string read as full cube notation: a text that parses renders
// and parses back to the same tree, and every line of its full listing is true
// on the cube model of the tests (turned back by the whole-cube turn it does
// what the input does, and its inverse undoes it); a text that does not parse
// is listed the plain way with a position inside it. The product's own cube
// does what the tests' model does, and the picture of its case is one line.
// The algorithm sheet of the text keeps its shape (one row of four cells, as
// an HTML parser builds it) and each of its pictures is well-formed XML, as
// is its cell on a cuber's sheet.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/ListText.h"
#include "calc/Listing.h"
#include "calc/notation/NotationParser.h"
#include "calc/notation/NotationRendering.h"
#include "calc/notation/NotationSimplify.h"
#include "cli/CommandLine.h"
#include "cli/Lister.h"
#include "cube/Algorithm.h"
#include "cube/BuiltInNames.h"
#include "cube/CaseDiagram.h"
#include "cube/CaseShares.h"
#include "cube/CaseState.h"
#include "cube/MoveCounts.h"
#include "regexp/Pcre2RegExp.h"
#include "sheet/CaseCollection.h"
#include "sheet/LinesMarkup.h"
#include "sheet/ShownCase.h"
#include "tests/support/CubeModel.h"
#include "tests/support/MarkupCheck.h"

namespace {

using seqshift::testing::CubeModel;
namespace notation = seqshift::notation;

void Check(bool condition) {
  if (!condition) std::abort();
}

CubeModel ParsedCube(std::string_view text) {
  const notation::ParseResult parsed = notation::ParseNotation(text);
  Check(!parsed.problem);
  return CubeModel::Apply(parsed.sequence);
}

// Keeps a sheet's lines.
class SheetSink final : public seqshift::ListingSink {
 public:
  explicit SheetSink(std::string& page) : page_(page) {}
  void WriteLine(std::span<const std::string_view> parts) override {
    for (const std::string_view part : parts) page_ += part;
    page_ += '\n';
  }
  void Note(std::string_view) override {}

 private:
  std::string& page_;
};

void CheckSheet(std::string_view text) {
  static seqshift::Lister lister(seqshift::ParseCommandLine({"--diagrams", "--page"}),
                                 seqshift::Pcre2EngineFactory());
  std::string page = seqshift::sheet::Start(seqshift::sheet::kDefaultTitle);
  SheetSink sink(page);
  std::string sequence(text);
  lister.List(sequence, {"argument", 1}, sink);
  page += seqshift::sheet::End();
  const seqshift::testing::TableShape shape = seqshift::testing::TableBodyShape(page);
  Check(shape.rowCells == std::vector<int>{4} && shape.strayCells == 0);
  constexpr std::string_view kEnd = "</svg>";
  for (std::size_t start = page.find("<svg"); start != std::string::npos;
       start = page.find("<svg", start + 1)) {
    const std::size_t end = page.find(kEnd, start);
    Check(end != std::string::npos);
    Check(seqshift::testing::XmlProblem(
              std::string_view(page).substr(start, end + kEnd.size() - start))
              .empty());
  }
}

// The text as a cuber's sheet's cell, labelled with itself: well-formed
// XML, the picture's and the texts' markup included.
void CheckCasesCell(std::string_view text) {
  static const seqshift::cube::CaseNames names = [] {
    seqshift::cube::CaseNames builtIn;
    builtIn.Read(seqshift::cube::BuiltInNames());
    return builtIn;
  }();
  static seqshift::cube::CaseShares shares(names);
  seqshift::sheet::CaseCollection cases({}, names, "a cases sheet", [](std::string_view) {});
  cases.Add(text, {"argument", 1}, text);
  std::string markup = "<div>";
  seqshift::sheet::ForEachShownCase(
      cases, shares, {}, seqshift::sheet::Detail::Sheet,
      [&](const seqshift::sheet::ShownCase& shown) { shown.AppendCell(markup); });
  markup += "</div>";
  Check(seqshift::testing::XmlProblem(markup).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  static seqshift::TRegExp regExp{seqshift::Pcre2EngineFactory()};
  static const bool flagsOn = (seqshift::SwitchListingFlagsOn(regExp), true);
  (void)flagsOn;

  const notation::ParseResult parsed = notation::ParseNotation(text);
  std::array<std::string, 4> lines;
  std::size_t count = 0;
  std::string listedText = text;
  seqshift::ListingOptions full;
  full.reading = seqshift::Reading::Full;
  const auto problem =
      seqshift::ListText(regExp, listedText, full, [&](const seqshift::ListingLine& line) {
        Check(line.index == count && (line.tree != nullptr) == !parsed.problem);
        lines.at(count++) = seqshift::FormatListingLine(line.inverse, line.sequence);
      });
  Check(count == 4);
  Check(problem.has_value() == parsed.problem.has_value());
  CheckSheet(text);
  CheckCasesCell(text);
  if (problem) {
    Check(*problem == *parsed.problem);
    Check(problem->column >= 1 && problem->column <= text.size() + 1);
    Check(!problem->reason.empty());
    Check(lines == seqshift::BuildListing(regExp, text));
    return 0;
  }

  const notation::ParseResult again = notation::ParseNotation(RenderNotation(parsed.sequence));
  Check(!again.problem && again.sequence == parsed.sequence);

  const CubeModel original = CubeModel::Apply(parsed.sequence);
  const seqshift::cube::Permutation done = seqshift::cube::AlgorithmPermutation(parsed.sequence);
  const std::array<int, 54> expected = original.FaceletDestinations();
  for (std::size_t f = 0; f < expected.size(); ++f) {
    Check(done.Destination(static_cast<seqshift::cube::Facelet>(f)) == expected[f]);
  }
  const std::string picture =
      seqshift::cube::CaseDiagramSvg(seqshift::cube::CaseState::OfPermutation(done), text);
  Check(picture.starts_with("<svg") && picture.ends_with("</svg>"));
  Check(picture.find('\n') == std::string::npos);
  Check(seqshift::testing::XmlProblem(picture).empty());
  (void)seqshift::cube::CountMoves(parsed.sequence);
  const CubeModel quarter = CubeModel::Quarter(notation::Layer::y, false);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    constexpr std::string_view kOpen = "<i>(", kMiddle = ")</i><br>";
    const std::string_view line = lines[k];
    Check(line.starts_with(kOpen));
    const std::size_t middle = line.find(kMiddle);
    Check(middle != std::string_view::npos);
    const std::string_view inverse = line.substr(kOpen.size(), middle - kOpen.size());
    const std::string_view sequence = line.substr(middle + kMiddle.size());
    if (k == 0) Check(sequence == text);
    const CubeModel turn = quarter.Power(static_cast<std::int64_t>(k));
    const CubeModel listed = ParsedCube(sequence);
    Check(turn.Then(listed).Then(turn.Inverse()) == original);
    Check(listed.Then(ParsedCube(inverse)) == CubeModel());
  }
  // Simplified, in either mode, it is the same on the cube, never longer,
  // the same when simplified again, and read back as written. A line of
  // more moves than this written out (a repeat of thousands) is left to the
  // unit tests' long lines: its checks would take seconds of each run.
  constexpr std::uint64_t kLongestSimplifiedHere = 100'000;
  const seqshift::cube::MoveCounts typed = seqshift::cube::CountMoves(parsed.sequence);
  if (typed.etm > kLongestSimplifiedHere) return 0;
  for (const notation::SimplifyMode mode :
       {notation::SimplifyMode::Moves, notation::SimplifyMode::Rotations}) {
    const notation::SimplifiedLine simplified =
        notation::Simplified(parsed.sequence, parsed.comments, mode);
    Check(CubeModel::Apply(simplified.sequence) == original);
    const seqshift::cube::MoveCounts counts = seqshift::cube::CountMoves(simplified.sequence);
    Check(counts.htm <= typed.htm && counts.etm <= typed.etm);
    const notation::SimplifiedLine twice =
        notation::Simplified(simplified.sequence, simplified.comments, mode);
    Check(twice.sequence == simplified.sequence && twice.comments == simplified.comments);
    const notation::ParseResult written =
        notation::ParseNotation(notation::RenderNotation(simplified.sequence, simplified.comments));
    Check(!written.problem && written.sequence == simplified.sequence);
  }
  return 0;
}
