#include "cube/LineCases.h"

#include "cube/Algorithm.h"
#include "cube/CaseIdentity.h"
#include "cube/CaseState.h"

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

void LineCases::AppendPicture(std::string& out, const ListingLine& line, std::string* name) const {
  // One walk over the tree, which may hold a million moves, for both.
  const Permutation algorithm = AlgorithmPermutation(*line.tree);
  AppendCaseDiagramSvg(out, CaseState::OfPermutation(algorithm), ShortName(line.sequence), style_);
  if (name != nullptr) *name = NameOf(algorithm);
}

std::string LineCases::NameOf(const Permutation& algorithm) const {
  if (names_ == nullptr) return {};
  const Stage stage = style_.stage ? *style_.stage : NamingStage(algorithm);
  const CaseIdentity identity = IdentifyCase(algorithm, stage);
  const CaseNames::Named* named = names_->Find(stage, identity);
  if (named == nullptr) return {};
  std::string name = named->name;
  const auto say = [&name](char face, int quarters, std::string_view where) {
    const std::string turn = QuarterTurns(face, quarters);
    if (turn.empty()) return;
    name += ", " + turn;
    name += where;
  };
  say('U', identity.before - named->reference.before, " before");
  say('U', identity.after - named->reference.after, " after");
  say('y', identity.y - named->reference.y, "");
  return name;
}

const MoveCounts& LineCases::Counts(const ListingLine& line) {
  if (line.index == 0) counts_ = CountMoves(*line.tree);
  return counts_;
}

}  // namespace seqshift::cube
