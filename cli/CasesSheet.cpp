#include "cli/CasesSheet.h"

#include <new>
#include <stdexcept>

#include "cli/AlgorithmSheet.h"
#include "cli/ErrorReport.h"
#include "cli/ShownCases.h"

namespace seqshift {

namespace {

// The most of a failure's reason that the end of a sheet cut short shows.
constexpr std::size_t kLongestReason = 300;
// Room for that end, whatever the reason holds (see AppendCasesCutShortEnd).
constexpr std::size_t kEndingRoom = 6 * kLongestReason + 100;

}  // namespace

CasesSheet::CasesSheet(const CommandLine& commandLine, const cube::CaseNames& names)
    : commandLine_(commandLine),
      collection_(commandLine, names, "a cases sheet"),
      shares_(names),
      start_(sheet::CasesStart(commandLine.title)) {
  ending_.reserve(kEndingRoom);
}

void CasesSheet::Add(std::string_view text, const char* kind, std::size_t number,
                     std::string_view label, std::FILE* errors) {
  collection_.Add(text, kind, number, label, errors);
}

void CasesSheet::Write(OutputStream& out, std::FILE* errors) {
  try {
    WriteCells(out);
    const std::string notInSet = collection_.NotInSetText();
    if (!notInSet.empty()) {
      ReportError(errors, "not in the set " + std::string(cube::StageName(*collection_.Set())) +
                              ": " + notInSet);
    }
    out.Write(sheet::CasesEnd(notInSet));
  } catch (const std::bad_alloc&) {
    constexpr std::string_view kWhy = "out of memory (drawing the cases)";
    if (!out.Failed()) WriteCutShortEnd(out, kWhy);
    throw std::runtime_error(std::string(kWhy));
  }
}

void CasesSheet::WriteCutShort(OutputStream& out, std::string_view why) {
  try {
    WriteCells(out);
  } catch (const std::bad_alloc&) {
    // The cells written so far stay; the sheet still says why it stopped.
  }
  if (!out.Failed()) WriteCutShortEnd(out, why);
}

void CasesSheet::WriteCutShortEnd(OutputStream& out, std::string_view why) {
  if (why.size() > kLongestReason) {
    std::size_t cut = kLongestReason;
    while (cut > 0 && (static_cast<unsigned char>(why[cut]) & 0xC0) == 0x80) --cut;
    why = why.substr(0, cut);
  }
  if (!started_) out.Write(start_);
  if (!gridOpen_) out.Write(sheet::kCasesGrid);
  ending_.clear();
  sheet::AppendCasesCutShortEnd(ending_, why);
  out.Write(ending_);
}

void AppendShownCase(std::string& markup, const ShownCase& shown) {
  sheet::CaseCell cell{shown.name, {}, shown.probability, shown.picture, {}, shown.missing};
  const std::string key = shown.cell.Notation() ? shown.cell.Identity() : std::string();
  cell.key = key;
  // The moves as text, made before the views of them are taken.
  std::vector<ShownAlgorithm> shownAlgorithms;
  std::vector<std::string> labelProblems;
  shownAlgorithms.reserve(shown.cell.algorithms.size());
  labelProblems.reserve(shown.cell.algorithms.size());
  for (const CaseCollection::Algorithm& algorithm : shown.cell.algorithms) {
    shownAlgorithms.push_back(ShowAlgorithm(algorithm));
    labelProblems.push_back(shown.cases.LabelProblemOf(shown.cell, algorithm));
  }
  for (std::size_t index = 0; index < shownAlgorithms.size(); ++index) {
    const CaseCollection::Algorithm& algorithm = shown.cell.algorithms[index];
    const ShownAlgorithm& made = shownAlgorithms[index];
    const bool linked = made.writable && shown.links;
    cell.algorithms.push_back({algorithm.sequence, algorithm.label, algorithm.turns.has_value(),
                               made.moves.rotation, made.moves.before, made.moves.after,
                               labelProblems[index], linked ? &*shown.links : nullptr,
                               linked ? made.Written(algorithm.sequence) : std::string_view()});
  }
  sheet::AppendCaseCell(markup, cell);
}

void CasesSheet::WriteCells(OutputStream& out) {
  if (!started_) {
    out.Write(start_);
    started_ = true;
  }
  std::string summary;
  if (collection_.Set()) {
    summary = std::to_string(collection_.SetCasesSolved()) + " of " +
              std::to_string(collection_.SetCases()) + " cases";
  } else {
    const std::size_t cases = collection_.Cases();
    summary = std::to_string(cases) + (cases == 1 ? " case" : " cases");
  }
  out.Write(sheet::CasesGridStart(summary));
  gridOpen_ = true;
  std::string markup;
  ShowCases(collection_, shares_, commandLine_.diagramStyle, [&](const ShownCase& shown) {
    markup.clear();
    AppendShownCase(markup, shown);
    out.Write(markup);
  });
}

}  // namespace seqshift
