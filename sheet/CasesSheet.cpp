/*
 * Gathers sequences into a CaseCollection and turns them into one HTML document when asked to
 * write. Write and WriteCutShort both run WriteCells; started_ and gridOpen_ record how far that
 * got, so WriteCutShortEnd adds just what is missing before it closes the document. Call one of
 * the two, once: a second run would open another grid and repeat the cells.
 */
#include "sheet/CasesSheet.h"

#include <new>
#include <stdexcept>

#include "sheet/CasesMarkup.h"
#include "sheet/ShownCase.h"

namespace seqshift::sheet {

namespace {

// The most of a failure's reason that the end of a sheet cut short shows.
constexpr std::size_t kLongestReason = 300;
// Room for that end, whatever the reason holds (see AppendCasesCutShortEnd).
constexpr std::size_t kEndingRoom = 6 * kLongestReason + 100;

}  // namespace

// notes_ takes its copy before collection_ moves the callback away, which holds because notes_ is
// declared ahead of collection_ in the class.
CasesSheet::CasesSheet(const SheetOptions& options, const cube::CaseNames& names, Notes notes)
    : style_(options.style),
      notes_(notes),
      collection_({options.style.stage, options.set, options.mirror, options.simplify}, names,
                  "a cases sheet", std::move(notes)),
      shares_(names),
      start_(CasesStart(options.title)) {
  ending_.reserve(kEndingRoom);
}

void CasesSheet::Write(Output& out) {
  try {
    WriteCells(out);
    const std::string notInSet = collection_.NotInSetText();
    if (!notInSet.empty()) {
      notes_("not in the set " + std::string(cube::StageName(*collection_.Set())) + ": " +
             notInSet);
    }
    out.Write(CasesEnd(notInSet));
  } catch (const std::bad_alloc&) {
    constexpr std::string_view kWhy = "out of memory (drawing the cases)";
    if (!out.Failed()) WriteCutShortEnd(out, kWhy);
    throw std::runtime_error(std::string(kWhy));
  }
}

void CasesSheet::WriteCutShort(Output& out, std::string_view why) {
  try {
    WriteCells(out);
  } catch (const std::bad_alloc&) {
    // The cells written so far stay; the sheet still says why it stopped.
  }
  if (!out.Failed()) WriteCutShortEnd(out, why);
}

void CasesSheet::WriteCutShortEnd(Output& out, std::string_view why) {
  if (why.size() > kLongestReason) {
    // Stepping back over continuation bytes keeps the cut from splitting a character: with a
    // three-byte one at 299 to 301, cut goes from 300 to 299 and that character is dropped whole.
    std::size_t cut = kLongestReason;
    while (cut > 0 && (static_cast<unsigned char>(why[cut]) & 0xC0) == 0x80) --cut;
    why = why.substr(0, cut);
  }
  if (!started_) out.Write(start_);
  if (!gridOpen_) out.Write(kCasesGrid);
  ending_.clear();
  AppendCasesCutShortEnd(ending_, why);
  out.Write(ending_);
}

void CasesSheet::WriteCells(Output& out) {
  if (!started_) {
    out.Write(start_);
    started_ = true;
  }
  std::string summary;
  if (collection_.Set()) {
    summary = std::to_string(collection_.SetCasesSolved()) + " of " +
              std::to_string(collection_.SetCases()) + " cases";
  } else {
    const std::size_t cases = collection_.Cases();
    summary = std::to_string(cases) + (cases == 1 ? " case" : " cases");
  }
  out.Write(CasesGridStart(summary));
  gridOpen_ = true;
  std::string markup;
  ForEachShownCase(collection_, shares_, style_, Detail::Sheet, [&](ShownCase& shown) {
    markup.clear();
    shown.AppendCell(markup);
    // A cell goes out only once AppendCell has finished it, so running out of memory while drawing
    // one leaves no half-written cell.
    out.Write(markup);
  });
}

}  // namespace seqshift::sheet
