#include "fields/FontCells.h"

#include <QGlyphRun>
#include <QString>
#include <QTextLayout>

#include <algorithm>

namespace seqshift {

namespace {

qreal UniformAsciiAdvance(const QFontMetricsF& metrics) {
  const qreal advance = metrics.horizontalAdvance(QLatin1Char(' '));
  for (char16_t c = 0x21; c < 0x7f; ++c) {
    if (metrics.horizontalAdvance(QChar(c)) != advance) return 0;
  }
  return advance;
}

// Characters drawn alone, whatever stands next to them.
bool StandsAlone(char16_t unit) {
  return (unit >= 0x20 && unit < 0x7f) || (unit >= 0xa0 && unit < 0x300) ||
         (unit >= 0x3000 && unit < 0x3099) || (unit >= 0x309b && unit < 0x3100) ||
         (unit >= 0x3400 && unit < 0x4dc0) || (unit >= 0x4e00 && unit < 0xa000) ||
         (unit >= 0xac00 && unit < 0xd7a4) || (unit >= 0xff01 && unit < 0xffdd);
}

}  // namespace

void FontCells::Extent::Include(const Extent& other) {
  ascent = std::max(ascent, other.ascent);
  descent = std::max(descent, other.descent);
}

FontCells::FontCells(const QFont& font)
    : font_(font),
      metrics_(font),
      raw_(QRawFont::fromFont(font)),
      asciiAdvance_(UniformAsciiAdvance(metrics_)) {}

FontCells::Extent FontCells::ShapedExtent(const QString& text) const {
  QTextLayout layout(text, font_);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  Extent extent;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont font = run.rawFont();
    extent.Include({font.ascent(), font.descent()});
  }
  return extent;
}

FontCells::Extent FontCells::ExtentOf(QStringView text) const {
  if (text.isEmpty()) return {};
  if (!std::all_of(text.begin(), text.end(), [](QChar c) { return StandsAlone(c.unicode()); })) {
    return ShapedExtent(text.toString());
  }
  if (extents_.empty()) extents_.assign(0x10000, Extent{-1, 0});
  Extent extent;
  for (const QChar c : text) {
    Extent& known = extents_[c.unicode()];
    if (known.ascent < 0) {
      // The field's font draws what it holds; a fallback font the rest.
      known = raw_.supportsCharacter(c) ? FontExtent() : ShapedExtent(QString(c));
    }
    extent.Include(known);
  }
  return extent;
}

qreal FontCells::WidthOf(QStringView text) const {
  if (!std::all_of(text.begin(), text.end(), [](QChar c) { return StandsAlone(c.unicode()); })) {
    return metrics_.horizontalAdvance(text.toString());
  }
  if (advances_.empty()) advances_.assign(0x10000, -1);
  qreal width = 0;
  for (const QChar c : text) {
    float& advance = advances_[c.unicode()];
    if (advance < 0) advance = static_cast<float>(metrics_.horizontalAdvance(c));
    width += advance;
  }
  return width;
}

}  // namespace seqshift
