#include "cube/LineCases.h"

#include "cube/Algorithm.h"
#include "cube/CaseIdentity.h"
#include "cube/CaseState.h"
#include "cube/CaseTurns.h"
#include "cube/Rotations.h"

namespace seqshift::cube {

namespace {

constexpr std::size_t kShortNameBytes = 100;

}  // namespace

std::string ShortName(std::string_view sequence) {
  if (sequence.size() <= kShortNameBytes) return std::string(sequence);
  std::size_t cut = kShortNameBytes;
  // Not inside a UTF-8 character: continuation bytes are 10xxxxxx.
  while (cut > 0 && (static_cast<unsigned char>(sequence[cut]) & 0xC0) == 0x80) --cut;
  std::string name(sequence.substr(0, cut));
  name += "\u2026";
  return name;
}

std::string MoveCountsText(const MoveCounts& counts, CountRows rows) {
  std::string text = "HTM " + CountText(counts.htm);
  text += " \u00B7 STM " + CountText(counts.stm);
  text += rows == CountRows::One ? " \u00B7 " : "\n";
  text += "QTM " + CountText(counts.qtm);
  text += " \u00B7 ETM " + CountText(counts.etm);
  return text;
}

void LineCases::AppendPicture(std::string& out, const ListingLine& line, LineCase* found) {
  // One walk over the tree, which may hold a million moves, for all; a
  // turned line is its sequence's first seen from another side.
  const bool turned = linesAreTurns_ && line.index > 0;
  const Permutation algorithm = turned ? SeenTurned(firstAlgorithm_, static_cast<int>(line.index))
                                       : AlgorithmPermutation(*line.tree);
  if (line.index == 0) firstAlgorithm_ = algorithm;
  const CaseState state = CaseState::OfPermutation(algorithm);
  std::string shortened;  // a short sequence is its own name, not copied
  std::string_view title = line.sequence;
  if (title.size() > kShortNameBytes) title = shortened = ShortName(title);
  if (names_ == nullptr) {
    AppendCaseDiagramSvg(out, state, title, style_);
    return;
  }
  LineCase known = CaseOf(algorithm, state, line.index);
  if (!linesAreTurns_ && line.index > 0)
    known.seenTurned = algorithm == SeenTurned(firstAlgorithm_, static_cast<int>(line.index));
  // A name of a user's may be as long as a line: cut as the sequence is.
  std::string shortName;
  std::string shortWithTurns;
  std::string_view name = known.name;
  std::string_view withTurns = known.withTurns;
  if (name.size() > kShortNameBytes) name = shortName = ShortName(name);
  if (withTurns.size() > kShortNameBytes) withTurns = shortWithTurns = ShortName(withTurns);
  const CaseLabel label{name, withTurns};
  known.thenTurn = AppendCaseDiagramSvg(out, state, title, style_, label);
  known.then = ThenText(known.thenTurn);
  if (found != nullptr) *found = std::move(known);
}

std::string CaseCaption(const LineCase& found) {
  if (found.then.empty()) return found.withTurns;
  if (found.withTurns.empty()) return found.then;
  return found.withTurns + ", " + found.then;
}

LineCase LineCases::CaseOf(const Permutation& algorithm, const CaseState& state, std::size_t line) {
  const bool told = !linesAreTurns_ || line == 0;
  if (told) firstCase_ = TellCase(algorithm, state, style_.stage, *names_);
  LineCase known;
  known.stage = firstCase_.stage;
  const CaseNames::Named* named = firstCase_.named;
  if (named == nullptr) return known;
  known.name = named->name;
  // Each line's own turns around the name: a turned line is its sequence's
  // first seen from another side.
  const std::optional<CaseTurns> turns =
      TurnsOfLine(algorithm, firstCase_.stage, firstCase_.identity, named);
  const std::string_view slot =
      firstCase_.stage == Stage::F2l ? state.OpenSlot() : std::string_view();
  known.withTurns = turns ? NameWithTurns(named->name, *turns, slot) : named->name;
  return known;
}

const MoveCounts& LineCases::Counts(const ListingLine& line) {
  if (line.index == 0) counts_ = CountMoves(*line.tree);
  return counts_;
}

}  // namespace seqshift::cube
