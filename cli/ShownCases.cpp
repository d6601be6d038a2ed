#include "cli/ShownCases.h"

#include "calc/notation/NotationParser.h"
#include "cube/CaseState.h"
#include "cube/LineCases.h"
#include "cube/PlayerLink.h"
#include "cube/Rotations.h"
#include "cube/WrittenOut.h"

namespace seqshift {

namespace {

// What makes the case `cell` pictures from solved: the pictured algorithm
// undone after its net rotation, so that the centres end at home, as the
// picture has them.
std::string SetupOf(const CaseCollection::Cell& cell) {
  if (cell.picturedSequence.empty()) return {};
  const notation::ParseResult read = notation::ParseNotation(cell.picturedSequence);
  if (read.problem) return {};
  const std::optional<std::string> undone =
      cube::WrittenOutInverse(read.sequence, cube::HalfTurns::Plain);
  if (!undone) return {};
  std::string setup = cube::RotationMoves(cube::NetRotation(cell.pictured));
  if (!setup.empty() && !undone->empty()) setup += ' ';
  setup += *undone;
  return setup;
}

}  // namespace

ShownAlgorithm ShowAlgorithm(const CaseCollection::Algorithm& algorithm) {
  ShownAlgorithm made{algorithm.MovesAround(), false, false, {}};
  if (!algorithm.turns) return made;
  if (cube::IsWrittenOut(algorithm.sequence)) {
    made.writable = made.asWritten = true;
    return made;
  }
  const notation::ParseResult read = notation::ParseNotation(algorithm.sequence);
  if (read.problem) return made;
  std::optional<std::string> written = cube::WrittenOutMoves(read.sequence);
  if (!written) return made;
  made.writable = true;
  made.writtenOut = std::move(*written);
  return made;
}

std::string UnnamedCaseName(std::size_t number) {
  std::string name = "Case ";
  name += std::to_string(number);
  name += " (no name)";
  return name;
}

void ShowCases(CaseCollection& cases, CaseShares& shares, const cube::DiagramStyle& style,
               const std::function<void(const ShownCase&)>& show) {
  std::size_t number = 0;
  for (const CaseCollection::Cell* cell : cases.InOrder()) {
    ShownCase shown{cases, *cell, ++number, {}, {}, {}, cell->algorithms.empty(), {}, {}};
    using Kind = CaseCollection::CellKind;
    switch (cell->kind) {
      case Kind::NotNotation:
        shown.name = "Not read as notation";
        show(shown);
        continue;
      case Kind::Named:
        shown.name = cell->named->name;
        break;
      case Kind::Skip:
        shown.name = cube::SkipName(cell->stage);
        break;
      case Kind::Unnamed:
        shown.name = UnnamedCaseName(cell->unnamed);
        break;
    }
    shown.probability = shares.Of(cell->stage, cell->key);
    shown.setup = SetupOf(*cell);
    shown.links.emplace(shown.setup, cell->stage);
    cube::DiagramStyle masked = style;
    masked.stage = cell->stage;
    const std::string title =
        cube::ShortName(cell->kind == Kind::Unnamed ? cell->picturedSequence : shown.name);
    const std::string name = cube::ShortName(shown.name);
    cube::AppendCaseDiagramSvg(shown.picture, cube::CaseState::OfPermutation(cell->pictured), title,
                               masked, cube::CaseLabel{name, name});
    show(shown);
  }
}

}  // namespace seqshift
