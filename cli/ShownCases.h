#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "cli/CaseCollection.h"
#include "cli/CaseShares.h"
#include "cube/CaseDiagram.h"

namespace seqshift {

// A case as a sheet or an export shows it: its cell, the name it goes by,
// how likely it is and its picture.
struct ShownCase {
  const CaseCollection::Cell& cell;
  std::size_t number;  // its place in the order, from 1
  std::string name;    // "PLL T", "Case 3 (no name)", "Not read as notation"
  std::string probability;
  std::string picture;  // an <svg> element; "" for texts not notation
  // Whether the case is one of the set asked for with no sequence given.
  bool missing = false;
};

// Hands each of `cases`' cells to `show` in order, with its name, its
// probability and its picture drawn in `style`, masked by the case's stage.
void ShowCases(CaseCollection& cases, CaseShares& shares, const cube::DiagramStyle& style,
               const std::function<void(const ShownCase&)>& show);

}  // namespace seqshift
