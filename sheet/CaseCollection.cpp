/*
 * Sorts the algorithms of an input into cells, one for each case, and hands the cells out for a
 * sheet. Add passes a text to Gather, which tells its case, finds or makes the cell and appends
 * the algorithm under the section opened last; cellOf_ maps a case's identity to an index in
 * cells_. When a set is asked for, the constructor makes its cells first and Gather puts
 * algorithms of other cases in notInSet_. InOrder and GroupsOf arrange what has been gathered, so
 * they belong after the last Add.
 */
#include "sheet/CaseCollection.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <tuple>

#include "calc/ListText.h"
#include "calc/OutOfMemory.h"
#include "calc/notation/NotationParser.h"
#include "calc/notation/NotationRendering.h"
#include "cube/Algorithm.h"
#include "cube/Mislabel.h"
#include "cube/SequenceCase.h"

namespace seqshift::sheet {

CaseCollection::HeldTurns::HeldTurns(const std::optional<cube::CaseTurns>& turns)
    : known_(turns.has_value()) {
  if (!turns) return;
  // Quarter turns, 0 to 3.
  before_ = static_cast<std::int8_t>(turns->before);
  after_ = static_cast<std::int8_t>(turns->after);
  y_ = static_cast<std::int8_t>(turns->y);
}

cube::CaseTurns CaseCollection::HeldTurns::value_or(const cube::CaseTurns& none) const {
  if (!known_) return none;
  return {before_, after_, y_};
}

// The counts are negated, so a known quarter turn of y comes out as one the other way. When the
// turns are not known, all three counts are zero.
CaseCollection::Algorithm::Moves CaseCollection::Algorithm::MovesAround() const {
  const cube::CaseTurns around = turns.value_or(cube::CaseTurns{});
  return {cube::QuarterTurns('y', -around.y), cube::QuarterTurns('U', -around.before),
          cube::QuarterTurns('U', -around.after)};
}

std::string CaseCollection::Algorithm::Moves::AllBefore() const {
  if (rotation.empty() || before.empty()) return rotation + before;
  return rotation + ' ' + before;
}

std::string CaseCollection::Cell::Identity() const {
  return cube::CaseIdentityText(stage, key);
}

// A Named cell must have its `named` pointer set, as it is read without a test. Unnamed cells are
// numbered from 1, in the order Gather makes them.
std::string CaseCollection::Cell::Name() const {
  switch (kind) {
    case CellKind::Named:
      return named->name;
    case CellKind::Skip:
      return cube::SkipName(stage);
    case CellKind::Unnamed:
      return "Case " + std::to_string(unnamed) + " (no name)";
    case CellKind::NotNotation:
      break;
  }
  return "Not read as notation";
}

CaseCollection::CaseCollection(const Asked& asked, const cube::CaseNames& names, std::string what,
                               Notes notes)
    : names_(names),
      asked_(asked),
      what_(std::move(what)),
      tell_(std::move(notes)),
      set_(asked.set) {
  if (!set_) return;
  const cube::Stage set = *set_;
  // Algorithms are then told in the set's own stage, whatever stage was asked for, so that their
  // identities can match the cells made here.
  asked_.stage = set;
  for (const cube::CaseNames::SetCase& each : names.SetOf(set)) {
    Cell cell;
    cell.stage = set;
    cell.key = each.key;
    cell.named = each.named;
    cell.pictured = each.named->reference;
    cell.picturedSequence = each.named->algorithm;
    if (asked_.tellTurns) cell.reference.emplace(cell.pictured, set);
    // The size before the push is this cell's index. The text must equal what Gather builds for a
    // case that is no skip (stage name, colon, key), or the set's cells would not be found.
    cellOf_.emplace(cube::CaseIdentityText(set, each.key), cells_.size());
    cells_.push_back(std::move(cell));
  }
  // The set's cells are those below this index; cells made later go behind them.
  setCases_ = cells_.size();
}

CaseCollection::Cell& CaseCollection::NewCell(Cell cell) {
  // Gather has already counted the sequence, so the first one gives 0. The constructor adds its
  // cells without this function, as no sequence is counted yet.
  cell.firstSeen = sequences_ - 1;
  cells_.push_back(std::move(cell));
  return cells_.back();
}

void CaseCollection::Add(std::string_view text, const InputPlace& place, std::string_view label) {
  kind_ = place.kind;
  std::string whyNot;
  try {
    // An empty answer means the algorithm was placed, or that it lies outside the asked set; the
    // latter gets no note here and is told of by NotInSetText.
    whyNot = Gather(text, label, place);
  } catch (const std::bad_alloc&) {
    throw OutOfMemory(place, "holding " + what_ + " of " + std::to_string(sequences_) +
                                 " sequences until the end");
  }
  if (!whyNot.empty()) tell_(SequenceNote(place, whyNot));
}

void CaseCollection::Section(std::string_view heading) {
  // Each algorithm holds its section's number in 32 bits.
  if (sections_.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("more sections than a sheet holds");
  sections_.emplace_back(heading);
  // Grows together with sections_, so one index serves both, and Note writes to the section opened
  // last.
  sectionNotes_.emplace_back();
}

void CaseCollection::Note(std::string_view note) {
  sectionNotes_.back().emplace_back(note);
}

std::string CaseCollection::Gather(std::string_view text, std::string_view label,
                                   const InputPlace& place) {
  notation::ParseResult read = notation::ParseNotation(text);
  ++sequences_;
  // The section opened last. sections_ must have an entry by now, or the subtraction would wrap.
  const auto section = static_cast<std::uint32_t>(sections_.size() - 1);
  if (read.problem) {
    // Texts that can't be read share one cell, made for the first of them. It has no entry in
    // cellOf_ and is found by this index alone.
    if (!notNotation_) {
      notNotation_ = cells_.size();
      Cell cell;
      cell.kind = CellKind::NotNotation;
      NewCell(std::move(cell));
    }
    cells_[*notNotation_].algorithms.push_back(
        {std::string(text), std::string(label), {}, section, place.number});
    return PlainListingNote(*read.problem);
  }
  // Copied only to be mirrored: the text is mirrored again where it is shown.
  const cube::Permutation algorithm = asked_.mirror
                                          ? cube::AlgorithmPermutation(Mirrored(read.sequence))
                                          : cube::AlgorithmPermutation(read.sequence);
  const cube::SequenceCase told = cube::TellCase(algorithm, asked_.stage, names_);
  // Done before the set is considered, so a wrong label is told of even when the algorithm ends in
  // notInSet_.
  if (!label.empty()) {
    if (const cube::CaseNames::Named* other =
            cube::OtherCaseLabelled(names_, told.stage, label, told.named)) {
      tell_(SequenceNote(place, cube::MislabelText(label, *other, told.named)));
    }
  }
  // The skip is a case of its own: an algorithm that keeps what the stage
  // shows but moves more of the last layer shares its key, not its cell.
  const bool skip = told.IsSkip();
  // Made in room kept for it: every sequence is looked up so.
  std::string& identity = identity_;
  identity.assign(skip ? "skip " : "");
  identity += cube::StageName(told.stage);
  identity += ':';
  identity += told.identity.key;
  auto known = cellOf_.find(identity);
  if (known == cellOf_.end()) {
    // A skip gets a cell even when a set is asked for, so with a set it is the one kind of cell
    // made below.
    if (set_ && !skip) {
      notInSet_.push_back({std::string(text), std::string(label), {}, section, place.number});
      return {};
    }
    Cell cell;
    cell.kind = skip ? CellKind::Skip : told.named != nullptr ? CellKind::Named : CellKind::Unnamed;
    cell.stage = told.stage;
    cell.key = told.identity.key;
    cell.named = told.named;
    if (cell.kind == CellKind::Unnamed) cell.unnamed = ++unnamed_;
    if (skip) {
      // Pictured solved, with no algorithm of its own.
    } else if (told.named != nullptr) {
      cell.pictured = told.named->reference;
      cell.picturedSequence = told.named->algorithm;
    } else {
      // The first algorithm to come stands for an unnamed case: its effect is the picture and the
      // reference later turns are measured from. Its text is mirrored and simplified as FirstLine
      // does, so that the two agree.
      cell.pictured = algorithm;
      cell.picturedSequence =
          asked_.mirror || asked_.simplify ? ShownText(read) : std::string(text);
    }
    if (asked_.tellTurns) cell.reference.emplace(cell.pictured, cell.stage);
    // The size is the index NewCell is about to fill, so this entry has to be made before the cell
    // is added.
    known = cellOf_.emplace(identity, cells_.size()).first;
    NewCell(std::move(cell));
  }
  Cell& cell = cells_[known->second];
  std::optional<cube::CaseTurns> turns;
  // Without tellTurns a cell has no reference, and the turns stay unknown rather than zero.
  if (cell.reference) turns = cell.reference->TurnsOf(algorithm);
  cell.algorithms.push_back({std::string(text), std::string(label), turns, section, place.number});
  return {};
}

std::vector<const CaseCollection::Cell*> CaseCollection::InOrder() {
  // With no input, a set's cells show their own algorithms, marked by the number 0 and with known
  // turns of zero. The test for empty keeps a second call from adding them again. An Add after
  // this would make SetCasesSolved count them as solved by the input.
  if (sequences_ == 0) {
    for (std::size_t index = 0; index < setCases_; ++index) {
      Cell& cell = cells_[index];
      if (cell.algorithms.empty())
        cell.algorithms.push_back({cell.picturedSequence, {}, HeldTurns(cube::CaseTurns{}), 0, 0});
    }
  }
  std::vector<const Cell*> order;
  order.reserve(cells_.size());
  for (const Cell& cell : cells_) order.push_back(&cell);
  // Named first, by their place in their set; then the skip, the unnamed
  // and the texts not notation, each as they came.
  const auto rank = [](const Cell* cell) {
    // Kinds compare as enumerators, so their order in CellKind is their order in the sheet. Within
    // a kind just one of the two numbers is used, so `order` is not weighed against `firstSeen`.
    return std::tuple(cell->kind,
                      cell->kind == CellKind::Named ? cell->named->order : cell->firstSeen);
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](const Cell* a, const Cell* b) { return rank(a) < rank(b); });
  return order;
}

std::vector<CaseCollection::Group> CaseCollection::GroupsOf(std::size_t section) {
  std::vector<Group> groups;
  for (Cell& cell : cells_) {
    // A cell's algorithms come in the input's order, so a section's are
    // together.
    const auto in = [&](const Algorithm& algorithm) { return algorithm.section == section; };
    const auto first = std::find_if(cell.algorithms.begin(), cell.algorithms.end(), in);
    if (first == cell.algorithms.end()) continue;
    const auto end = std::find_if_not(first, cell.algorithms.end(), in);
    // The group points at the cell instead of copying it. It has at least one algorithm, which the
    // sort below needs when it takes front().
    groups.push_back({&cell, {first, end}});
  }
  // Numbers grow with the input, so the first number is the first to come.
  std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
    return a.algorithms.front().number < b.algorithms.front().number;
  });
  return groups;
}

