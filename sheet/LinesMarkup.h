#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cube/MoveCounts.h"
#include "sheet/SheetOptions.h"

// The markup of an algorithm sheet: one table row for each sequence with
// its listing lines side by side, as-is, 90, 180 and 270, each in a cell
// with its picture and move counts, gathered by case under headings on a
// grouped sheet. The texts inside it come escaped.
namespace seqshift::sheet {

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

}  // namespace seqshift::sheet
