#include "fields/LinedText.h"

#include <algorithm>

namespace seqshift {

qsizetype LinedText::LineOf(qsizetype position) const {
  const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), position);
  return static_cast<qsizetype>(after - lineStarts_.begin()) - 1;
}

qsizetype LinedText::LineEnd(qsizetype line) const {
  return line + 1 < LineCount() ? LineStart(line + 1) - 1 : text_.size();
}

QStringView LinedText::Line(qsizetype line) const {
  return QStringView(text_).sliced(LineStart(line), LineEnd(line) - LineStart(line));
}

qsizetype LinedText::Replace(qsizetype start, qsizetype end, const QString& text) {
  const qsizetype changedLine = LineOf(start);
  // A whole new text is shared, not copied: a listing refilled whole is
  // held once.
  if (start == 0 && end == text_.size()) {
    text_ = text;
  } else {
    text_.replace(start, end - start, text);
  }
  lineStarts_.resize(static_cast<std::size_t>(changedLine) + 1);
  if (!breaksLines_) return changedLine;
  for (qsizetype at = text_.indexOf(u'\n', lineStarts_.back()); at >= 0;
       at = text_.indexOf(u'\n', at + 1)) {
    lineStarts_.push_back(at + 1);
  }
  return changedLine;
}

// Most texts (every listing line) have no line break but "\n": one scan
// finds that.
QString LinedText::WithNewlines(QString text) {
  const bool onlyNewlines = std::none_of(text.begin(), text.end(), [](QChar c) {
    return c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
  });
  if (onlyNewlines) return text;
  // Pairs go first, or each would become two line breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return text;
}

}  // namespace seqshift
