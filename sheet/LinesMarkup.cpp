/*
 * Makes the HTML of a table sheet in pieces, each returned as a string for the caller to write in
 * order: Start, the rows, then End or CutShortEnd. A sequence's row is spread over calls, as
 * CellStart opens it at the first shown column and CellEnd closes it at the last, so the two must
 * alternate in column order. No state is kept between calls: the same Columns must go to each call
 * that takes one, or headings, row ends and colspans disagree.
 */
#include "sheet/LinesMarkup.h"

#include "calc/ListingLine.h"
#include "cube/LineCases.h"
#include "cube/MarkupText.h"
#include "sheet/Document.h"

namespace seqshift::sheet {

namespace {

// colspan="N" for a cell across every column.
std::string Across(const Columns& columns) {
  return R"(colspan=")" + std::to_string(columns.Count()) + '"';
}

// Classes such as mislabel, counts and one-angle are written by the functions below, so both
// change together. `isolate` keeps right-to-left text in a label or name from reordering what
// stands beside it. In print, A4 less its margins is 190 mm wide, so four angles get 47.5 mm each,
// room for a 20 mm picture with text beside it.
constexpr std::string_view kLinesStyle = R"(body { font-family: sans-serif; margin: 1em; }
h1 { font-size: 1.4em; margin: 0 0 0.5em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #999; padding: 0.4em; vertical-align: top; }
td { font-family: monospace; max-width: 16em; overflow-wrap: anywhere; }
svg.seqshift-case { display: block; margin: 0 auto 0.3em; }
.case { font-family: sans-serif; font-weight: bold; margin: 0.3em 0 0; }
.counts { color: #444; font-family: sans-serif; font-size: 0.85em; margin: 0.3em 0 0; }
.label { font-family: sans-serif; font-weight: bold; margin: 0 0 0.3em; }
.mislabel, .untrue { color: #a00; font-weight: normal; }
.untrue { font-family: sans-serif; font-size: 0.85em; margin: 0.3em 0 0; }
.label, .case, .group-name, .mislabel { unicode-bidi: isolate; }
tr.section th { background: #eee; font-size: 1.1em; text-align: left; }
tr.note td { font-family: sans-serif; font-style: italic; }
tr { break-inside: avoid; }
tr.section, tr.group { break-after: avoid; }
tr.incomplete td { color: #a00; font-family: sans-serif; font-weight: bold; }
table.one-angle, table.one-angle thead, table.one-angle tbody, table.one-angle tr,
table.one-angle th, table.one-angle td { display: block; }
table.one-angle tbody { columns: 18em; column-gap: 0.4em; }
table.one-angle tr { margin: 0 0 0.4em; }
table.one-angle td { max-width: none; }
table.one-angle tr.section { column-span: all; }
@page { size: A4; margin: 10mm; }
@media print {
  body { margin: 0; font-size: 6.5pt; }
  h1 { font-size: 12pt; margin: 0 0 2mm; }
  table.one-angle tbody { columns: 4; column-gap: 1mm; }
  table.one-angle tr { margin: 0 0 1mm; }
  table { width: 100%; table-layout: fixed; }
  th, td { padding: 0.8mm; }
  td { max-width: none; }
  svg.seqshift-case { float: left; width: 20mm; height: auto; margin: 0 1mm 0 0; }
  .case, .counts { margin-top: 0.5mm; }
  .counts { font-size: 5.5pt; }
}
)";

}  // namespace

std::string Start(std::string_view title, const Columns& columns) {
  std::string start = DocumentStart(title, kLinesStyle);
  // A sheet of one angle is one narrow column: its rows flow down the
  // page's columns instead, so that it prints on a page's width.
  start += columns.Count() == 1 ? R"(<table class="one-angle">)" : "<table>";
  start += R"(
<thead><tr>)";
  for (std::size_t line = 0; line < 4; ++line) {
    // A line that is not shown gets no heading, so that the headings stay above their own cells.
    if (!columns.Shows(line)) continue;
    start += "<th>";
    start += kAngleNames[line];
    start += "</th>";
  }
  start += "</tr></thead>\n<tbody>\n";
  return start;
}

std::string_view End() {
  return "</tbody>\n</table>\n</body>\n</html>\n";
}

std::string CellStart(std::size_t line, const Columns& columns, std::string_view label,
                      std::size_t group, std::string_view labelProblem) {
  // Later cells join the row already open: the group number, the label and its problem go in with
  // the first shown column and are ignored for the others.
  if (!columns.IsFirst(line)) return "<td>";
  std::string start = "<tr";
  if (group != 0) {
    start += R"( data-group=")";
    start += std::to_string(group);
    start += '"';
  }
  start += "><td>";
  if (!label.empty()) {
    start += R"(<p class="label">)";
    cube::AppendMarkupText(start, label);
    // The problem is shown only beside a label; without one it is dropped.
    if (!labelProblem.empty()) {
      start += R"( <span class="mislabel">)";
      cube::AppendMarkupText(start, labelProblem);
      start += "</span>";
    }
    start += "</p>";
  }
  return start;
}

std::string SectionRow(std::string_view heading, const Columns& columns) {
  std::string row = R"(<tr class="section"><th )" + Across(columns) + '>';
  cube::AppendMarkupText(row, heading);
  row += "</th></tr>\n";
  return row;
}

std::string NoteRow(std::string_view note, const Columns& columns) {
  std::string row = R"(<tr class="note"><td )" + Across(columns) + '>';
  cube::AppendMarkupText(row, note);
  row += "</td></tr>\n";
  return row;
}

std::string CellEnd(std::size_t line, const Columns& columns, const cube::MoveCounts* counts,
                    std::string_view caseName, bool untrue) {
  std::string end;
  if (untrue) {
    end += R"(<p class="untrue">Not the algorithm seen from this side: the plain reading )"
           R"(turns rotations and wide moves as plain letters; --notation=full lists it true</p>)";
  }
  if (!caseName.empty()) {
    end += R"(<p class="case">)";
    cube::AppendMarkupText(end, caseName);
    end += "</p>";
  }
  if (counts != nullptr) {
    end += R"(<p class="counts">)";
    std::string text = cube::MoveCountsText(*counts);
    if (columns.countsWhole) {
      // A no-break space between each count's name and its number.
      constexpr std::string_view kSeparator = " \u00B7 ";
      // Goes from count to count: the first space after each start becomes a no-break one, while
      // the separator keeps its ordinary spaces, so a line can wrap between counts but not inside
      // one. In "A 9 · B 12" the spaces after A and B are replaced. Each count must hold a space,
      // as replace throws std::out_of_range when find returns npos.
      for (std::size_t count = 0; count != std::string::npos;) {
        text.replace(text.find(' ', count), 1, "\u00A0");
        count = text.find(kSeparator, count);
        if (count != std::string::npos) count += kSeparator.size();
      }
    }
    end += text;
    end += "</p>";
  }
  end += "</td>";
  if (columns.IsLast(line)) end += "</tr>";
  return end;
}

std::string GroupHeading(std::size_t group, std::string_view name, std::string_view probability,
                         std::size_t sequences, const Columns& columns) {
  std::string heading = R"(<tr class="group" data-group=")" + std::to_string(group) + '"';
  if (!probability.empty()) {
    heading += R"( data-probability=")";
    // The same escaping serves a double-quoted attribute here and plain text further down, so
    // AppendMarkupText has to cover the quote too.
    cube::AppendMarkupText(heading, probability);
    heading += '"';
  }
  heading += "><th " + Across(columns) + '>';
  heading += R"(<span class="group-name">)";
  cube::AppendMarkupText(heading, name);
  heading += "</span> \u00B7 ";
  if (!probability.empty()) {
    cube::AppendMarkupText(heading, probability);
    heading += " \u00B7 ";
  }
  heading += std::to_string(sequences);
  heading += sequences == 1 ? " algorithm" : " algorithms";
  heading += "</th></tr>\n";
  return heading;
}

std::string CutShortEnd(std::size_t cellsWritten, std::string_view why, const Columns& columns) {
  std::string end;
  // `cellsWritten` counts the cells of a row still open; a row that CellEnd has closed counts as
  // 0, or its end would be written twice. With four columns and one cell written, three empty
  // cells complete the row before the notice.
  if (cellsWritten > 0) {
    for (std::size_t cell = cellsWritten; cell < columns.Count(); ++cell) end += "<td></td>";
    end += "</tr>\n";
  }
  end += R"(<tr class="incomplete"><td )" + Across(columns) + ">This sheet is incomplete: ";
  cube::AppendMarkupText(end, why);
  end += "</td></tr>\n";
  end += End();
  return end;
}

}  // namespace seqshift::sheet
