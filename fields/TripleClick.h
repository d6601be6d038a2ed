#pragma once

#include <QBasicTimer>
#include <QPoint>

class QObject;

namespace seqshift {

// A third press soon after a double click and near it, as Qt's own fields
// count a triple click: within the double-click interval, closer than the
// distance that starts a drag. The field forwards its timer events to Tick.
class TripleClick {
 public:
  void DoubleClicked(QObject* field, QPoint point);
  // Whether a press at `point` is the third click; if so, it is used up.
  bool IsThirdClick(QPoint point);
  // True, and the wait over, if `timerId` is the wait's.
  bool Tick(int timerId);

 private:
  QBasicTimer wait_;
  QPoint point_;
};

}  // namespace seqshift
