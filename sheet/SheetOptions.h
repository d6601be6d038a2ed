#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/notation/NotationMirror.h"
#include "calc/notation/NotationSimplify.h"
#include "cube/CaseDiagram.h"
#include "cube/Stage.h"

namespace seqshift::sheet {

// The default title of a sheet.
inline constexpr std::string_view kDefaultTitle = "Algorithm sheet";

// What a sheet's rows show of each listing: which of its lines (as-is, 90,
// 180, 270), each a column, and whether each leads with its inverse.
struct Columns {
  std::array<bool, 4> angles{true, true, true, true};
  bool inverse = true;
  // Each count ("HTM 18") kept whole, so a line of counts breaks only
  // between them.
  bool countsWhole = false;
  std::size_t Count() const;
  bool Shows(std::size_t line) const { return angles[line]; }
  bool IsFirst(std::size_t line) const;
  bool IsLast(std::size_t line) const;
};

// How a sheet lays out its sequences: a row each in the input's order;
// rows gathered under their cases; or a cuber's sheet, a cell a case.
enum class Layout { Lines, Grouped, Cases };

// What a sheet or an export is asked to be.
struct SheetOptions {
  std::string title{kDefaultTitle};
  Columns columns;
  Layout layout = Layout::Lines;
  // A set whose every case gets a cell, and no other case.
  std::optional<cube::Stage> set;
  // How the pictures draw each case; the stage tells cases apart.
  cube::DiagramStyle style;
  // Each algorithm's mirror is shown instead of it, and then, simplified.
  std::optional<notation::MirrorPlane> mirror;
  std::optional<notation::SimplifyMode> simplify;
};

}  // namespace seqshift::sheet
