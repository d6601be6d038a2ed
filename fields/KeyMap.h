#pragma once

class QKeyEvent;

namespace seqshift {

// Where a caret move goes.
enum class Motion {
  kNextCharacter,
  kPreviousCharacter,
  kNextWord,
  kPreviousWord,
  kLineStart,
  kLineEnd,
  kTextStart,
  kTextEnd,
  kNextLine,
  kPreviousLine,
  kNextPage,
  kPreviousPage,
};

// What a key press asks a text field to do.
enum class KeyCommand {
  kNone,  // not the field's: the key goes on to its parent
  kMove,
  kMoveSelecting,
  kSelectAll,
  kCopy,
  kCut,
  kPaste,
  kUndo,
  kRedo,
  kNewLine,
  kDeleteStartOfWord,
  kDeleteEndOfWord,
  kDeleteEndOfLine,
  kDeleteLine,
  kBackspace,
  kDelete,
  kType,
};

struct KeyMeaning {
  KeyCommand command = KeyCommand::kNone;
  Motion motion = Motion::kNextCharacter;
};

// What `event` means to a text field, by the platform's standard key
// bindings, as Qt's own fields read them. A line edit takes no moves between
// lines or pages nor whole-line deletions, and leaves Return to its window.
KeyMeaning MeaningOf(const QKeyEvent& event, bool multiLine);

}  // namespace seqshift
