#include "cli/AlgorithmSheet.h"

#include "calc/ListingLine.h"
#include "cube/LineCases.h"
#include "cube/MarkupText.h"

namespace seqshift::sheet {

std::size_t Columns::Count() const {
  std::size_t count = 0;
  for (const bool shown : angles) count += shown ? 1 : 0;
  return count;
}

bool Columns::IsFirst(std::size_t line) const {
  for (std::size_t before = 0; before < line; ++before) {
    if (angles[before]) return false;
  }
  return angles[line];
}

bool Columns::IsLast(std::size_t line) const {
  for (std::size_t after = line + 1; after < angles.size(); ++after) {
    if (angles[after]) return false;
  }
  return angles[line];
}

namespace {

// colspan="N" for a cell across every column.
std::string Across(const Columns& columns) {
  return R"(colspan=")" + std::to_string(columns.Count()) + '"';
}

}  // namespace

namespace {

// The document's head, titled `title`, with `style` as its style sheet, and
// the top of its body: the title again as a heading.
std::string DocumentStart(std::string_view title, std::string_view style) {
  std::string start = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'">
<title>)";
  cube::AppendMarkupText(start, title, cube::Controls::OnOneLine);
  start += "</title>\n<style>\n";
  start += style;
  start += "</style>\n</head>\n<body>\n<h1>";
  cube::AppendMarkupText(start, title, cube::Controls::OnOneLine);
  start += "</h1>\n";
  return start;
}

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

constexpr std::string_view kCasesStyle = R"(body { font-family: sans-serif; margin: 1em; }
h1 { font-size: 1.4em; margin: 0; }
.summary { color: #444; margin: 0.2em 0 0.6em; }
.cases { display: grid; grid-template-columns: repeat(auto-fill, minmax(15em, 1fr)); gap: 0.4em; }
.cell { border: 1px solid #999; padding: 0.4em; break-inside: avoid; }
.cell svg.seqshift-case { display: block; width: 7em; height: auto; margin: 0 auto 0.2em; }
.name { font-weight: bold; margin: 0; text-align: center; }
.probability { color: #444; font-weight: normal; }
ol.algs { list-style: none; margin: 0.3em 0 0; padding: 0; }
.alg { font-family: monospace; overflow-wrap: anywhere; margin: 0.2em 0 0; }
.auf { color: #666; }
.label { font-family: sans-serif; font-weight: bold; }
.mislabel { color: #a00; font-family: sans-serif; }
.label, .name, .moves, .mislabel { unicode-bidi: isolate; }
a.moves { color: inherit; text-decoration: none; }
a.moves:hover { text-decoration: underline; }
.missing { color: #888; }
.missing svg.seqshift-case { opacity: 0.5; }
.none { font-style: italic; margin: 0.3em 0 0; text-align: center; }
.incomplete { color: #a00; font-weight: bold; }
.outside { color: #444; margin: 0.6em 0 0; }
@page { size: A4; margin: 10mm; }
@media print {
  body { margin: 0; font-size: 6.5pt; }
  h1 { font-size: 12pt; }
  .outside { margin: 1.5mm 0 0; }
  .summary { margin: 0 0 1.5mm; }
  .cases { grid-template-columns: repeat(5, minmax(0, 1fr)); gap: 1mm; }
  .cell { padding: 1mm; }
  .cell svg.seqshift-case { width: 19mm; margin-bottom: 0.5mm; }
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

std::string CasesStart(std::string_view title) {
  return DocumentStart(title, kCasesStyle);
}

std::string CasesGridStart(std::string_view summary) {
  std::string start = R"(<p class="summary">)";
  cube::AppendMarkupText(start, summary, cube::Controls::OnOneLine);
  start += "</p>\n";
  start += kCasesGrid;
  return start;
}

namespace {

void AppendAttribute(std::string& out, std::string_view name, std::string_view value) {
  out += ' ';
  out += name;
  out += "=\"";
  cube::AppendMarkupText(out, value);
  out += '"';
}

// A turn as cubers write it beside an algorithm: "(U2)".
void AppendTurn(std::string& out, std::string_view turn) {
  out += R"(<span class="auf">()";
  out += turn;
  out += ")</span> ";
}

}  // namespace

void AppendCaseCell(std::string& out, const CaseCell& cell) {
  out += cell.missing ? R"(<div class="cell missing")" : R"(<div class="cell")";
  AppendAttribute(out, "data-case", cell.name);
  if (!cell.key.empty()) AppendAttribute(out, "data-key", cell.key);
  if (!cell.probability.empty()) AppendAttribute(out, "data-probability", cell.probability);
  out += ">\n";
  if (!cell.picture.empty()) {
    out += cell.picture;
    out += '\n';
  }
  out += R"(<p class="name">)";
  cube::AppendMarkupText(out, cell.name);
  if (!cell.probability.empty()) {
    out += R"( <span class="probability">)";
    cube::AppendMarkupText(out, cell.probability);
    out += "</span>";
  }
  out += "</p>\n";
  if (cell.missing) {
    out += "<p class=\"none\">no algorithm yet</p>\n</div>\n";
    return;
  }
  out += "<ol class=\"algs\">\n";
  for (const CellAlgorithm& algorithm : cell.algorithms) {
    out += R"(<li class="alg")";
    AppendAttribute(out, "data-sequence", algorithm.sequence);
    if (algorithm.turned) {
      std::string before(algorithm.rotation);
      if (!before.empty() && !algorithm.before.empty()) before += ' ';
      before += algorithm.before;
      AppendAttribute(out, "data-before", before);
      AppendAttribute(out, "data-after", algorithm.after);
    }
    out += '>';
    if (!algorithm.label.empty()) {
      out += R"(<span class="label">)";
      cube::AppendMarkupText(out, algorithm.label);
      out += "</span> ";
    }
    if (!algorithm.labelProblem.empty()) {
      out += R"(<span class="mislabel">)";
      cube::AppendMarkupText(out, algorithm.labelProblem);
      out += "</span> ";
    }
    if (!algorithm.rotation.empty()) {
      out += algorithm.rotation;
      out += ' ';
    }
    if (!algorithm.before.empty()) AppendTurn(out, algorithm.before);
    if (algorithm.links == nullptr) {
      out += R"(<span class="moves">)";
      cube::AppendMarkupText(out, algorithm.sequence);
      out += "</span>";
    } else {
      out += R"(<a class="moves" href=")";
      algorithm.links->AppendForMarkup(
          out, {algorithm.rotation, algorithm.before, algorithm.written, algorithm.after});
      out += R"(">)";
      cube::AppendMarkupText(out, algorithm.sequence);
      out += "</a>";
    }
    if (!algorithm.after.empty()) {
      out += ' ';
      AppendTurn(out, algorithm.after);
      out.pop_back();
    }
    out += "</li>\n";
  }
  out += "</ol>\n</div>\n";
}

std::string CasesEnd(std::string_view notInSet) {
  std::string end = "</div>\n";
  if (!notInSet.empty()) {
    end += R"(<p class="outside">Not in this set: )";
    cube::AppendMarkupText(end, notInSet);
    end += "</p>\n";
  }
  end += "</body>\n</html>\n";
  return end;
}

void AppendCasesCutShortEnd(std::string& out, std::string_view why) {
  out += "</div>\n<p class=\"incomplete\">This sheet is incomplete: ";
  cube::AppendMarkupText(out, why);
  out += "</p>\n</body>\n</html>\n";
}

}  // namespace seqshift::sheet
