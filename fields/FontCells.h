#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QStringView>

#include <vector>

namespace seqshift {

// How wide text is in one font, worked out without laying it out where that
// gives the same answer: printable ASCII in a font where those all have one
// advance, and characters that no shaping joins or moves (Latin-1, kana,
// CJK ideographs, Hangul syllables, full-width forms), whose advances are
// summed from a per-character table. Anything else is measured as shaped.
class FontCells {
 public:
  explicit FontCells(const QFont& font);

  const QFont& Font() const { return font_; }
  const QFontMetricsF& Metrics() const { return metrics_; }
  // The advance every printable ASCII character has, or 0 when they differ.
  qreal AsciiAdvance() const { return asciiAdvance_; }
  // The width of `text` drawn as one run.
  qreal WidthOf(QStringView text) const;

 private:
  QFont font_;
  QFontMetricsF metrics_;
  qreal asciiAdvance_ = 0;
  // Advances by UTF-16 unit, filled as characters are met; < 0 when unknown.
  mutable std::vector<float> advances_;
};

}  // namespace seqshift
