#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace seqshift {

// One change of a text: `removed` at `position` replaced by `inserted`.
struct TextEdit {
  qsizetype position = 0;
  QString removed;
  QString inserted;
};

// What made an edit, which decides whether it joins the one before it.
enum class EditKind {
  kOther,     // paste, drop, cut, an input method's replacement: a step alone
  kTyping,    // characters typed one after another
  kBackward,  // Backspace and the deletions before the caret
  kForward,   // Delete and the deletions after the caret
};

// The undo and redo history of a text field. As in Qt's text fields, a run of
// typing, or of deletions the same way, that carries on where the last edit
// of its kind ended is one step, so one undo takes it back whole.
class EditHistory {
 public:
  void Record(TextEdit edit, EditKind kind);
  // The next edit starts a step of its own, whatever it is.
  void Break() { last_ = EditKind::kOther; }
  void Clear();

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // The edit to take back, now redoable; none when there is none.
  std::optional<TextEdit> Undo();
  // The edit to make again, now undoable.
  std::optional<TextEdit> Redo();

 private:
  bool Joins(const TextEdit& edit, EditKind kind) const;

  std::vector<TextEdit> undo_;
  std::vector<TextEdit> redo_;
  EditKind last_ = EditKind::kOther;
};

}  // namespace seqshift
