#include "cli/CasesSheet.h"

#include "cli/AlgorithmSheet.h"
#include "cli/ShownCases.h"

namespace seqshift {

CasesSheet::CasesSheet(const CommandLine& commandLine, const cube::CaseNames& names)
    : commandLine_(commandLine), collection_(commandLine, names, "a cases sheet"), shares_(names) {}

void CasesSheet::Add(std::string_view text, const char* kind, std::size_t number,
                     std::string_view label, std::FILE* errors) {
  collection_.Add(text, kind, number, label, errors);
}

void CasesSheet::Write(OutputStream& out) {
  WriteCells(out);
  out.Write(sheet::CasesEnd());
}

void CasesSheet::WriteCutShort(OutputStream& out, std::string_view why) {
  WriteCells(out);
  out.Write(sheet::CasesCutShortEnd(why));
}

void AppendShownCase(std::string& markup, const ShownCase& shown) {
  sheet::CaseCell cell{shown.name, {}, shown.probability, shown.picture, {}, shown.missing};
  const std::string key = shown.cell.notation ? shown.cell.Identity() : std::string();
  cell.key = key;
  // The moves as text, made before the views of them are taken.
  std::vector<CaseCollection::Algorithm::Moves> moves;
  moves.reserve(shown.cell.algorithms.size());
  for (const CaseCollection::Algorithm& algorithm : shown.cell.algorithms)
    moves.push_back(algorithm.MovesAround());
  for (std::size_t index = 0; index < moves.size(); ++index) {
    const CaseCollection::Algorithm& algorithm = shown.cell.algorithms[index];
    cell.algorithms.push_back({algorithm.sequence, algorithm.label, algorithm.turns.has_value(),
                               moves[index].rotation, moves[index].before, moves[index].after});
  }
  sheet::AppendCaseCell(markup, cell);
}

void CasesSheet::WriteCells(OutputStream& out) {
  std::string summary;
  if (collection_.Set()) {
    summary = std::to_string(collection_.SetCasesSolved()) + " of " +
              std::to_string(collection_.SetCases()) + " cases";
  } else {
    const std::size_t cases = collection_.Cases();
    summary = std::to_string(cases) + (cases == 1 ? " case" : " cases");
  }
  out.Write(sheet::CasesStart(commandLine_.title, summary));
  std::string markup;
  ShowCases(collection_, shares_, commandLine_.diagramStyle, [&](const ShownCase& shown) {
    markup.clear();
    AppendShownCase(markup, shown);
    out.Write(markup);
  });
}

}  // namespace seqshift
