#include "fields/TextLayout.h"

#include <algorithm>

namespace seqshift {

namespace {

// A line edit shows these as spaces, as QLineEdit does.
bool ShownAsSpace(QChar c) {
  return (c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator ||
         c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter;
}

}  // namespace

TextLayout::TextLayout(const LinedText& text, const QFont& font, bool controlsAsSpaces)
    : text_(text), controlsAsSpaces_(controlsAsSpaces), cells_(std::make_unique<FontCells>(font)) {
  geometries_.resize(1);
  widths_.resize(1, -1);
}

void TextLayout::SetFont(const QFont& font) {
  cells_ = std::make_unique<FontCells>(font);
  widths_.clear();
}

void TextLayout::TextChanged(qsizetype firstChangedLine) {
  if (controlsAsSpaces_) {
    const QString& text = text_.Text();
    shown_.reset();
    if (std::any_of(text.begin(), text.end(), ShownAsSpace)) {
      QString shown = text;
      std::replace_if(shown.begin(), shown.end(), ShownAsSpace, QChar(u' '));
      shown_ = std::move(shown);
    }
  }
  // Lines before the changed one keep their widths.
  const auto lines = static_cast<std::size_t>(text_.LineCount());
  widths_.resize(static_cast<std::size_t>(firstChangedLine));
  widths_.resize(lines, -1);
  geometries_.clear();
  geometries_.resize(lines);
  widest_.reset();
}

QStringView TextLayout::ShownLine(qsizetype line) const {
  if (shown_) return *shown_;
  return text_.Line(line);
}

const LineGeometry& TextLayout::Geometry(qsizetype line) const {
  auto& geometry = geometries_[static_cast<std::size_t>(line)];
  if (!geometry) geometry = std::make_unique<LineGeometry>(*cells_, ShownLine(line));
  return *geometry;
}

qreal TextLayout::WidestLine() const {
  if (!widest_) {
    // Measured without keeping a geometry for every line: a text of many
    // lines would hold one for each.
    qreal widest = 0;
    for (qsizetype line = 0; line < text_.LineCount(); ++line) {
      qreal& width = widths_[static_cast<std::size_t>(line)];
      if (width < 0) width = LineGeometry(*cells_, ShownLine(line)).Width();
      widest = std::max(widest, width);
    }
    widest_ = widest;
  }
  return *widest_;
}

}  // namespace seqshift
