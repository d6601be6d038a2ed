#include "ui/CaseWindow.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSvgRenderer>
#include <QSvgWidget>

#include "calc/ListingLine.h"
#include "cube/LineCases.h"
#include "sheet/PictureStem.h"

#include <memory>

namespace seqshift {

namespace {

constexpr int kPictureSize = 120;
// The gap between the main window's frame and this one's.
constexpr int kGap = 8;

// The listing's own names of its lines, the as-is line's in the window's
// language.
QString AngleName(std::size_t line) {
  if (line == 0) return QCoreApplication::translate("CaseWindow", "as-is");
  return QString::fromLatin1(kAngleNames[line]);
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
    pictures_[line]->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pictures_[line], &QWidget::customContextMenuRequested, this,
            [this, line](const QPoint& at) {
              const std::unique_ptr<QMenu> menu(CreatePictureMenu(line));
              menu->exec(pictures_[line]->mapToGlobal(at));
            });
    captions_[line] = new QLabel(this);
    captions_[line]->setTextFormat(Qt::PlainText);
    captions_[line]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    captions_[line]->setMaximumWidth(kPictureSize);
    findButtons_[line] =
        new QPushButton(QCoreApplication::translate("CaseWindow", "Find algorithms\u2026"), this);
    findButtons_[line]->setMaximumWidth(kPictureSize);
    findButtons_[line]->setEnabled(false);
    connect(findButtons_[line], &QPushButton::clicked, this, [this, line] {
      if (find_) find_(line);
    });
    layout->addWidget(pictures_[line], 0, column, Qt::AlignHCenter);
    layout->addWidget(captions_[line], 1, column);
    layout->addWidget(findButtons_[line], 2, column, Qt::AlignHCenter);
  }
  problem_ = new QLabel(this);
  problem_->setWordWrap(true);
  problem_->hide();
  layout->addWidget(problem_, 3, 0, 1, static_cast<int>(kLines));
  follows_->installEventFilter(this);
  Follow();
}

void CaseWindow::ShowCase(std::size_t line, const std::string& svg, const cube::MoveCounts& counts,
                          const QString& name, const QString& about, const QString& caseName) {
  problem_->hide();
  QSvgWidget* picture = pictures_[line];
  svgs_[line] = QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
  picture->load(svgs_[line]);
  picture->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
  const QString description =
      QCoreApplication::translate("CaseWindow", "Case after the inverse of: %1").arg(name);
  picture->setToolTip(description);
  picture->setAccessibleName(description);
  picture->show();
  findButtons_[line]->setEnabled(true);
  findButtons_[line]->setAccessibleDescription(description);
  caseNames_[line] = caseName;
  SetCaption(line, AngleName(line) + u'\n' + (about.isEmpty() ? QString() : about + u'\n') +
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
  svgs_[line].clear();
  caseNames_[line].clear();
  pictures_[line]->load(QByteArray());
  pictures_[line]->hide();
  findButtons_[line]->setEnabled(false);
  SetCaption(line, AngleName(line) + u'\n' + why);
}

void CaseWindow::ShowNoCases(const QString& why) {
  for (std::size_t line = 0; line < kLines; ++line) {
    svgs_[line].clear();
    caseNames_[line].clear();
    pictures_[line]->load(QByteArray());
    pictures_[line]->hide();
    findButtons_[line]->setEnabled(false);
    SetCaption(line, AngleName(line));
  }
  problem_->setText(why);
  problem_->show();
}

QMenu* CaseWindow::CreatePictureMenu(std::size_t line) {
  auto* menu = new QMenu(this);
  const bool shown = !svgs_[line].isEmpty();
  QAction* copy = menu->addAction(QCoreApplication::translate("CaseWindow", "Copy image"),
                                  [this, line] { CopyPicture(line); });
  QAction* png = menu->addAction(QCoreApplication::translate("CaseWindow", "Save as PNG\u2026"),
                                 [this, line] { SavePictureAs(line, ImageFormat::Png); });
  QAction* svg = menu->addAction(QCoreApplication::translate("CaseWindow", "Save as SVG\u2026"),
                                 [this, line] { SavePictureAs(line, ImageFormat::Svg); });
  menu->addSeparator();
  QAction* find = menu->addAction(
      QCoreApplication::translate("CaseWindow", "Find algorithms\u2026"), [this, line] {
        if (find_) find_(line);
      });
  for (QAction* action : {copy, png, svg, find}) action->setEnabled(shown);
  return menu;
}

QImage CaseWindow::PictureImage(std::size_t line) const {
  constexpr int kScale = 3;
  QSvgRenderer renderer(svgs_[line]);
  QImage image(renderer.defaultSize() * kScale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

void CaseWindow::CopyPicture(std::size_t line) const {
  if (svgs_[line].isEmpty()) return;
  auto* image = new QMimeData;  // the clipboard's to keep
  image->setImageData(PictureImage(line));
  image->setData(QStringLiteral("image/svg+xml"), svgs_[line]);
  QGuiApplication::clipboard()->setMimeData(image);
}

QString CaseWindow::SuggestedFileName(std::size_t line, ImageFormat format) const {
  // Named as an export names its pictures.
  QString base = QString::fromStdString(sheet::PictureStem(caseNames_[line].toStdString()));
  if (base.isEmpty()) base = QStringLiteral("case");
  return base + (format == ImageFormat::Png ? QStringLiteral(".png") : QStringLiteral(".svg"));
}

QString CaseWindow::SavePicture(std::size_t line, const QString& path, ImageFormat format) const {
  if (svgs_[line].isEmpty()) return QCoreApplication::translate("CaseWindow", "no picture");
  if (format == ImageFormat::Png) {
    QImageWriter writer(path, "png");
    return writer.write(PictureImage(line)) ? QString() : writer.errorString();
  }
  // Written whole or not at all: an earlier file there is kept on a failure.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(svgs_[line]) != svgs_[line].size() ||
      !file.commit()) {
    return file.errorString();
  }
  return {};
}

void CaseWindow::SavePictureAs(std::size_t line, ImageFormat format) {
  const bool png = format == ImageFormat::Png;
  const QString path = QFileDialog::getSaveFileName(
      this,
      png ? QCoreApplication::translate("CaseWindow", "Save as PNG")
          : QCoreApplication::translate("CaseWindow", "Save as SVG"),
      SuggestedFileName(line, format),
      png ? QStringLiteral("PNG (*.png)") : QStringLiteral("SVG (*.svg)"));
  if (path.isEmpty()) return;
  const QString problem = SavePicture(line, path, format);
  if (!problem.isEmpty()) {
    QMessageBox::warning(
        this, QStringLiteral("Seqshift"),
        QCoreApplication::translate("CaseWindow", "Could not save %1: %2").arg(path, problem));
  }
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
  // Only the user closing this window while the main one is open switches
  // the cases off: closing the main window closes this one too, as the
  // application ends, and that is no choice of the user's.
  if (event->isAccepted() && onClosed_ && follows_->isVisible()) onClosed_();
}

}  // namespace seqshift
