#pragma once

#include <string>
#include <string_view>

// The markup of a cuber's sheet, a cell a case: a grid the browser fills,
// several cells to a row on screen and on A4, no cell split across pages.
// Each case writes its own cell (see ShownCase::AppendCell). The texts
// inside it come escaped.
namespace seqshift::sheet {

// The document up to its title, `title`, and what follows it up to the
// first cell: `summary` (text) under the title ("19 of 21 cases"), and the
// grid's start.
std::string CasesStart(std::string_view title);
std::string CasesGridStart(std::string_view summary);
// The grid's start alone, for a sheet cut short before its summary.
inline constexpr std::string_view kCasesGrid = "<div class=\"cases\">\n";
// What closes the grid and the document, with `notInSet` (text) under the
// grid when a set was asked and some algorithms are not in it: "30
// algorithms, lines 22-51".
std::string CasesEnd(std::string_view notInSet = {});
// Appends what ends a cases sheet that a failure cut short: a note that it
// is incomplete and `why`, and what closes the document. It needs no more
// room in `out` than the size of `why` six times over and 100 bytes.
void AppendCasesCutShortEnd(std::string& out, std::string_view why);

}  // namespace seqshift::sheet
