#include "cli/AlgorithmSheet.h"

#include "cube/LineCases.h"
#include "cube/MarkupText.h"

namespace seqshift {

namespace sheet {

std::string_view Start() {
  return R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'">
<title>Algorithm sheet</title>
<style>
body { font-family: sans-serif; margin: 1em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #999; padding: 0.4em; vertical-align: top; }
td { font-family: monospace; max-width: 16em; overflow-wrap: anywhere; }
svg.seqshift-case { display: block; margin: 0 auto 0.3em; }
.case { font-family: sans-serif; font-weight: bold; margin: 0.3em 0 0; }
.counts { color: #444; font-family: sans-serif; font-size: 0.85em; margin: 0.3em 0 0; }
tr { break-inside: avoid; }
tr.incomplete td { color: #a00; font-family: sans-serif; font-weight: bold; }
@media print { body { margin: 0; } }
</style>
</head>
<body>
<table>
<thead><tr><th>as-is</th><th>90</th><th>180</th><th>270</th></tr></thead>
<tbody>
)";
}

std::string_view End() {
  return "</tbody>\n</table>\n</body>\n</html>\n";
}

std::string CellStart(std::size_t line) {
  return line == 0 ? "<tr><td>" : "<td>";
}

std::string CellEnd(std::size_t line, const cube::MoveCounts* counts, std::string_view caseName) {
  std::string end;
  if (!caseName.empty()) {
    end += R"(<p class="case">)";
    cube::AppendMarkupText(end, caseName);
    end += "</p>";
  }
  if (counts != nullptr) {
    end += R"(<p class="counts">)";
    end += cube::MoveCountsText(*counts);
    end += "</p>";
  }
  end += "</td>";
  if (line == 3) end += "</tr>";
  return end;
}

std::string CutShortEnd(std::size_t cellsWritten, std::string_view why) {
  std::string end;
  if (cellsWritten > 0) {
    for (std::size_t cell = cellsWritten; cell < 4; ++cell) end += "<td></td>";
    end += "</tr>\n";
  }
  end += R"(<tr class="incomplete"><td colspan="4">This sheet is incomplete: )";
  cube::AppendMarkupText(end, why);
  end += "</td></tr>\n";
  end += End();
  return end;
}

}  // namespace sheet

}  // namespace seqshift
