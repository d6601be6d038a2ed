#pragma once

#include <cstddef>
#include <functional>
#include <optional>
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
  std::string name;    // "PLL T", "PLL skip", "Case 3 (no name)", "Not read as notation"
  std::string probability;
  std::string picture;  // an <svg> element; "" for texts not notation
  // Whether the case is one of the set asked for with no sequence given.
  bool missing = false;
  // The moves that make the case as pictured from solved, as every cubing
  // tool reads them: the pictured algorithm undone, led by its net rotation
  // so that the centres are home; "" for texts not notation.
  std::string setup;
};

// One algorithm of a case as a sheet or an export shows it beside others.
struct ShownAlgorithm {
  // The moves to make around it, from the case as pictured.
  CaseCollection::Algorithm::Moves moves;
  // The algorithm with those moves, as every cubing tool reads it (see
  // cube::WrittenOutMoves), the U turns in parentheses: "y' (U') R U R'
  // (U2)". None for a text that is not notation or one too long to write
  // out.
  std::optional<std::string> writtenOut;
  // A link that plays it on the case in a 3D player, or "" for none.
  std::string link;
};
ShownAlgorithm ShowAlgorithm(const ShownCase& shown, const CaseCollection::Algorithm& algorithm);

// The name an unnamed case goes by, the `number`th of them as they first
// came: "Case 2 (no name)".
std::string UnnamedCaseName(std::size_t number);

// Hands each of `cases`' cells to `show` in order, with its name, its
// probability and its picture drawn in `style`, masked by the case's stage.
void ShowCases(CaseCollection& cases, CaseShares& shares, const cube::DiagramStyle& style,
               const std::function<void(const ShownCase&)>& show);

}  // namespace seqshift
