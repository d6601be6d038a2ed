#pragma once

#include <QString>

#include <deque>
#include <optional>
#include <vector>

namespace seqshift {

// One change of a text: `removed` at `position` replaced by `inserted`, and
// the caret and anchor before it (the first edit's, in a run).
struct TextEdit {
  qsizetype position = 0;
  QString removed;
  QString inserted;
  qsizetype cursorBefore = 0;
  qsizetype anchorBefore = 0;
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
// of its kind ended is one step, so one undo takes it back whole. Any other
// edit (a paste over a selection, a drop) is one step that holds the text it
// removed and the text it inserted, whatever their length.
//
// Its memory is bounded: past `characterLimit` characters of removed and
// inserted text in all, the oldest steps are forgotten first, but the last
// one is always kept, so the latest edit can be undone.
class EditHistory {
 public:
  // 32 Mi characters, 64 MiB: a dozen steps that replace a whole text of a
  // million moves.
  static constexpr qsizetype kDefaultCharacterLimit = qsizetype{32} << 20;

  explicit EditHistory(qsizetype characterLimit = kDefaultCharacterLimit)
      : characterLimit_(characterLimit) {}

  void Record(TextEdit edit, EditKind kind);
  // The next edit starts a step of its own, whatever it is.
  void Break() { last_ = EditKind::kOther; }
  void Clear();

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  qsizetype UndoSteps() const { return static_cast<qsizetype>(undo_.size()); }
  // The characters the history holds, removed and inserted, undo and redo.
  qsizetype Characters() const { return characters_; }
  // The edit to take back, now redoable; none when there is none.
  std::optional<TextEdit> Undo();
  // The edit to make again, now undoable.
  std::optional<TextEdit> Redo();

 private:
  bool Joins(const TextEdit& edit, EditKind kind) const;
  static qsizetype SizeOf(const TextEdit& edit) {
    return edit.removed.size() + edit.inserted.size();
  }

  qsizetype characterLimit_;
  qsizetype characters_ = 0;
  std::deque<TextEdit> undo_;
  std::vector<TextEdit> redo_;
  EditKind last_ = EditKind::kOther;
};

}  // namespace seqshift
