#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace seqshift {

// A text of lines ended by "\n", with the start of every line indexed, so a
// field finds a line and its columns without scanning the text. A change
// indexes again only from the changed line on, so appending scans only what
// is appended. A text that does not break lines is one line, whatever it
// holds.
class LinedText {
 public:
  explicit LinedText(bool breaksLines = true) : breaksLines_(breaksLines) {}

  const QString& Text() const { return text_; }
  qsizetype Size() const { return text_.size(); }
  qsizetype LineCount() const { return static_cast<qsizetype>(lineStarts_.size()); }
  // The line that holds `position` (0 to Size()).
  qsizetype LineOf(qsizetype position) const;
  qsizetype LineStart(qsizetype line) const { return lineStarts_[static_cast<std::size_t>(line)]; }
  // Where the line ends, before its "\n".
  qsizetype LineEnd(qsizetype line) const;
  QStringView Line(qsizetype line) const;

  // Replaces [start, end) by `text`, whose line breaks must be "\n" already.
  // Returns the first line that changed: the lines before it keep their
  // starts and their contents.
  qsizetype Replace(qsizetype start, qsizetype end, const QString& text);

  // `text` with the line breaks of every platform made "\n".
  static QString WithNewlines(QString text);

 private:
  bool breaksLines_;
  QString text_;
  std::vector<qsizetype> lineStarts_{0};
};

}  // namespace seqshift
