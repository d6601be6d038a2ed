#include "cli/Lister.h"

#include <vector>

#include "calc/ListText.h"
#include "calc/Listing.h"
#include "calc/OutOfMemory.h"
#include "cube/Algorithm.h"
#include "cube/MarkupText.h"
#include "cube/Mislabel.h"
#include "cube/Rotations.h"
#include "cube/SequenceCase.h"
#include "sheet/LinesMarkup.h"

namespace seqshift {

Lister::Lister(const CommandLine& commandLine, const EngineFactory& engineFactory,
               const cube::CaseNames* names)
    : options_(commandLine.listing),
      page_(commandLine.mode == CommandLine::Mode::Sheet),
      columns_(commandLine.columns),
      cases_(commandLine.diagramStyle),
      regExp_(std::make_unique<TRegExp>(engineFactory)),
      names_(names),
      stage_(commandLine.diagramStyle.stage) {
  SwitchListingFlagsOn(*regExp_);
  cases_.UseNames(names);
  // Pictures read full notation, whose four lines are one case seen from
  // four sides.
  cases_.LinesAreTurns(true);
}

void Lister::List(std::string& text, const InputPlace& place, ListingSink& sink,
                  std::string_view label, std::size_t group) {
  const std::size_t bytes = text.size();  // the plain listing turns `text` in place
  cellsOfOpenRow_ = 0;
  label_ = label;
  group_ = group;
  plainFirst_.reset();
  untrue_ = {};
  labelProblem_.clear();
  try {
    const auto problem =
        ListText(*regExp_, text, options_, [&](const ListingLine& line) { WriteLine(line, sink); });
    if (problem) {
      sink.Note(SequenceNote(place, PlainListingNote(*problem)));
    }
    if (!labelProblem_.empty()) sink.Note(SequenceNote(place, labelProblem_));
    if (untrue_ != std::array<bool, 4>{}) {
      std::vector<std::string_view> lines;
      for (std::size_t index = 1; index < 4; ++index) {
        if (untrue_[index]) lines.push_back(kAngleNames[index]);
      }
      std::string said = "its ";
      for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index > 0) said += index + 1 == lines.size() ? " and " : ", ";
        said += lines[index];
      }
      said += lines.size() == 1 ? " line is not the algorithm seen from that side"
                                : " lines are not the algorithm seen from those sides";
      said += SpellOptions(
          ": the plain reading turns only the letters of face and slice moves, not rotations or "
          "wide moves; {notation=full} lists every line true");
      sink.Note(SequenceNote(place, said));
    }
  } catch (const std::bad_alloc&) {
    // Each listing line reaches the sink whole, so the lines before are complete.
    throw OutOfMemory(place, "listing", bytes);
  }
}

// Written in parts: a long line is never copied whole, except as the text
// of a sheet.
void Lister::WriteLine(const ListingLine& line, ListingSink& sink) {
  // A line a sheet leaves out is not made, but for the first: its case and
  // counts serve the lines after it.
  const bool shown = !page_ || columns_.Shows(line.index);
  if (!shown && line.index > 0) return;
  std::string_view inverse = line.inverse;
  std::string_view sequence = line.sequence;
  // On the sheet the line is text inside our own markup: whatever the
  // sequence holds (a comment with a tag or a script, bytes that are not
  // UTF-8) is shown, never read as markup. The bare listing stays raw.
  if (page_) {
    shownInverse_.clear();
    cube::AppendMarkupText(shownInverse_, inverse);
    shownSequence_.clear();
    cube::AppendMarkupText(shownSequence_, sequence);
    inverse = shownInverse_;
    sequence = shownSequence_;
  }
  before_.clear();
  after_.clear();
  if (page_ && line.index == 0 && !label_.empty()) labelProblem_ = LabelProblem(line);
  const bool untrue = page_ && !SeenTurned(line);
  if (page_) before_ += sheet::CellStart(line.index, columns_, label_, group_, labelProblem_);
  const bool picture = options_.cases && line.tree != nullptr;
  const bool named = names_ != nullptr;
  if (picture) cases_.AppendPicture(before_, line, named ? &lineCase_ : nullptr);
  if (page_) {
    after_ =
        sheet::CellEnd(line.index, columns_, line.tree != nullptr ? &cases_.Counts(line) : nullptr,
                       picture && named ? cube::CaseCaption(lineCase_) : std::string(), untrue);
  }
  if (!shown) return;
  std::array<std::string_view, 4> parts = ListingLineParts(inverse, sequence);
  if (page_ && !columns_.inverse) parts = {{{}, {}, {}, sequence}};
  const std::array<std::string_view, 6> decorated{before_,  parts[0], parts[1],
                                                  parts[2], parts[3], after_};
  sink.WriteLine(decorated);
  cellsOfOpenRow_ = columns_.IsLast(line.index) ? 0 : cellsOfOpenRow_ + 1;
}

}  // namespace seqshift

namespace seqshift {

bool Lister::SeenTurned(const ListingLine& line) {
  if (options_.ReadsNotation()) return true;
  const notation::ParseResult read = notation::ParseNotation(line.sequence);
  if (read.problem) return true;
  const cube::Permutation moves = cube::AlgorithmPermutation(read.sequence);
  if (line.index == 0) {
    plainFirst_ = moves;
    return true;
  }
  const bool seen =
      !plainFirst_ || moves == cube::SeenTurned(*plainFirst_, static_cast<int>(line.index));
  untrue_[line.index] = !seen;
  return seen;
}

std::string Lister::LabelProblem(const ListingLine& line) {
  if (names_ == nullptr) return {};
  std::optional<notation::ParseResult> read;
  const notation::Sequence* tree = line.tree;
  if (tree == nullptr) {
    read = notation::ParseNotation(line.sequence);
    if (read->problem) return {};
    tree = &read->sequence;
  }
  const cube::SequenceCase solved =
      cube::TellCase(cube::AlgorithmPermutation(*tree), stage_, *names_);
  const cube::CaseNames::Named* other =
      cube::OtherCaseLabelled(*names_, solved.stage, label_, solved.named);
  return other != nullptr ? cube::MislabelText(label_, *other, solved.named) : std::string();
}

}  // namespace seqshift
