#pragma once

#include <QBasicTimer>

class QObject;

namespace seqshift {

// The blinking of a text field's caret at the desktop's flash rate. The field
// forwards its timer events to Tick and repaints the caret when it returns
// true.
class CaretBlink {
 public:
  // Shows the caret and starts blinking it afresh while the field has the
  // focus; hides it otherwise.
  void Restart(QObject* field, bool focused);
  void Stop();
  // Toggles the caret if `timerId` is the blink's; false for any other timer.
  bool Tick(int timerId);
  bool Shown() const { return shown_; }

 private:
  QBasicTimer timer_;
  bool shown_ = false;
};

}  // namespace seqshift
