#include "fields/EditHistory.h"

#include <utility>

namespace seqshift {

bool EditHistory::Joins(const TextEdit& edit, EditKind kind) const {
  if (kind == EditKind::kOther || kind != last_ || undo_.empty()) return false;
  const TextEdit& last = undo_.back();
  switch (kind) {
    case EditKind::kTyping:
      return edit.removed.isEmpty() && last.removed.isEmpty() &&
             last.position + last.inserted.size() == edit.position;
    case EditKind::kBackward:
      return edit.inserted.isEmpty() && last.inserted.isEmpty() &&
             edit.position + edit.removed.size() == last.position;
    case EditKind::kForward:
      return edit.inserted.isEmpty() && last.inserted.isEmpty() && edit.position == last.position;
    case EditKind::kOther:
      break;
  }
  return false;
}

void EditHistory::Record(TextEdit edit, EditKind kind) {
  for (const TextEdit& undone : redo_) characters_ -= SizeOf(undone);
  redo_.clear();
  characters_ += SizeOf(edit);
  if (Joins(edit, kind)) {
    TextEdit& last = undo_.back();
    if (kind == EditKind::kTyping) {
      last.inserted += edit.inserted;
    } else if (kind == EditKind::kBackward) {
      last.removed.prepend(edit.removed);
      last.position = edit.position;
    } else {
      last.removed += edit.removed;
    }
  } else {
    undo_.push_back(std::move(edit));
  }
  last_ = kind;
  while (characters_ > characterLimit_ && undo_.size() > 1) {
    characters_ -= SizeOf(undo_.front());
    undo_.pop_front();
  }
}

void EditHistory::Clear() {
  undo_.clear();
  redo_.clear();
  characters_ = 0;
  last_ = EditKind::kOther;
}

std::optional<TextEdit> EditHistory::Undo() {
  last_ = EditKind::kOther;
  if (undo_.empty()) return std::nullopt;
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  return redo_.back();
}

std::optional<TextEdit> EditHistory::Redo() {
  last_ = EditKind::kOther;
  if (redo_.empty()) return std::nullopt;
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  return undo_.back();
}

}  // namespace seqshift
