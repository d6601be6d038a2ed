#pragma once

#include <QFont>

namespace seqshift::testing {

// The window's monospace font at a given pixel size: "Courier New", which
// fontconfig gives as Liberation Mono.
inline QFont MonospaceFont(int pixelSize) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace seqshift::testing
