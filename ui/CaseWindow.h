#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "cube/MoveCounts.h"

class QLabel;
class QMenu;
class QPushButton;
class QSvgWidget;

namespace seqshift {

// A small window beside the main one, which it follows, with a picture of
// the case each of the four listing lines solves, in the lines' order, each
// captioned with its angle and its move counts. Closing it while the window
// it follows is shown calls `onClosed`.
class CaseWindow : public QWidget {
 public:
  static constexpr std::size_t kLines = 4;

  CaseWindow(QWidget* follows, std::function<void()> onClosed);

  // Line `line`'s picture, as SVG text, the counts of its moves, and the
  // short name of the sequence it pictures, for its tool tip and screen
  // readers. `about`, when not empty, is said of the case in the caption,
  // a row a line; `caseName` names the case, and a saved picture after it.
  void ShowCase(std::size_t line, const std::string& svg, const cube::MoveCounts& counts,
                const QString& name, const QString& about = {}, const QString& caseName = {});
  // No picture for line `line`, and why, under its angle.
  void ShowNoCase(std::size_t line, const QString& why);
  // No pictures, and why: the text is not cube notation.
  void ShowNoCases(const QString& why);

  // What "Find algorithms…" does for line `line`, offered under each
  // picture and in its context menu while the line has a case.
  void SetFinder(std::function<void(std::size_t line)> find) { find_ = std::move(find); }
  QPushButton* FindButton(std::size_t line) const { return findButtons_[line]; }
  QSvgWidget* Picture(std::size_t line) const { return pictures_[line]; }
  QLabel* Caption(std::size_t line) const { return captions_[line]; }

  // A picture's context menu: "Copy image" (PNG and SVG on the clipboard),
  // "Save as PNG…", "Save as SVG…" and "Find algorithms…", disabled while
  // the line has no picture. The caller owns it.
  QMenu* CreatePictureMenu(std::size_t line);
  // Line `line`'s picture drawn three times its own size.
  QImage PictureImage(std::size_t line) const;
  void CopyPicture(std::size_t line) const;
  enum class ImageFormat { Png, Svg };
  // The file name "Save as…" suggests for line `line`'s picture: its case's
  // name, "PLL-T.png", or "case.png".
  QString SuggestedFileName(std::size_t line, ImageFormat format) const;
  // Saves line `line`'s picture to `path`; what went wrong, or "" when it
  // was saved whole.
  QString SavePicture(std::size_t line, const QString& path, ImageFormat format) const;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void Follow();
  void SetCaption(std::size_t line, const QString& caption);

  QWidget* follows_;
  std::function<void()> onClosed_;
  void SavePictureAs(std::size_t line, ImageFormat format);

  std::array<QSvgWidget*, kLines> pictures_{};
  std::array<QByteArray, kLines> svgs_;    // what each picture shows
  std::array<QString, kLines> caseNames_;  // the name of each picture's case
  std::array<QLabel*, kLines> captions_{};
  std::array<QPushButton*, kLines> findButtons_{};
  std::function<void(std::size_t)> find_;
  QLabel* problem_ = nullptr;
};

}  // namespace seqshift
