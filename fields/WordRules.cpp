/*
 * Finds word boundaries by scanning a single line with two character tests, separator and white
 * space. The selection functions go back with PreviousWordPosition to find a start, then look
 * forward from there for the end. The move functions index without clamping, so they need a
 * position from 0 to the line's length.
 */
#include "fields/WordRules.h"

#include <algorithm>
#include <string_view>

namespace seqshift {

namespace {

// The underscore is not in the list, so "foo_bar" counts as one word.
bool IsWordSeparator(QChar c) {
  constexpr std::u16string_view kSeparators = u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|";
  return kSeparators.find(c.unicode()) != std::u16string_view::npos;
}

}  // namespace

qsizetype NextWordPosition(QStringView line, qsizetype position) {
  const qsizetype length = line.size();
  if (position < length && IsWordSeparator(line[position])) {
    while (position < length && IsWordSeparator(line[position])) ++position;
  } else {
    while (position < length && !line[position].isSpace() && !IsWordSeparator(line[position])) {
      ++position;
    }
  }
  while (position < length && line[position].isSpace()) ++position;
  return position;
}

qsizetype PreviousWordPosition(QStringView line, qsizetype position) {
  while (position > 0 && line[position - 1].isSpace()) --position;
  if (position > 0 && IsWordSeparator(line[position - 1])) {
    while (position > 0 && IsWordSeparator(line[position - 1])) --position;
  } else {
    while (position > 0 && !line[position - 1].isSpace() && !IsWordSeparator(line[position - 1])) {
      --position;
    }
  }
  return position;
}

TextSpan WordUnderCursor(QStringView line, qsizetype position) {
  const qsizetype length = line.size();
  position = std::clamp<qsizetype>(position, 0, length);
  // To the word's start: from the next position back over a word, unless at
  // the line's end after white space or a separator.
  qsizetype start = position;
  if (position > 0) {
    const bool afterGap = line[position - 1].isSpace() || IsWordSeparator(line[position - 1]);
    if (position < length) {
      // One past the position, so that a word starting right here is found: in "ab cd", position 3
      // goes back from 4 to 3, while going back from 3 would cross the space to 0.
      start = PreviousWordPosition(line, position + 1);
    } else if (!afterGap) {
      start = PreviousWordPosition(line, position);
    }
  }
  // To its end: over a run of separators, or of other characters.
  qsizetype end = start;
  if (end < length && IsWordSeparator(line[end])) {
    while (end < length && IsWordSeparator(line[end])) ++end;
  } else {
    while (end < length && !line[end].isSpace() && !IsWordSeparator(line[end])) ++end;
  }
  return {start, end};
}

TextSpan LineEditWordAt(QStringView line, qsizetype position) {
  const qsizetype next = std::min(position + 1, line.size());
  const qsizetype start = PreviousWordPosition(line, next);
  // This end lies past the white space after the word; the loop trims it, but not to before the
  // position: in "ab  cd", position 0 gives [0, 2) and position 3 gives [0, 3).
  qsizetype end = NextWordPosition(line, start);
  while (end > position && end > start && line[end - 1].isSpace()) --end;
  return {start, end};
}

}  // namespace seqshift