// The result views either the algorithm's text or `room`, so both must outlive it, and `room` must
// not be reused while the view is in use.
std::string_view CaseCollection::FirstLine(const Algorithm& algorithm, std::string& room) const {
  // A set's own algorithm, shown with no input, is not the input's.
  if ((!asked_.mirror && !asked_.simplify) || algorithm.number == 0) return algorithm.text;
  notation::ParseResult read = notation::ParseNotation(algorithm.text);
  // Texts of the not-notation cell come this way and are shown as they were given.
  if (read.problem) return algorithm.text;
  room = ShownText(read);
  return room;
}

notation::Sequence CaseCollection::Mirrored(notation::Sequence sequence) const {
  if (asked_.mirror) notation::MirrorNotation(sequence, *asked_.mirror);
  return sequence;
}

// Mirrors first, then simplifies the mirrored moves. The input's comments are passed on only when
// simplifying; mirroring alone renders just the moves.
std::string CaseCollection::ShownText(const notation::ParseResult& read) const {
  notation::Sequence shown = Mirrored(read.sequence);
  if (!asked_.simplify) return notation::RenderNotation(shown);
  const notation::SimplifiedLine line =
      notation::Simplified(shown, read.comments, *asked_.simplify);
  return notation::RenderNotation(line.sequence, line.comments);
}

