#include "cli/Lister.h"

#include "calc/FullListing.h"
#include "calc/Listing.h"
#include "cli/AlgorithmSheet.h"
#include "cli/OutOfMemory.h"
#include "cube/CaseState.h"
#include "cube/MarkupText.h"
#include "cube/MoveCounts.h"

namespace seqshift {

Lister::Lister(const CommandLine& commandLine, const EngineFactory& engineFactory)
    : notation_(commandLine.notation),
      mirror_(commandLine.mirror),
      diagrams_(commandLine.diagrams),
      page_(commandLine.page),
      diagramStyle_(commandLine.diagramStyle),
      regExp_(std::make_unique<TRegExp>(engineFactory)) {
  SwitchListingFlagsOn(*regExp_);
}

void Lister::List(std::string& text, const char* kind, std::size_t number, ListingSink& sink) {
  const std::size_t bytes = text.size();  // the plain listing turns `text` in place
  linesWritten_ = 0;
  try {
    ListOrNote(text, kind, number, sink);
  } catch (const std::bad_alloc&) {
    // Each listing line reaches the sink whole, so the lines before are complete.
    throw OutOfMemory(kind, number, "listing", bytes);
  }
}

void Lister::ListOrNote(std::string& text, const char* kind, std::size_t number,
                        ListingSink& sink) {
  // The tree of the line about to be written, when the line was read as
  // notation: its picture and counts go with it.
  const notation::Sequence* tree = nullptr;
  std::optional<cube::MoveCounts> counts;
  std::size_t line = 0;
  // Written in parts: a long line is never copied whole.
  const auto write = [&](std::string_view inverse, std::string_view sequence) {
    // On the sheet the line is text inside our own markup: whatever the
    // sequence holds (a comment with a tag or a script, bytes that are not
    // UTF-8) is shown, never read as markup. The bare listing stays raw.
    if (page_) {
      shownInverse_.clear();
      cube::AppendMarkupText(shownInverse_, inverse);
      shownSequence_.clear();
      cube::AppendMarkupText(shownSequence_, sequence);
    }
    const std::array<std::string_view, 4> parts =
        page_ ? ListingLineParts(shownInverse_, shownSequence_)
              : ListingLineParts(inverse, sequence);
    // Made in the same room line after line.
    std::string& before = before_;
    before.clear();
    if (page_) before += sheet::CellStart(line);
    if (diagrams_ && tree != nullptr) {
      cube::AppendCaseDiagramSvg(before, cube::CaseState::Of(*tree), sequence, diagramStyle_);
    }
    std::string after;
    if (page_) {
      // Turning or mirroring a sequence renames its moves and keeps their
      // kinds and sizes: the first line's counts are every line's.
      if (tree != nullptr && !counts) counts = cube::CountMoves(*tree);
      after = sheet::CellEnd(line, counts ? &*counts : nullptr);
    }
    const std::array<std::string_view, 6> decorated{before,   parts[0], parts[1],
                                                    parts[2], parts[3], after};
    sink.WriteLine(decorated);
    linesWritten_ = line + 1;
    tree = nullptr;
    ++line;
  };
  if (notation_ == CommandLine::Notation::Plain) {
    EmitListing(*regExp_, text, write);
    return;
  }
  const auto onTree = [&tree](const notation::Sequence& lineTree) { tree = &lineTree; };
  if (const auto problem = EmitFullListing(*regExp_, text, write, mirror_, onTree)) {
    sink.Note(std::string(kind) + " " + std::to_string(number) + ", column " +
              std::to_string(problem->column) + ": " + problem->reason + "; listed as plain text");
  }
}

}  // namespace seqshift
