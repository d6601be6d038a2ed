#include "cli/Lister.h"

#include "calc/ListText.h"
#include "calc/Listing.h"
#include "cli/AlgorithmSheet.h"
#include "cli/ErrorReport.h"
#include "cli/OutOfMemory.h"
#include "cube/MarkupText.h"

namespace seqshift {

Lister::Lister(const CommandLine& commandLine, const EngineFactory& engineFactory,
               const cube::CaseNames* names)
    : options_(commandLine.listing),
      page_(commandLine.page),
      columns_(commandLine.columns),
      cases_(commandLine.diagramStyle),
      regExp_(std::make_unique<TRegExp>(engineFactory)),
      names_(names != nullptr) {
  SwitchListingFlagsOn(*regExp_);
  cases_.UseNames(names);
  // Pictures read full notation, whose four lines are one case seen from
  // four sides.
  cases_.LinesAreTurns(true);
}

void Lister::List(std::string& text, const char* kind, std::size_t number, ListingSink& sink,
                  std::string_view label, std::size_t group) {
  const std::size_t bytes = text.size();  // the plain listing turns `text` in place
  cellsOfOpenRow_ = 0;
  label_ = label;
  group_ = group;
  try {
    const auto problem =
        ListText(*regExp_, text, options_, [&](const ListingLine& line) { WriteLine(line, sink); });
    if (problem) {
      sink.Note(SequenceNote(kind, number, PlainListingNote(*problem)));
    }
  } catch (const std::bad_alloc&) {
    // Each listing line reaches the sink whole, so the lines before are complete.
    throw OutOfMemory(kind, number, "listing", bytes);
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
  if (page_) before_ += sheet::CellStart(line.index, columns_, label_, group_);
  const bool picture = options_.cases && line.tree != nullptr;
  if (picture) cases_.AppendPicture(before_, line, names_ ? &lineCase_ : nullptr);
  if (page_) {
    after_ =
        sheet::CellEnd(line.index, columns_, line.tree != nullptr ? &cases_.Counts(line) : nullptr,
                       picture && names_ ? cube::CaseCaption(lineCase_) : std::string());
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
