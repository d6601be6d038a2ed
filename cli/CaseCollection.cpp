/*
 * Sorts algorithms into cells, one to a case, and tells the order in which the cells are shown.
 * Add hands each text to Gather, which has the finder tell its case, looks that case up in
 * `cellOf_` and appends the sequence, with its turns, to the cell found or made. With a set, the
 * constructor makes the set's cells first, so they stay at the indices below `setCases_`. Cells
 * are only appended, and the members refer to them by index, as `cells_` may move when it grows.
 * For the same reason the pointers InOrder gives out hold only until the next Add.
 */
#include "cli/CaseCollection.h"

#include <algorithm>
#include <tuple>

#include "cli/ErrorReport.h"
#include "cli/OutOfMemory.h"
#include "cube/CaseIdentity.h"
#include "cube/Mislabel.h"

namespace seqshift {

// The turns are told as exponents to undo, hence the minus signs: y = 1 and before = 3 ask for
// y^-1 and U^-3, which is y' and U, as four quarter turns make none. An algorithm without turns is
// treated as one with default turns.
CaseCollection::Algorithm::Moves CaseCollection::Algorithm::MovesAround() const {
  const cube::CaseTurns around = turns.value_or(cube::CaseTurns{});
  return {cube::QuarterTurns('y', -around.y), cube::QuarterTurns('U', -around.before),
          cube::QuarterTurns('U', -around.after)};
}

// The space goes in only between two moves, so "y'" with nothing after it stays "y'", with no
// trailing blank.
std::string CaseCollection::Algorithm::Moves::AllBefore() const {
  if (rotation.empty() || before.empty()) return rotation + before;
  return rotation + ' ' + before;
}

std::string CaseCollection::Cell::Identity() const {
  return CaseIdentityText(stage, key);
}

CaseCollection::CaseCollection(const CommandLine& commandLine, const cube::CaseNames& names,
                               std::string what)
    : names_(names),
      finder_(commandLine.listing, commandLine.diagramStyle.stage, names),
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
    cell.reference.emplace(cell.pictured, set);
    // The size before the push is the index the cell is about to get.
    cellOf_.emplace(CaseIdentityText(set, each.key), cells_.size());
    cells_.push_back(std::move(cell));
  }
  setCases_ = cells_.size();
}

CaseCollection::Cell& CaseCollection::NewCell(Cell cell) {
  // Gather has already counted the sequence in hand, so the first one gives 0. Called before any
  // is counted, this would wrap around.
  cell.firstSeen = sequences_ - 1;
  cells_.push_back(std::move(cell));
  return cells_.back();
}

void CaseCollection::Add(std::string_view text, const char* kind, std::size_t number,
                         std::string_view label, std::FILE* errors) {
  kind_ = kind;
  std::string whyNot;
  try {
    whyNot = Gather(text, label, number, errors, kind);
  } catch (const std::bad_alloc&) {
    throw OutOfMemory(
        kind, number,
        "holding " + what_ + " of " + std::to_string(sequences_) + " sequences until the end");
  }
  // A text that is not notation is only noted; it has a cell by now, and the run goes on.
  if (!whyNot.empty()) ReportError(errors, SequenceNote(kind, number, whyNot));
}

// `sections_` begins with one empty heading, so the first call opens section 1, and sequences
// added before it stay in section 0.
void CaseCollection::Section(std::string_view heading) {
  sections_.emplace_back(heading);
}

