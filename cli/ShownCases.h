#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "cli/CaseCollection.h"
#include "cli/CaseShares.h"
#include "cube/CaseDiagram.h"
#include "cube/PlayerLink.h"

namespace seqshift {

// A case as a sheet or an export shows it: its cell, the name it goes by,
// how likely it is and its picture.
struct ShownCase {
  const CaseCollection& cases;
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
  // Links that play the case's algorithms on it.
  std::optional<cube::PlayerLinks> links;
};

// One algorithm of a case as a sheet or an export shows it beside others.
struct ShownAlgorithm {
  // The moves to make around it, from the case as pictured.
  CaseCollection::Algorithm::Moves moves;
  // Whether its own moves can be written as every cubing tool reads them
  // (see cube::WrittenOutMoves): not for a text that is not notation or
  // one too long to write out.
  bool writable = false;
  // Whether its text is so written already; else its moves so written.
  bool asWritten = false;
  std::string writtenOut;
  // Its moves so written, `sequence` being its text; `writable` must hold.
  std::string_view Written(const std::string& sequence) const {
    return asWritten ? std::string_view(sequence) : std::string_view(writtenOut);
  }
  // With the moves around it: "y' (U') R U R' (U2)".
  cube::TurnedAlgorithm Turned(const std::string& sequence) const {
    return {moves.rotation, moves.before, Written(sequence), moves.after};
  }
};
ShownAlgorithm ShowAlgorithm(const CaseCollection::Algorithm& algorithm);

// The name an unnamed case goes by, the `number`th of them as they first
// came: "Case 2 (no name)".
std::string UnnamedCaseName(std::size_t number);

// Hands each of `cases`' cells to `show` in order, with its name, its
// probability and its picture drawn in `style`, masked by the case's stage.
void ShowCases(CaseCollection& cases, CaseShares& shares, const cube::DiagramStyle& style,
               const std::function<void(const ShownCase&)>& show);

}  // namespace seqshift
