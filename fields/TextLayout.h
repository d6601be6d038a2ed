#pragma once

#include <QFont>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "fields/FontCells.h"
#include "fields/LineGeometry.h"
#include "fields/LinedText.h"

namespace seqshift {

// Where a field's characters sit: each line's geometry, made when it is
// first asked for and kept until the text or the font changes, and each
// line's width, kept for the lines a change leaves alone, so that a change
// at the end of a long text measures only what it changed.
class TextLayout {
 public:
  // A line edit's layout shows control characters as spaces.
  TextLayout(const LinedText& text, const QFont& font, bool controlsAsSpaces);

  void SetFont(const QFont& font);
  const FontCells& Cells() const { return *cells_; }
  // The text changed from line `firstChangedLine` on.
  void TextChanged(qsizetype firstChangedLine);

  // A line as it is drawn.
  QStringView ShownLine(qsizetype line) const;
  const LineGeometry& Geometry(qsizetype line) const;
  qreal WidestLine() const;

 private:
  const LinedText& text_;
  const bool controlsAsSpaces_;
  // A line edit's text with its control characters as spaces, while it has
  // any.
  std::optional<QString> shown_;
  std::unique_ptr<FontCells> cells_;
  mutable std::vector<std::unique_ptr<LineGeometry>> geometries_;
  // Each line's width; < 0 while not measured.
  mutable std::vector<qreal> widths_;
  mutable std::optional<qreal> widest_;
};

}  // namespace seqshift
