#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cube/CaseDiagram.h"
#include "cube/CaseShares.h"
#include "cube/MoveCounts.h"
#include "cube/PlayerLink.h"
#include "sheet/CaseCollection.h"

namespace seqshift::sheet {

// One algorithm of a case as a sheet or an export shows it.
struct ShownAlgorithm {
  const CaseCollection::Algorithm& gathered;
  // Its first listing line's text, when that is not the text as read (a
  // mirror).
  std::optional<std::string> mirrored{};
  // The moves to make around it, from the case as pictured, as the
  // export's data give them beside its text.
  CaseCollection::Algorithm::Moves around{};
  // What a sheet shows and a trainer plays: the moves around it that stay
  // apart, and where some merged with its own first or last moves, the
  // moves so made ("(U') U R" is "R": see notation::Folded).
  CaseCollection::Algorithm::Moves moves{};
  std::optional<std::string> folded{};
  // What is wrong with its label, when it names another case; else "".
  std::string labelProblem{};
  // Whether its own moves can be written as every cubing tool reads them
  // (see cube::WrittenOutMoves): not for a text that is not notation or
  // one too long to write out.
  bool writable = false;
  // Whether the moves shown are so written already; else they so written.
  bool asWritten = false;
  std::string writtenOut{};
  // For an export: its length, none for a text that is not notation; and,
  // where it can be written out, its moves so written with the turns
  // around it ("(U') R U R' (U2)") and a link that plays them.
  std::optional<cube::MoveCounts> counts{};
  std::optional<std::string> turnedText{};
  std::string player{};

  std::string_view Sequence() const {
    return mirrored ? std::string_view(*mirrored) : std::string_view(gathered.text);
  }
  // The moves shown between the moves around it.
  std::string_view Shown() const { return folded ? std::string_view(*folded) : Sequence(); }
  // Those moves as every cubing tool reads them; `writable` must hold.
  std::string_view Written() const { return asWritten ? Shown() : std::string_view(writtenOut); }
  // With the moves around it: "y' (U') R U R' (U2)".
  cube::TurnedAlgorithm Turned() const {
    return {moves.rotation, moves.before, Written(), moves.after};
  }
};

// A case as a sheet or an export shows it: its cell, the name it goes by,
// how likely it is, its picture and its algorithms. It writes itself: its
// cell on a cuber's sheet and its part of the export's data.
struct ShownCase {
  const CaseCollection::Cell& cell;
  std::size_t number;  // its place in the order, from 1
  std::string name{};  // see CaseCollection::Cell::Name
  std::string probability{};
  std::string picture{};  // an <svg> element; "" for texts not notation
  // Whether the case is one of the set asked for with no sequence given.
  bool missing = false;
  // The heading of the section its first algorithm stood in, or "".
  std::string_view subset{};
  // The moves that make the case as pictured from solved, as every cubing
  // tool reads them: the pictured algorithm undone, led by its net rotation
  // so that the centres are home; "" for texts not notation.
  std::string setup{};
  // Links that play the case's algorithms on it.
  std::optional<cube::PlayerLinks> links{};
  std::vector<ShownAlgorithm> algorithms{};
  // For an export: the pictured case's stickers, a face letter (URFDLB)
  // each in the facelets' order, '-' where its stage hides one; and the
  // file its picture is written to.
  std::string facelets{};
  std::string pictureFile{};

  // Its cell on a cuber's sheet.
  void AppendCell(std::string& markup) const;
  // Its object in cases.json, `indent` spaces in, and its rows in
  // cases.csv: one an algorithm, or one marked missing.
  void AppendJson(std::string& json, std::size_t indent) const;
  void AppendCsvRows(std::string& csv) const;
};

// What ShowCases makes of each case: what a sheet shows, or all an export
// says as well.
enum class Detail { Sheet, Export };

// Hands each of `cases`' cells to `show` in order, shown with its picture
// drawn in `style`, masked by the case's stage; `show` may finish it (an
// export names its picture's file).
void ForEachShownCase(CaseCollection& cases, cube::CaseShares& shares,
                      const cube::DiagramStyle& style, Detail detail,
                      const std::function<void(ShownCase&)>& show);

}  // namespace seqshift::sheet
