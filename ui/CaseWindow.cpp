#include "ui/CaseWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QSvgRenderer>
#include <QSvgWidget>

#include "cube/LineCases.h"

namespace seqshift {

namespace {

constexpr int kPictureSize = 120;
// The gap between the main window's frame and this one's.
constexpr int kGap = 8;

QString AngleName(std::size_t line) {
  switch (line) {
    case 0:
      return QCoreApplication::translate("CaseWindow", "as-is");
    case 1:
      return QStringLiteral("90");
    case 2:
      return QStringLiteral("180");
    default:
      return QStringLiteral("270");
  }
}

}  // namespace

CaseWindow::CaseWindow(QWidget* follows, std::function<void()> onClosed)
    : QWidget(follows, Qt::Tool), follows_(follows), onClosed_(std::move(onClosed)) {
  setWindowTitle(QCoreApplication::translate("CaseWindow", "Cases"));
  auto* layout = new QGridLayout(this);
  for (std::size_t line = 0; line < kLines; ++line) {
    const int column = static_cast<int>(line);
    pictures_[line] = new QSvgWidget(this);
    pictures_[line]->setFixedSize(kPictureSize, kPictureSize);
    pictures_[line]->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
    captions_[line] = new QLabel(this);
    captions_[line]->setTextFormat(Qt::PlainText);
    captions_[line]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    captions_[line]->setMaximumWidth(kPictureSize);
    layout->addWidget(pictures_[line], 0, column, Qt::AlignHCenter);
    layout->addWidget(captions_[line], 1, column);
  }
  problem_ = new QLabel(this);
  problem_->setWordWrap(true);
  problem_->hide();
  layout->addWidget(problem_, 2, 0, 1, static_cast<int>(kLines));
  follows_->installEventFilter(this);
  Follow();
}

void CaseWindow::ShowCase(std::size_t line, const std::string& svg, const cube::MoveCounts& counts,
                          const QString& name, const QString& caseName) {
  problem_->hide();
  QSvgWidget* picture = pictures_[line];
  picture->load(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
  picture->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
  const QString description =
      QCoreApplication::translate("CaseWindow", "Case after the inverse of: %1").arg(name);
  picture->setToolTip(description);
  picture->setAccessibleName(description);
  picture->show();
  // The name, then each of its turns on a row of its own: a caption is narrow.
  const QString named =
      caseName.isEmpty()
          ? QString()
          : QString(caseName).replace(QStringLiteral(", "), QStringLiteral("\n")) + u'\n';
  SetCaption(line, AngleName(line) + u'\n' + named +
                       QString::fromStdString(cube::MoveCountsText(counts, cube::CountRows::Two)));
}

void CaseWindow::SetCaption(std::size_t line, const QString& caption) {
  // Each row is cut to the picture's width, so no caption widens the window
  // (a count of twenty digits would); the whole caption is the tool tip.
  QLabel* label = captions_[line];
  const QFontMetrics metrics(label->font());
  QStringList rows = caption.split(u'\n');
  bool cut = false;
  for (QString& row : rows) {
    const QString shown = metrics.elidedText(row, Qt::ElideRight, kPictureSize);
    cut = cut || shown != row;
    row = shown;
  }
  label->setText(rows.join(u'\n'));
  label->setToolTip(cut ? caption : QString());
  label->setAccessibleDescription(caption);
}

void CaseWindow::ShowNoCase(std::size_t line, const QString& why) {
  problem_->hide();
  pictures_[line]->load(QByteArray());
  pictures_[line]->hide();
  SetCaption(line, AngleName(line) + u'\n' + why);
}

void CaseWindow::ShowNoCases(const QString& why) {
  for (std::size_t line = 0; line < kLines; ++line) {
    pictures_[line]->load(QByteArray());
    pictures_[line]->hide();
    SetCaption(line, AngleName(line));
  }
  problem_->setText(why);
  problem_->show();
}

bool CaseWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == follows_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    Follow();
  }
  return QWidget::eventFilter(watched, event);
}

void CaseWindow::Follow() {
  move(follows_->frameGeometry().topRight() + QPoint(kGap, 0));
  // Never wider than the screen it is on, whatever it shows.
  if (const QScreen* shown = screen()) setMaximumWidth(shown->availableGeometry().width());
}

void CaseWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted() && onClosed_) onClosed_();
}

}  // namespace seqshift
