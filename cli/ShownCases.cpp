#include "cli/ShownCases.h"

#include "cube/CaseState.h"
#include "cube/LineCases.h"

namespace seqshift {

void ShowCases(CaseCollection& cases, CaseShares& shares, const cube::DiagramStyle& style,
               const std::function<void(const ShownCase&)>& show) {
  std::size_t number = 0;
  for (const CaseCollection::Cell* cell : cases.InOrder()) {
    ShownCase shown{*cell, ++number, {}, {}, {}, cell->algorithms.empty()};
    if (!cell->notation) {
      shown.name = "Not read as notation";
      show(shown);
      continue;
    }
    shown.name = cell->named != nullptr ? cell->named->name
                                        : "Case " + std::to_string(number) + " (no name)";
    shown.probability = shares.Of(cell->stage, cell->key);
    cube::DiagramStyle masked = style;
    masked.stage = cell->stage;
    const std::string title =
        cube::ShortName(cell->named != nullptr ? cell->named->name : cell->picturedSequence);
    const std::string name = cube::ShortName(shown.name);
    cube::AppendCaseDiagramSvg(shown.picture, cube::CaseState::OfPermutation(cell->pictured), title,
                               masked, cube::CaseLabel{name, name});
    show(shown);
  }
}

}  // namespace seqshift
