/*
 * Writes the HTML of a cases sheet in pieces that have to be joined in order: CasesStart,
 * CasesGridStart, one AppendCell for each case, then either CasesEnd or AppendCasesCutShortEnd.
 * Both endings begin by closing the grid, so it must be the one element still open inside the
 * body. Names, labels and sequences go through AppendMarkupText, while pictures and turns are
 * added as they are. Each cell also carries its facts as data attributes beside the visible text.
 */
#include "sheet/CasesMarkup.h"

#include "cube/MarkupText.h"
#include "sheet/Document.h"
#include "sheet/ShownCase.h"

namespace seqshift::sheet {

namespace {

// The class names have to match those written below and the class on the pictures' svg. Isolating
// labels and moves keeps right-to-left text in one from reordering its neighbours. In print, A4
// less its margins is 190mm wide; five columns with four 1mm gaps leave 37.2mm a cell, room for
// the 19mm picture. The minimum of 0 lets a column stay that narrow when its moves are long.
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

// The leading space lets calls follow a tag's name or each other directly. `name` is not escaped,
// so it has to be a plain literal.
void AppendAttribute(std::string& out, std::string_view name, std::string_view value) {
  out += ' ';
  out += name;
  out += "=\"";
  cube::AppendMarkupText(out, value);
  out += '"';
}

// A turn as cubers write it beside an algorithm: "(U2)".
void AppendTurn(std::string& out, std::string_view turn) {
  // The last "(" inside the raw string is the visible bracket before the turn. A space is left
  // after the span for what follows.
  out += R"(<span class="auf">()";
  out += turn;
  out += ")</span> ";
}

}  // namespace

void ShownCase::AppendCell(std::string& out) const {
  // The tag stays open until the ">" below, so that attributes can be added to it.
  out += missing ? R"(<div class="cell missing")" : R"(<div class="cell")";
  AppendAttribute(out, "data-case", name);
  if (cell.Notation()) AppendAttribute(out, "data-key", cell.Identity());
  if (!probability.empty()) AppendAttribute(out, "data-probability", probability);
  out += ">\n";
  if (!picture.empty()) {
    out += picture;
    out += '\n';
  }
  out += R"(<p class="name">)";
  cube::AppendMarkupText(out, name);
  if (!probability.empty()) {
    out += R"( <span class="probability">)";
    cube::AppendMarkupText(out, probability);
    out += "</span>";
  }
  out += "</p>\n";
  // A missing case has no list, so this branch closes the cell itself.
  if (missing) {
    out += "<p class=\"none\">no algorithm yet</p>\n</div>\n";
    return;
  }
  out += "<ol class=\"algs\">\n";
  for (const ShownAlgorithm& algorithm : algorithms) {
    const CaseCollection::Algorithm::Moves& moves = algorithm.moves;
    out += R"(<li class="alg")";
    AppendAttribute(out, "data-sequence", algorithm.Sequence());
    // An empty value here means no turn is needed; no attribute at all means the turns are not
    // known.
    if (algorithm.gathered.turns) {
      AppendAttribute(out, "data-before", moves.AllBefore());
      AppendAttribute(out, "data-after", moves.after);
    }
    // Where turns folded into the sequence's own moves, the moves shown.
    if (algorithm.folded) AppendAttribute(out, "data-moves", *algorithm.folded);
    out += '>';
    if (!algorithm.gathered.label.empty()) {
      out += R"(<span class="label">)";
      cube::AppendMarkupText(out, algorithm.gathered.label);
      out += "</span> ";
    }
    if (!algorithm.labelProblem.empty()) {
      out += R"(<span class="mislabel">)";
      cube::AppendMarkupText(out, algorithm.labelProblem);
      out += "</span> ";
    }
    // The rotation stands bare and the U turns in brackets: y', U and U2 around R U R' read as "y'
    // (U) R U R' (U2)".
    if (!moves.rotation.empty()) {
      out += moves.rotation;
      out += ' ';
    }
    if (!moves.before.empty()) AppendTurn(out, moves.before);
    // Turned() is asked for only past this test. The address is made from it while the reader sees
    // Shown(), so the two texts need not match.
    if (!algorithm.writable || !links) {
      out += R"(<span class="moves">)";
      cube::AppendMarkupText(out, algorithm.Shown());
      out += "</span>";
    } else {
      out += R"(<a class="moves" href=")";
      links->AppendForMarkup(out, algorithm.Turned());
      out += R"(">)";
      cube::AppendMarkupText(out, algorithm.Shown());
      out += "</a>";
    }
    if (!moves.after.empty()) {
      out += ' ';
      AppendTurn(out, moves.after);
      // Drops the space AppendTurn leaves, as nothing follows the last turn in the item.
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

// Closes the grid but no cell or list, so `out` must end after a whole cell, or the markup will
// not nest.
void AppendCasesCutShortEnd(std::string& out, std::string_view why) {
  out += "</div>\n<p class=\"incomplete\">This sheet is incomplete: ";
  cube::AppendMarkupText(out, why);
  out += "</p>\n</body>\n</html>\n";
}

}  // namespace seqshift::sheet
