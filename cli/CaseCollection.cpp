/*
 * Sorts sequences into cells, one to a case, and answers the cells in the order they are shown.
 * The constructor lays down a set's cells first; Add then has Gather look up a text's case, open a
 * cell if the case is new, and append the sequence with its turns. Cells are found again by index,
 * through `cellOf_` for cases and `notNotation_` for the shared cell of texts that are not
 * notation, so they must stay where they are in `cells_`. InOrder belongs after the last Add, as
 * it may fill empty cells and answers pointers into `cells_`.
 */
#include "cli/CaseCollection.h"

#include <algorithm>
#include <tuple>

#include "cli/ErrorReport.h"
#include "cli/OutOfMemory.h"
#include "cube/CaseIdentity.h"

namespace seqshift {

// The stored turns are negated: a `y` of 1 is asked for as -1 quarter turns. Without turns, a
// default CaseTurns stands in.
CaseCollection::Algorithm::Moves CaseCollection::Algorithm::MovesAround() const {
  const cube::CaseTurns around = turns.value_or(cube::CaseTurns{});
  return {cube::QuarterTurns('y', -around.y), cube::QuarterTurns('U', -around.before),
          cube::QuarterTurns('U', -around.after)};
}

std::string CaseCollection::Algorithm::Moves::AllBefore() const {
  // The space goes in only between two moves, so a lone "y'" stays "y'".
  if (rotation.empty() || before.empty()) return rotation + before;
  return rotation + ' ' + before;
}

std::string CaseCollection::Cell::Identity() const {
  return CaseIdentityText(stage, key);
}

CaseCollection::CaseCollection(const CommandLine& commandLine, const cube::CaseNames& names,
                               std::string what)
    : finder_(commandLine.listing, commandLine.diagramStyle.stage, names),
      what_(std::move(what)),
      set_(commandLine.set) {
  if (!set_) return;
  const cube::Stage set = *set_;
  for (const cube::CaseNames::SetCase& each : names.SetOf(set)) {
    Cell cell;
    cell.stage = set;
    cell.key = each.key;
    cell.named = each.named;
    cell.pictured = each.named->reference;
    cell.picturedSequence = each.named->algorithm;
    // The size before the push is the index this cell will get. The set's cells thus take 0 to
    // `setCases_` - 1, which InOrder and SetCasesSolved rely on.
    cellOf_.emplace(CaseIdentityText(set, each.key), cells_.size());
    cells_.push_back(std::move(cell));
  }
  setCases_ = cells_.size();
}

void CaseCollection::Add(std::string_view text, const char* kind, std::size_t number,
                         std::string_view label, std::FILE* errors) {
  std::string whyNot;
  try {
    whyNot = Gather(text, label);
  } catch (const std::bad_alloc&) {
    throw OutOfMemory(
        kind, number,
        "holding " + what_ + " of " + std::to_string(sequences_) + " sequences until the end");
  }
  if (!whyNot.empty()) ReportError(errors, SequenceNote(kind, number, whyNot));
}

std::string CaseCollection::Gather(std::string_view text, std::string_view label) {
  CaseFinder::Found found = finder_.Find(text);
  // Texts that are not notation count too: the third text gathered has `seen` 2.
  const std::size_t seen = sequences_++;
  if (!found.found) {
    if (!notNotation_) {
      notNotation_ = cells_.size();
      Cell cell;
      cell.notation = false;
      cell.firstSeen = seen;
      cells_.push_back(std::move(cell));
    }
    cells_[*notNotation_].algorithms.push_back({std::string(text), std::string(label), {}});
    return std::move(found.whyNot);
  }
  SequenceCase& sequenceCase = *found.found;
  const auto [known, added] = cellOf_.try_emplace(sequenceCase.Identity(), cells_.size());
  if (added) {
    Cell cell;
    cell.stage = sequenceCase.stage;
    cell.key = sequenceCase.identity.key;
    cell.named = sequenceCase.named;
    // Without a name, the first sequence becomes the picture, and later ones get their turns
    // against it.
    cell.pictured =
        sequenceCase.named != nullptr ? sequenceCase.named->reference : sequenceCase.algorithm;
    cell.picturedSequence =
        sequenceCase.named != nullptr ? sequenceCase.named->algorithm : sequenceCase.sequence;
    cell.firstSeen = seen;
    cells_.push_back(std::move(cell));
  }
  // Taken only now, since the push above may move the cells to new memory.
  Cell& cell = cells_[known->second];
  std::optional<cube::CaseTurns> turns =
      cube::TurnsAround(sequenceCase.algorithm, cell.pictured, cell.stage);
  cell.algorithms.push_back({std::move(sequenceCase.sequence), std::string(label), turns});
  return {};
}

std::vector<const CaseCollection::Cell*> CaseCollection::InOrder() {
  if (sequences_ == 0) {
    for (std::size_t index = 0; index < setCases_; ++index) {
      Cell& cell = cells_[index];
      if (cell.algorithms.empty())
        cell.algorithms.push_back({cell.picturedSequence, {}, cube::CaseTurns{}});
    }
  }
  std::vector<const Cell*> order;
  order.reserve(cells_.size());
  for (const Cell& cell : cells_) order.push_back(&cell);
  // Named first, by their place in their set; then unnamed, then not
  // notation, each as they came.
  const auto rank = [](const Cell* cell) {
    // The kind is compared first: a named case of order 5 gives (0, 5) and sorts before an unnamed
    // one first seen at 2, which gives (1, 2).
    const int kind = cell->named != nullptr ? 0 : (cell->notation ? 1 : 2);
    return std::tuple(kind, cell->named != nullptr ? cell->named->order : cell->firstSeen);
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](const Cell* a, const Cell* b) { return rank(a) < rank(b); });
  return order;
}

std::size_t CaseCollection::SetCasesSolved() const {
  // With no sequence at all, each case holds its own algorithm.
  if (sequences_ == 0) return setCases_;
  std::size_t solved = 0;
  for (std::size_t index = 0; index < setCases_; ++index)
    if (!cells_[index].algorithms.empty()) ++solved;
  return solved;
}

}  // namespace seqshift
