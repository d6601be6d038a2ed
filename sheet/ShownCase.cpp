#include "sheet/ShownCase.h"

#include "calc/notation/NotationParser.h"
#include "calc/notation/NotationRendering.h"
#include "calc/notation/NotationSimplify.h"
#include "cube/Algorithm.h"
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

// Whether a text may start (or end) with a move of the U-D axis, which the
// U turns around it may merge with: a cheap look at its first (or last)
// letter, so that most algorithms are not read for it.
bool MayFold(std::string_view text, bool atEnd) {
  constexpr std::string_view kAxisLetters = "UDEyude";
  if (!atEnd) {
    const std::size_t first = text.find_first_not_of(" \t");
    return first != std::string_view::npos &&
           (kAxisLetters.find(text[first]) != std::string_view::npos ||
            (text[first] >= '1' && text[first] <= '3'));
  }
  // Past the amount (digits and primes, the typographic ones' bytes too) and
  // a "w" or "v".
  const std::size_t last = text.find_last_not_of(" \t0123456789'\x80\x99\xB2\xE2wv");
  return last != std::string_view::npos && kAxisLetters.find(text[last]) != std::string_view::npos;
}

// Folds the moves around `made`'s sequence, read as `read`, into its own
// first and last moves where that saves moves. The moves after it are a
// turn of the layer under the U centre, so they fold only where the
// sequence leaves that centre on top.
void Fold(ShownAlgorithm& made, const notation::ParseResult& read) {
  if (!read.comments.empty()) return;
  const CaseCollection::Algorithm::Moves& around = made.around;
  const notation::Sequence before = notation::ParseNotation(around.AllBefore()).sequence;
  notation::Sequence after;
  if (!around.after.empty()) {
    constexpr cube::Facelet kUCentre = 4;
    if (cube::AlgorithmPermutation(read.sequence).Destination(kUCentre) == kUCentre)
      after = notation::ParseNotation(around.after).sequence;
  }
  if (before.empty() && after.empty()) return;
  const notation::FoldedTurns folded = notation::Folded(before, read.sequence, after);
  // An algorithm is never folded away: a skip stays "U (U')".
  if (!folded.folded || folded.sequence.empty()) return;
  made.folded = notation::RenderNotation(folded.sequence);
  if (!before.empty() && folded.before.empty()) {
    made.moves.rotation.clear();
    made.moves.before.clear();
  }
  if (!after.empty() && folded.after.empty()) made.moves.after.clear();
}

ShownAlgorithm ShowAlgorithm(const CaseCollection& cases, const CaseCollection::Cell& cell,
                             const CaseCollection::Algorithm& algorithm, Detail detail) {
  ShownAlgorithm made{
      .gathered = algorithm, .around = algorithm.MovesAround(), .moves = algorithm.MovesAround()};
  made.labelProblem = cases.LabelProblemOf(cell, algorithm.label);
  if (!cell.Notation()) return made;
  std::string room;
  const std::string_view sequence = cases.FirstLine(algorithm, room);
  if (sequence.data() != algorithm.text.data()) made.mirrored = std::move(room);
  // Written out, and its turns folded in, only where the turns around it
  // are known.
  const bool turned = algorithm.turns.has_value();
  const bool folds =
      turned && ((!made.around.AllBefore().empty() && MayFold(made.Sequence(), false)) ||
                 (!made.around.after.empty() && MayFold(made.Sequence(), true)));
  const bool written = cube::IsWrittenOut(made.Sequence());
  // A sheet needs the moves read only to write them out or fold them.
  if (detail == Detail::Sheet && !folds && (written || !turned)) {
    made.writable = made.asWritten = written && turned;
    return made;
  }
  const notation::ParseResult read = notation::ParseNotation(made.Sequence());
  if (read.problem) return made;
  if (detail == Detail::Export) made.counts = cube::CountMoves(read.sequence);
  if (!turned) return made;
  if (folds) Fold(made, read);
  if (!made.folded && written) {
    made.writable = made.asWritten = true;
    return made;
  }
  const notation::ParseResult shown =
      made.folded ? notation::ParseNotation(*made.folded) : notation::ParseResult{};
  std::optional<std::string> writtenOut =
      cube::WrittenOutMoves(made.folded ? shown.sequence : read.sequence);
  if (!writtenOut) return made;
  made.writable = true;
  if (made.folded && *writtenOut == *made.folded) {
    made.asWritten = true;
  } else {
    made.writtenOut = std::move(*writtenOut);
  }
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
