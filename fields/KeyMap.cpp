#include "fields/KeyMap.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>
#include <iterator>

namespace seqshift {

namespace {

struct MoveBinding {
  QKeySequence::StandardKey move;
  QKeySequence::StandardKey select;
  Motion motion;
  bool multiLineOnly;
};

constexpr MoveBinding kMoves[] = {
    {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Motion::kNextCharacter, false},
    {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Motion::kPreviousCharacter,
     false},
    {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, Motion::kNextWord, false},
    {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, Motion::kPreviousWord,
     false},
    {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Motion::kLineStart, false},
    {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Motion::kLineEnd, false},
    {QKeySequence::MoveToStartOfBlock, QKeySequence::SelectStartOfBlock, Motion::kLineStart, false},
    {QKeySequence::MoveToEndOfBlock, QKeySequence::SelectEndOfBlock, Motion::kLineEnd, false},
    {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Motion::kTextStart,
     true},
    {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, Motion::kTextEnd, true},
    {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Motion::kNextLine, true},
    {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Motion::kPreviousLine,
     true},
    {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, Motion::kNextPage, true},
    {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, Motion::kPreviousPage,
     true},
};

struct CommandBinding {
  QKeySequence::StandardKey key;
  KeyCommand command;
  bool multiLineOnly;
};

// In this order: Shift+Delete is Cut before it is Delete.
constexpr CommandBinding kCommands[] = {
    {QKeySequence::SelectAll, KeyCommand::kSelectAll, false},
    {QKeySequence::Copy, KeyCommand::kCopy, false},
    {QKeySequence::Cut, KeyCommand::kCut, false},
    {QKeySequence::Paste, KeyCommand::kPaste, false},
    {QKeySequence::Undo, KeyCommand::kUndo, false},
    {QKeySequence::Redo, KeyCommand::kRedo, false},
    {QKeySequence::InsertParagraphSeparator, KeyCommand::kNewLine, true},
    {QKeySequence::InsertLineSeparator, KeyCommand::kNewLine, true},
    {QKeySequence::DeleteStartOfWord, KeyCommand::kDeleteStartOfWord, false},
    {QKeySequence::DeleteEndOfWord, KeyCommand::kDeleteEndOfWord, false},
    {QKeySequence::DeleteEndOfLine, KeyCommand::kDeleteEndOfLine, false},
    {QKeySequence::DeleteCompleteLine, KeyCommand::kDeleteLine, true},
};

bool IsTypedText(const QString& text) {
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
    return c.isPrint() || c == u'\t' || c.isSurrogate();
  });
}

}  // namespace

KeyMeaning MeaningOf(const QKeyEvent& event, bool multiLine) {
  for (const MoveBinding& binding : kMoves) {
    if (binding.multiLineOnly && !multiLine) continue;
    if (event.matches(binding.select)) return {KeyCommand::kMoveSelecting, binding.motion};
    if (event.matches(binding.move)) return {KeyCommand::kMove, binding.motion};
  }
  for (const CommandBinding& binding : kCommands) {
    if (event.matches(binding.key)) {
      return {binding.multiLineOnly && !multiLine ? KeyCommand::kNone : binding.command};
    }
  }
  // Tab types a tab in a plain-text edit; Shift+Tab, and Tab in a line
  // edit, move the focus.
  const bool plainTab = !(event.modifiers() & ~Qt::KeypadModifier);
  if (event.key() == Qt::Key_Backtab || (event.key() == Qt::Key_Tab && !(multiLine && plainTab))) {
    return {};
  }
  if (event.key() == Qt::Key_Backspace && !(event.modifiers() & ~Qt::ShiftModifier)) {
    return {KeyCommand::kBackspace};
  }
  if (event.matches(QKeySequence::Delete)) return {KeyCommand::kDelete};
  if (!(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
      IsTypedText(event.text())) {
    return {KeyCommand::kType};
  }
  return {};
}

}  // namespace seqshift