std::string CaseCollection::Gather(std::string_view text, std::string_view label,
                                   std::size_t number, std::FILE* errors, const char* kind) {
  CaseFinder::Found found = finder_.Find(text);
  ++sequences_;
  const std::size_t section = sections_.size() - 1;
  if (!found.found) {
    // All the texts that are not notation share one cell, made when the first of them comes. It is
    // left out of `cellOf_` and has no turns reference.
    if (!notNotation_) {
      notNotation_ = cells_.size();
      Cell cell;
      cell.kind = CellKind::NotNotation;
      NewCell(std::move(cell));
    }
    cells_[*notNotation_].algorithms.push_back(
        {std::string(text), std::string(label), {}, number, section});
    return std::move(found.whyNot);
  }
  SequenceCase& sequenceCase = *found.found;
  if (!label.empty()) {
    // A wrong label does not move the sequence: it still goes to the case it solves, label and
    // all.
    if (const cube::CaseNames::Named* other =
            cube::OtherCaseLabelled(names_, sequenceCase.stage, label, sequenceCase.named)) {
      ReportError(errors, SequenceNote(kind, number,
                                       cube::MislabelText(label, *other, sequenceCase.named)));
    }
  }
  // The skip is a case of its own: an algorithm that keeps what the stage
  // shows but moves more of the last layer shares its key, not its cell.
  const bool skip =
      sequenceCase.identity.key == cube::SolvedKey(sequenceCase.stage) &&
      cube::IsSkipOf(sequenceCase.stage, sequenceCase.algorithm, sequenceCase.identity);
  // Made in room kept for it: every sequence is looked up so.
  std::string& identity = identity_;
  // Apart from the "skip " prefix, this must spell the text CaseIdentityText makes, under which
  // the constructor filed the set's cells; otherwise a case of the set would not be found.
  identity.assign(skip ? "skip " : "");
  identity += cube::StageName(sequenceCase.stage);
  identity += ':';
  identity += sequenceCase.identity.key;
  auto known = cellOf_.find(identity);
  if (known == cellOf_.end()) {
    // A skip passes even though the set has no cell for it, and gets one below. Other strangers
    // are kept aside without turns, as they have no pictured case to be turned around.
    if (set_ && !skip) {
      notInSet_.push_back(
          {std::move(sequenceCase.sequence), std::string(label), {}, number, section});
      return {};
    }
    Cell cell;
    cell.kind = skip                            ? CellKind::Skip
                : sequenceCase.named != nullptr ? CellKind::Named
                                                : CellKind::Unnamed;
    cell.stage = sequenceCase.stage;
    cell.key = sequenceCase.identity.key;
    cell.named = sequenceCase.named;
    if (cell.kind == CellKind::Unnamed) cell.unnamed = ++unnamed_;
    cell.pictured =
        sequenceCase.named != nullptr ? sequenceCase.named->reference : sequenceCase.algorithm;
    cell.picturedSequence =
        sequenceCase.named != nullptr ? sequenceCase.named->algorithm : sequenceCase.sequence;
    // A skip is pictured the same whichever algorithm brought it, so the picture chosen above is
    // replaced.
    if (skip) {
      cell.pictured = cube::Permutation();
      cell.picturedSequence.clear();
    }
    // Built only once `pictured` is final, since the turns of every algorithm in the cell are
    // measured against it.
    cell.reference.emplace(cell.pictured, cell.stage);
    known = cellOf_.emplace(identity, cells_.size()).first;
    NewCell(std::move(cell));
  }
  // Fetched by index after NewCell, whose push may have moved every cell.
  Cell& cell = cells_[known->second];
  std::optional<cube::CaseTurns> turns = cell.reference->TurnsOf(sequenceCase.algorithm);
  cell.algorithms.push_back(
      {std::move(sequenceCase.sequence), std::string(label), turns, number, section});
  return {};
}

// Not const, because without any sequence it fills the set's empty cells. The check for emptiness
// keeps a second call from adding the same algorithms again.
std::vector<const CaseCollection::Cell*> CaseCollection::InOrder() {
  if (sequences_ == 0) {
    for (std::size_t index = 0; index < setCases_; ++index) {
      Cell& cell = cells_[index];
      if (cell.algorithms.empty())
        cell.algorithms.push_back({cell.picturedSequence, {}, cube::CaseTurns{}, 0, 0});
    }
  }
  std::vector<const Cell*> order;
  order.reserve(cells_.size());
  for (const Cell& cell : cells_) order.push_back(&cell);
  // Named first, by their place in their set; then the skip, the unnamed
  // and the texts not notation, each as they came.
  const auto rank = [](const Cell* cell) {
    // The kinds compare in the order CellKind declares them, so reordering that enum reorders the
    // sheet. The second value only decides within one kind.
    return std::tuple(cell->kind,
                      cell->kind == CellKind::Named ? cell->named->order : cell->firstSeen);
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](const Cell* a, const Cell* b) { return rank(a) < rank(b); });
  return order;
}

std::size_t CaseCollection::SetCasesSolved() const {
  // With no sequence at all, each case holds its own algorithm.
  if (sequences_ == 0) return setCases_;
  // Only the first `setCases_` cells are looked at, so a skip's cell, which comes later, is not
  // counted.
  std::size_t solved = 0;
  for (std::size_t index = 0; index < setCases_; ++index)
    if (!cells_[index].algorithms.empty()) ++solved;
  return solved;
}

std::string CaseCollection::NotInSetText() const {
  if (notInSet_.empty()) return {};
  std::vector<std::size_t> numbers;
  numbers.reserve(notInSet_.size());
  for (const Algorithm& algorithm : notInSet_) numbers.push_back(algorithm.number);
  return std::to_string(notInSet_.size()) +
         (notInSet_.size() == 1 ? " algorithm, " : " algorithms, ") + NumbersText(kind_, numbers);
}

// Repeats the check Gather made, for a writer that shows the problem beside the algorithm. The
// cell of texts that are not notation has no case to compare a label with.
std::string CaseCollection::LabelProblemOf(const Cell& cell, const Algorithm& algorithm) const {
  if (algorithm.label.empty() || !cell.Notation()) return {};
  const cube::CaseNames::Named* other =
      cube::OtherCaseLabelled(names_, cell.stage, algorithm.label, cell.named);
  return other != nullptr ? cube::MislabelText(algorithm.label, *other, cell.named) : std::string();
}

// The first algorithm alone decides: a case met in section 1 and again in section 2 belongs to
// section 1. An empty cell gets section 0, whose heading is "". A later call of Section may
// invalidate the reference.
const std::string& CaseCollection::SubsetOf(const Cell& cell) const {
  return sections_[cell.algorithms.empty() ? 0 : cell.algorithms.front().section];
}

}  // namespace seqshift