std::size_t CaseCollection::SetCasesSolved() const {
  // With no sequence at all, each case holds its own algorithm.
  if (sequences_ == 0) return setCases_;
  std::size_t solved = 0;
  // The skip's cell lies past setCases_ and is not counted.
  for (std::size_t index = 0; index < setCases_; ++index)
    if (!cells_[index].algorithms.empty()) ++solved;
  return solved;
}

std::string CaseCollection::NotInSetText() const {
  if (notInSet_.empty()) return {};
  std::vector<std::size_t> numbers;
  numbers.reserve(notInSet_.size());
  for (const Algorithm& algorithm : notInSet_) numbers.push_back(algorithm.number);
  // kind_ is that of the last place added and is applied to all the numbers.
  return std::to_string(notInSet_.size()) +
         (notInSet_.size() == 1 ? " algorithm, " : " algorithms, ") + NumbersText(kind_, numbers);
}

// Repeats Gather's label check for one cell, and an empty answer means there is nothing to tell.
std::string CaseCollection::LabelProblemOf(const Cell& cell, std::string_view label) const {
  if (label.empty() || !cell.Notation()) return {};
  const cube::CaseNames::Named* other =
      cube::OtherCaseLabelled(names_, cell.stage, label, cell.named);
  return other != nullptr ? cube::MislabelText(label, *other, cell.named) : std::string();
}

// A case met in several sections goes under the first, as a cell keeps its algorithms in the
// input's order. A cell with none falls back on section 0, which must exist.
const std::string& CaseCollection::SubsetOf(const Cell& cell) const {
  return sections_[cell.algorithms.empty() ? 0 : cell.algorithms.front().section];
}

}  // namespace seqshift::sheet
