#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cube/MoveCounts.h"
#include "cube/PlayerLink.h"

// The HTML pages --page writes: an algorithm sheet, one table row for each
// sequence with its four listing lines side by side, as-is, 90, 180 and 270,
// each in a cell with its picture and move counts (gathered by case under
// headings with --layout=grouped); and a cuber's sheet, a cell a case
// (--layout=cases). Every piece of both sheets' markup is made here; the
// texts inside it come escaped.
namespace seqshift::sheet {

// The default title of a sheet.
inline constexpr std::string_view kDefaultTitle = "Algorithm sheet";

// What a sheet's rows show of each listing: which of its lines (as-is, 90,
// 180, 270), each a column, and whether each leads with its inverse.
struct Columns {
  std::array<bool, 4> angles{true, true, true, true};
  bool inverse = true;
  // Each count ("HTM 18") kept whole, so a line of counts breaks only
  // between them.
  bool countsWhole = false;
  std::size_t Count() const;
  bool Shows(std::size_t line) const { return angles[line]; }
  bool IsFirst(std::size_t line) const;
  bool IsLast(std::size_t line) const;
};

// The document up to the table's first row, titled `title` (as text, in its
// <title> and a heading above the table). It prints compactly on A4: each
// picture 20 mm wide beside its text, no row split across pages.
std::string Start(std::string_view title, const Columns& columns = {});
// What closes the table and the document.
std::string_view End();

// What stands before and after listing line `line` (0 to 3) of a sequence
// inside the table; `label` (text), the sequence's label, stands first,
// with `labelProblem` (text) when it names another case. On a sheet
// gathered by case, the row carries `group`, its group's number from 1 (0
// for none). `counts` are the line's, when it was read as notation;
// `caseName`, its case's name with its turns, when it has one; `untrue`
// marks a line that is not the algorithm seen from its side.
std::string CellStart(std::size_t line, const Columns& columns, std::string_view label = {},
                      std::size_t group = 0, std::string_view labelProblem = {});
std::string CellEnd(std::size_t line, const Columns& columns, const cube::MoveCounts* counts,
                    std::string_view caseName = {}, bool untrue = false);

// A section's heading row: `heading` (text) across the table.
std::string SectionRow(std::string_view heading, const Columns& columns);
// A cuber's note, a line with no algorithm: `note` (text) across the table.
std::string NoteRow(std::string_view note, const Columns& columns);

// The heading row of group `group` (from 1), one line: `name` (text), how
// likely its case is ("1/18", or "" when not known) and how many sequences
// it holds.
std::string GroupHeading(std::size_t group, std::string_view name, std::string_view probability,
                         std::size_t sequences, const Columns& columns);

// What ends a sheet that a failure cut short, once `cellsWritten` cells of
// its last row are written: that row filled out with empty cells, a last row
// that says the sheet is incomplete and `why`, and End().
std::string CutShortEnd(std::size_t cellsWritten, std::string_view why, const Columns& columns);

// A cuber's sheet, a cell a case (--layout=cases): a grid the browser fills,
// several cells to a row on screen and on A4, no cell split across pages.

// One algorithm of a case's cell: `sequence` (text) with its `label`, and
// the moves to make before and after it: a y turn, then a U turn, then the
// sequence, then a U turn; each "" for none. Without `turned`, the sequence
// is no notation and has no turns. `labelProblem` (text) says what is wrong
// with the label, when it names another case. With `links`, the sequence
// links to a 3D player that plays `written`, its moves as every tool reads
// them, with the turns around it.
struct CellAlgorithm {
  std::string_view sequence;
  std::string_view label;
  bool turned = true;
  std::string_view rotation;
  std::string_view before;
  std::string_view after;
  std::string_view labelProblem;
  const cube::PlayerLinks* links = nullptr;
  std::string_view written;
};

// A case's cell: its `name` (text), its key ("stage:key", or "" for none),
// how likely it is ("1/18", or ""), its picture (an <svg> element) and its
// algorithms; `missing` when the case is one of a set with no algorithm
// given for it yet.
struct CaseCell {
  std::string_view name;
  std::string_view key;
  std::string_view probability;
  std::string_view picture;
  std::vector<CellAlgorithm> algorithms;
  bool missing = false;
};

// The document up to its title, `title`, and what follows it up to the
// first cell: `summary` (text) under the title ("19 of 21 cases"), and the
// grid's start.
std::string CasesStart(std::string_view title);
std::string CasesGridStart(std::string_view summary);
// The grid's start alone, for a sheet cut short before its summary.
inline constexpr std::string_view kCasesGrid = "<div class=\"cases\">\n";
void AppendCaseCell(std::string& out, const CaseCell& cell);
// What closes the grid and the document, with `notInSet` (text) under the
// grid when a set was asked and some algorithms are not in it: "30
// algorithms, lines 22-51".
std::string CasesEnd(std::string_view notInSet = {});
// Appends what ends a cases sheet that a failure cut short: a note that it
// is incomplete and `why`, and what closes the document. It needs no more
// room in `out` than the size of `why` six times over and 100 bytes.
void AppendCasesCutShortEnd(std::string& out, std::string_view why);

}  // namespace seqshift::sheet
