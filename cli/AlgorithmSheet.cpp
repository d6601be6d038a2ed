#include "cli/AlgorithmSheet.h"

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

std::string Start(std::string_view title, const Columns& columns) {
  std::string start = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'">
<title>)";
  cube::AppendMarkupText(start, title, cube::Controls::OnOneLine);
  start += R"(</title>
<style>
body { font-family: sans-serif; margin: 1em; }
h1 { font-size: 1.4em; margin: 0 0 0.5em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #999; padding: 0.4em; vertical-align: top; }
td { font-family: monospace; max-width: 16em; overflow-wrap: anywhere; }
svg.seqshift-case { display: block; margin: 0 auto 0.3em; }
.case { font-family: sans-serif; font-weight: bold; margin: 0.3em 0 0; }
.counts { color: #444; font-family: sans-serif; font-size: 0.85em; margin: 0.3em 0 0; }
.label { font-family: sans-serif; font-weight: bold; margin: 0 0 0.3em; }
tr.section th { background: #eee; font-size: 1.1em; text-align: left; }
tr { break-inside: avoid; }
tr.section, tr.group { break-after: avoid; }
tr.incomplete td { color: #a00; font-family: sans-serif; font-weight: bold; }
@page { size: A4; margin: 10mm; }
@media print {
  body { margin: 0; font-size: 6.5pt; }
  h1 { font-size: 12pt; margin: 0 0 2mm; }
  table { width: 100%; table-layout: fixed; }
  th, td { padding: 0.8mm; }
  td { max-width: none; }
  svg.seqshift-case { float: left; width: 20mm; height: auto; margin: 0 1mm 0 0; }
  .case, .counts { margin-top: 0.5mm; }
  .counts { font-size: 5.5pt; }
}
</style>
</head>
<body>
<h1>)";
  cube::AppendMarkupText(start, title, cube::Controls::OnOneLine);
  start += R"(</h1>
<table>
<thead><tr>)";
  constexpr std::string_view kAngles[] = {"as-is", "90", "180", "270"};
  for (std::size_t line = 0; line < 4; ++line) {
    if (!columns.Shows(line)) continue;
    start += "<th>";
    start += kAngles[line];
    start += "</th>";
  }
  start += "</tr></thead>\n<tbody>\n";
  return start;
}

std::string_view End() {
  return "</tbody>\n</table>\n</body>\n</html>\n";
}

std::string CellStart(std::size_t line, const Columns& columns, std::string_view label) {
  if (!columns.IsFirst(line)) return "<td>";
  std::string start = "<tr><td>";
  if (!label.empty()) {
    start += R"(<p class="label">)";
    cube::AppendMarkupText(start, label);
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

std::string CellEnd(std::size_t line, const Columns& columns, const cube::MoveCounts* counts,
                    std::string_view caseName) {
  std::string end;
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

void MarkRowOfGroup(std::string& row, std::size_t group) {
  constexpr std::string_view kRowStart = "<tr>";
  if (row.starts_with(kRowStart)) {
    row.replace(0, kRowStart.size(), R"(<tr data-group=")" + std::to_string(group) + R"(">)");
  }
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

}  // namespace seqshift::sheet
