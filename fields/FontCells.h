#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <QStringView>

#include <vector>

namespace seqshift {

// How wide text is in one font, and how high it stands, worked out without
// laying it out where that gives the same answer: printable ASCII in a font
// where those all have one advance, and characters that no shaping joins or
// moves (Latin-1, kana, CJK ideographs, Hangul syllables, full-width forms),
// whose advances and extents come from a per-character table. Anything else
// is measured as shaped.
class FontCells {
 public:
  // How far text reaches above and below its baseline: the highest ascent
  // and the deepest descent of the fonts that draw it, the field's own or
  // the fallback fonts Qt takes for characters it lacks. Zero for no text.
  struct Extent {
    qreal ascent = 0;
    qreal descent = 0;
    void Include(const Extent& other);
  };

  explicit FontCells(const QFont& font);

  const QFont& Font() const { return font_; }
  const QFontMetricsF& Metrics() const { return metrics_; }
  // The advance every printable ASCII character has, or 0 when they differ.
  qreal AsciiAdvance() const { return asciiAdvance_; }
  // The width of `text` drawn as one run.
  qreal WidthOf(QStringView text) const;
  // The extent of `text` drawn as one run.
  Extent ExtentOf(QStringView text) const;
  // The field's own font's extent.
  Extent FontExtent() const { return {metrics_.ascent(), metrics_.descent()}; }

 private:
  // The extent of `text` as Qt shapes it, from the fonts of its glyph runs.
  Extent ShapedExtent(const QString& text) const;

  QFont font_;
  QFontMetricsF metrics_;
  QRawFont raw_;
  qreal asciiAdvance_ = 0;
  // Advances by UTF-16 unit, filled as characters are met; < 0 when unknown.
  mutable std::vector<float> advances_;
  // Extents by UTF-16 unit, filled as characters are met; ascent < 0 when
  // unknown.
  mutable std::vector<Extent> extents_;
};

}  // namespace seqshift
