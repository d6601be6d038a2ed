// seqshift-png.so: the command line's one use of Qt, drawing an exported
// picture as PNG with Qt SVG. It is a module of its own, loaded only when a
// PNG is asked for, so no other run of the command line loads Qt.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <cstddef>

#include "cli/PngModule.h"

extern "C" __attribute__((visibility("default"))) int seqshift_png_of_svg(
    const char* svg, std::size_t svgSize, int width, SeqshiftPngSink put, void* context) {
  QSvgRenderer renderer(QByteArray(svg, static_cast<qsizetype>(svgSize)));
  if (!renderer.isValid()) return kSeqshiftPngUnreadable;
  const QRectF box = renderer.viewBoxF();
  const int height = static_cast<int>(std::lround(width * box.height() / box.width()));
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return kSeqshiftPngNotMade;
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return kSeqshiftPngNotMade;
  put(context, png.constData(), static_cast<std::size_t>(png.size()));
  return kSeqshiftPngDrawn;
}
