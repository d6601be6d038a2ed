#include "fields/CaretBlink.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace seqshift {

void CaretBlink::Restart(QObject* field, bool focused) {
  shown_ = focused;
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  if (focused && flash > 0) {
    timer_.start(flash / 2, field);
  } else {
    timer_.stop();
  }
}

void CaretBlink::Stop() {
  timer_.stop();
  shown_ = false;
}

bool CaretBlink::Tick(int timerId) {
  if (timerId != timer_.timerId()) return false;
  shown_ = !shown_;
  return true;
}

}  // namespace seqshift
