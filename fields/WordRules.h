#pragma once

#include <QStringView>

namespace seqshift {

// Where the word moves and word selections of Qt's own text fields stop in
// one line of text. A word is a run of word separators (punctuation such as
// ' ( , :) or a run of other characters that are not white space.

// A run of characters [start, end) of a line.
struct TextSpan {
  qsizetype start = 0;
  qsizetype end = 0;
};

// Where Ctrl+Right and Ctrl+Left stop: over a word and the white space after
// it; going back, over the white space first.
qsizetype NextWordPosition(QStringView line, qsizetype position);
qsizetype PreviousWordPosition(QStringView line, qsizetype position);

// What a double click at the caret position `position` selects: in a
// multi-line field the word (or run of separators) the position touches, the
// one before it at a word's end; in a line edit the word from the one that
// starts at or before the position, without the white space after it.
TextSpan WordUnderCursor(QStringView line, qsizetype position);
TextSpan LineEditWordAt(QStringView line, qsizetype position);

}  // namespace seqshift
