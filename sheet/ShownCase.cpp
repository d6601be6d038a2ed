#include "sheet/ShownCase.h"

#include "calc/notation/NotationParser.h"
#include "cube/CaseIdentity.h"
#include "cube/CaseState.h"
#include "cube/LineCases.h"
#include "cube/Rotations.h"
#include "cube/WrittenOut.h"

namespace seqshift::sheet {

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

// The pictured case's stickers as a letter a sticker, URFDLB, in the
// facelets' order, '-' where its stage hides it, as its picture has them.
std::string FaceletsOf(const CaseCollection::Cell& cell) {
  constexpr std::string_view kFaces = "URFDLB";
  const cube::CaseState state = cube::CaseState::OfPermutation(cell.pictured);
  std::string facelets(cube::kFacelets, '-');
  for (cube::Facelet place = 0; place < cube::kFacelets; ++place) {
    const cube::Facelet sticker = state.StickerAt(place);
    if (cube::Shows(cell.stage, sticker))
      facelets[place] = kFaces[static_cast<std::size_t>(cube::FaceOf(sticker))];
  }
  return facelets;
}

ShownAlgorithm ShowAlgorithm(const CaseCollection& cases, const CaseCollection::Cell& cell,
                             const CaseCollection::Algorithm& algorithm, Detail detail) {
  ShownAlgorithm made{.gathered = algorithm, .moves = algorithm.MovesAround()};
  made.labelProblem = cases.LabelProblemOf(cell, algorithm.label);
  if (!cell.Notation()) return made;
  std::string room;
  const std::string_view sequence = cases.FirstLine(algorithm, room);
  if (sequence.data() != algorithm.text.data()) made.mirrored = std::move(room);
  // Written out only where the turns around it are known.
  const bool turned = algorithm.turns.has_value();
  const bool written = cube::IsWrittenOut(made.Sequence());
  // A sheet needs the moves read only to write them out.
  if (detail == Detail::Sheet && (written || !turned)) {
    made.writable = made.asWritten = written && turned;
    return made;
  }
  const notation::ParseResult read = notation::ParseNotation(made.Sequence());
  if (read.problem) return made;
  if (detail == Detail::Export) made.counts = cube::CountMoves(read.sequence);
  if (!turned) return made;
  if (written) {
    made.writable = made.asWritten = true;
    return made;
  }
  std::optional<std::string> writtenOut = cube::WrittenOutMoves(read.sequence);
  if (!writtenOut) return made;
  made.writable = true;
  made.writtenOut = std::move(*writtenOut);
  return made;
}

}  // namespace

void ForEachShownCase(CaseCollection& cases, cube::CaseShares& shares,
                      const cube::DiagramStyle& style, Detail detail,
                      const std::function<void(ShownCase&)>& show) {
  std::size_t number = 0;
  for (const CaseCollection::Cell* cell : cases.InOrder()) {
    ShownCase shown{.cell = *cell,
                    .number = ++number,
                    .name = cell->Name(),
                    .missing = cell->algorithms.empty(),
                    .subset = cases.SubsetOf(*cell)};
    if (cell->Notation()) {
      shown.probability = shares.Of(cell->stage, cell->key);
      shown.setup = SetupOf(*cell);
      shown.links.emplace(shown.setup, cell->stage);
    }
    shown.algorithms.reserve(cell->algorithms.size());
    for (const CaseCollection::Algorithm& algorithm : cell->algorithms) {
      ShownAlgorithm& made =
          shown.algorithms.emplace_back(ShowAlgorithm(cases, *cell, algorithm, detail));
      if (detail == Detail::Export && made.writable) {
        made.turnedText = made.Turned().Text();
        made.player = shown.links->For(made.Turned());
      }
    }
    if (!cell->Notation()) {
      show(shown);
      continue;
    }
    if (detail == Detail::Export) shown.facelets = FaceletsOf(*cell);
    cube::DiagramStyle masked = style;
    masked.stage = cell->stage;
    const std::string title = cube::ShortName(
        cell->kind == CaseCollection::CellKind::Unnamed ? cell->picturedSequence : shown.name);
    const std::string name = cube::ShortName(shown.name);
    cube::AppendCaseDiagramSvg(shown.picture, cube::CaseState::OfPermutation(cell->pictured), title,
                               masked, cube::CaseLabel{name, name});
    show(shown);
  }
}

}  // namespace seqshift::sheet
