/*
 * A near press or the timer's first tick, whichever comes first, ends the wait that a double click
 * starts; a press too far away leaves it running.
 */
#include "fields/TripleClick.h"

#include <QApplication>

namespace seqshift {

void TripleClick::DoubleClicked(QObject* field, QPoint point) {
  point_ = point;
  wait_.start(QApplication::doubleClickInterval(), field);
}

bool TripleClick::IsThirdClick(QPoint point) {
  if (!wait_.isActive() ||
      (point - point_).manhattanLength() >= QApplication::startDragDistance()) {
    return false;
  }
  wait_.stop();
  return true;
}

bool TripleClick::Tick(int timerId) {
  if (timerId != wait_.timerId()) return false;
  wait_.stop();
  return true;
}

}  // namespace seqshift
