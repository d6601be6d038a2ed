#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <memory>
#include <utility>
#include <vector>

#include "regexp/VBScript_RegExp_55_TLB.h"
#include "tests/support/ScriptedEngine.h"
#include "ui/AlgorithmFinder.h"
#include "ui/Application.h"
#include "ui/CaseWindow.h"
#include "ui/Unit1.h"

using seqshift::EngineCreation;
using seqshift::TApplication;
using seqshift::TForm1;
using seqshift::testing::ScriptedEngine;

namespace {

const QString kInitialListing = QStringLiteral(
    "<i>(F R' F' R U R2' B' R' B U' R')</i><br>R U B' R B R2 U' R' F R F'\n"
    "<i>(L F' L' F U F2' R' F' R U' F')</i><br>F U R' F R F2 U' F' L F L'\n"
    "<i>(B L' B' L U L2' F' L' F U' L')</i><br>L U F' L F L2 U' L' B L B'\n"
    "<i>(R B' R' B U B2' L' B' L U' B')</i><br>B U L' B L B2 U' B' R B R'\n");

struct ErrorBox {
  QString title;
  QString text;
};

}  // namespace

class Form1Test : public QObject {
  Q_OBJECT

 private:
  std::vector<ErrorBox> boxes_;
  QTemporaryDir settingsDir_;
  std::shared_ptr<ScriptedEngine> engine_;
  bool engineAvailable_ = true;

  // A form whose engine is a ScriptedEngine, made available or not by the test.
  std::unique_ptr<TForm1> MakeForm() {
    engine_ = std::make_shared<ScriptedEngine>();
    return std::make_unique<TForm1>([this] {
      return engineAvailable_ ? EngineCreation{seqshift::S_OK, engine_}
                              : EngineCreation{seqshift::REGDB_E_CLASSNOTREG, nullptr};
    });
  }
  int ListingRuns() const { return engine_->ExecuteCalls() / 4; }

 private slots:
  // The window's remembered choices go to a place of the test's own.
  void initTestCase() {
    QVERIFY(settingsDir_.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("seqshift-test"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    qputenv("XDG_CONFIG_HOME", settingsDir_.path().toLocal8Bit());
  }

  void init() {
    QSettings().clear();
    boxes_.clear();
    engineAvailable_ = true;
    seqshift::Application.SetTitle(QStringLiteral("Seqshift"));
    seqshift::Application.SetErrorBoxPresenter([this](const QString& title, const QString& text) {
      boxes_.push_back({title, text});
    });
  }

  void createsTheWindowFromItsLayout() {
    const auto form = MakeForm();
    QCOMPARE(form->windowTitle(),
             QStringLiteral("F面変更による手順ずらし計算機(括弧内はその反転手順)"));
    QCOMPARE(form->Edit1->text(), QStringLiteral("R U B' R B R2 U' R' F R F'"));
    QCOMPARE(form->Label1->text(), QStringLiteral("Current Sequence"));
    QCOMPARE(form->Label2->text(), QStringLiteral("Converted Sequence (asis/90/180/270)"));
    QCOMPARE(form->Edit1->geometry(), QRect(8, 24, 265, 23));
    QCOMPARE(form->Memo1->geometry(), QRect(8, 72, 265, 109));
    QCOMPARE(form->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(form->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The output field takes typing, as an editable field does.
    const QString listing = form->Memo1->toPlainText();
    QTest::keyClicks(form->Memo1, QStringLiteral("xy"));
    QCOMPARE(form->Memo1->toPlainText().size(), listing.size() + 2);
    QCOMPARE(form->Edit1->font().pixelSize(), 12);
    QCOMPARE(form->Edit1->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(form->Label1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form->Edit1->nextInFocusChain(), form->Memo1);
  }

  // A screen reader announces each field by its caption.
  void fieldsAreNamedByTheirCaptions() {
    const auto form = MakeForm();
    form->show();
    const std::pair<QWidget*, QString> fields[] = {
        {form->Edit1, QStringLiteral("Current Sequence")},
        {form->Memo1, QStringLiteral("Converted Sequence (asis/90/180/270)")},
    };
    for (const auto& [field, caption] : fields) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
      QVERIFY(accessible != nullptr);
      QCOMPARE(accessible->text(QAccessible::Name), caption);
    }
    QCOMPARE(form->Label1->buddy(), form->Edit1);
    QCOMPARE(form->Label2->buddy(), form->Memo1);
  }

  void fullNotationIsAnActionOfTheInputsContextMenu() {
    const auto form = MakeForm();
    const std::unique_ptr<QMenu> menu(form->CreateEdit1ContextMenu());
    QVERIFY(menu->actions().contains(form->FullNotationAction));
    QCOMPARE(form->FullNotationAction->text(), QStringLiteral("Full cube notation"));
    QVERIFY(form->FullNotationAction->isCheckable());
    QVERIFY(!form->FullNotationAction->isChecked());

    form->Edit1->setText(QStringLiteral("x R"));
    QCOMPARE(form->Memo1->toPlainText().section(u'\n', 1, 1), QStringLiteral("<i>(F')</i><br>x F"));
    // Switching it on lists again, the rotation now turned with the cube.
    form->FullNotationAction->setChecked(true);
    QCOMPARE(form->Memo1->toPlainText().section(u'\n', 1, 1),
             QStringLiteral("<i>(F' z')</i><br>z F"));
    QCOMPARE(form->Edit1->toolTip(), QString());

    // Half typed: listed the plain way, the reason in the tool tip, no box,
    // in the command line's words.
    form->Edit1->setText(QStringLiteral("[R,"));
    QCOMPARE(form->Memo1->toPlainText().section(u'\n', 1, 1),
             QStringLiteral("<i>(F,')</i><br>[F,"));
    QCOMPARE(form->Edit1->toolTip(),
             QStringLiteral("column 4: expected ']' to close the bracket opened at column 1; "
                            "listed as plain text"));
    QVERIFY(boxes_.empty());

    form->FullNotationAction->setChecked(false);
    QCOMPARE(form->Edit1->toolTip(), QString());
    form->Edit1->setText(QStringLiteral("x R"));
    QCOMPARE(form->Memo1->toPlainText().section(u'\n', 1, 1), QStringLiteral("<i>(F')</i><br>x F"));
  }

  void simplifyIsAnActionOfTheInputsContextMenu() {
    const auto form = MakeForm();
    const std::unique_ptr<QMenu> menu(form->CreateEdit1ContextMenu());
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.indexOf(form->SimplifyAction), actions.indexOf(form->FullNotationAction) + 1);
    QCOMPARE(form->SimplifyAction->text(), QStringLiteral("Simplify"));
    QVERIFY(form->SimplifyAction->isCheckable());
    QVERIFY(!form->SimplifyAction->isChecked());

    form->Edit1->setText(QStringLiteral("R L R U U'"));
    QCOMPARE(form->Memo1->toPlainText().section(u'\n', 0, 0),
             QStringLiteral("<i>(U U' R' L' R')</i><br>R L R U U'"));
    // Switched on, the four lines are the line simplified.
    form->SimplifyAction->setChecked(true);
    QCOMPARE(form->Memo1->toPlainText(),
             QStringLiteral("<i>(L' R2')</i><br>R2 L\n<i>(B' F2')</i><br>F2 B\n"
                            "<i>(R' L2')</i><br>L2 R\n<i>(F' B2')</i><br>B2 F\n"));
    // With the cases shown, each picture is the same case, and its caption
    // says what simplifying saved.
    form->ShowCasesAction->setChecked(true);
    QVERIFY(form->Cases()->Caption(0)->text().contains(QStringLiteral("\nSaved 3 HTM\n")));
    form->Edit1->setText(QStringLiteral("U' d"));
    QVERIFY(form->Cases()->Caption(0)->text().contains(QStringLiteral("\nSaved 2 HTM\n")));
    form->Edit1->setText(QStringLiteral("R x x"));
    QVERIFY(form->Cases()->Caption(0)->text().contains(QStringLiteral("\nSaved 1 ETM\n")));
    form->Edit1->setText(QStringLiteral("R U"));
    QVERIFY(!form->Cases()->Caption(0)->text().contains(QStringLiteral("Saved")));
    form->SimplifyAction->setChecked(false);
    form->ShowCasesAction->setChecked(false);
    QCOMPARE(form->Memo1->toPlainText().section(u'\n', 0, 0),
             QStringLiteral("<i>(U' R')</i><br>R U"));
  }

  void mirrorsAreActionsOfTheInputsContextMenuOneAtATime() {
    const auto form = MakeForm();
    const std::unique_ptr<QMenu> menu(form->CreateEdit1ContextMenu());
    // A "Mirror" submenu of three choices, one always on: none at first.
    QVERIFY(menu->actions().contains(form->MirrorMenu->menuAction()));
    QCOMPARE(form->MirrorMenu->title(), QStringLiteral("Mirror"));
    QCOMPARE(form->MirrorMenu->actions(),
             (QList<QAction*>{form->NoMirrorAction, form->MirrorMAction, form->MirrorSAction}));
    QCOMPARE(form->NoMirrorAction->text(), QStringLiteral("No mirror"));
    QCOMPARE(form->MirrorMAction->text(), QStringLiteral("Mirror across M"));
    QVERIFY(form->NoMirrorAction->isChecked());
    QVERIFY(!form->MirrorMAction->isChecked() && !form->MirrorSAction->isChecked());

    form->Edit1->setText(QStringLiteral("R U R' U'"));
    form->MirrorMAction->setChecked(true);
    QCOMPARE(form->Memo1->toPlainText().section(u'\n', 0, 0),
             QStringLiteral("<i>(U' L' U L)</i><br>L' U' L U"));
    QVERIFY(!form->NoMirrorAction->isChecked());
    form->MirrorSAction->setChecked(true);  // takes the place of the other
    QVERIFY(!form->MirrorMAction->isChecked());
    QCOMPARE(form->Memo1->toPlainText().section(u'\n', 0, 0),
             QStringLiteral("<i>(U' R' U R)</i><br>R' U' R U"));
    form->MirrorSAction->setChecked(false);
    QVERIFY(form->NoMirrorAction->isChecked());
    QCOMPARE(form->Memo1->toPlainText().section(u'\n', 0, 0),
             QStringLiteral("<i>(U R U' R')</i><br>R U R' U'"));
    form->MirrorMAction->setChecked(true);
    form->NoMirrorAction->trigger();  // the user's choice of none
    QVERIFY(!form->MirrorMAction->isChecked());
    form->NoMirrorAction->trigger();  // chosen again, it stays the choice
    QVERIFY(form->NoMirrorAction->isChecked());
    QCOMPARE(form->Memo1->toPlainText().section(u'\n', 0, 0),
             QStringLiteral("<i>(U R U' R')</i><br>R U R' U'"));
  }

  void showCasesDrawsEachLinesCaseBesideTheWindow() {
    const auto form = MakeForm();
    const std::unique_ptr<QMenu> menu(form->CreateEdit1ContextMenu());
    QVERIFY(menu->actions().contains(form->ShowCasesAction));
    QCOMPARE(form->ShowCasesAction->text(), QStringLiteral("Show cases"));
    QVERIFY(!form->ShowCasesAction->isChecked());
    form->ShowAtStart();
    QVERIFY(!form->Cases()->isVisible());

    form->Edit1->setText(QStringLiteral("R U R' U R U2 R'"));
    const QString listing = form->Memo1->toPlainText();
    form->ShowCasesAction->setChecked(true);
    QVERIFY(form->Cases()->isVisible());
    QCOMPARE(form->Memo1->toPlainText(), listing);  // the listing stays as it was
    const QStringList angles{QStringLiteral("as-is"), QStringLiteral("90"), QStringLiteral("180"),
                             QStringLiteral("270")};
    QList<QImage> first;
    for (std::size_t line = 0; line < 4; ++line) {
      QVERIFY(form->Cases()->Picture(line)->renderer()->isValid());
      // A Sune from every side is OLL 27, after the U turn that lines it up.
      const QStringList rows = form->Cases()->Caption(line)->text().split(u'\n');
      QCOMPARE(rows.first(), angles[static_cast<qsizetype>(line)]);
      const QString said[] = {QStringLiteral("OLL 27"), QStringLiteral("(U') OLL 27"),
                              QStringLiteral("(U2) OLL 27"), QStringLiteral("(U) OLL 27")};
      QCOMPARE(rows[1], said[line]);
      QCOMPARE(rows.sliced(rows.size() - 2).join(u'\n'),
               QStringLiteral("HTM 7 \u00B7 STM 7\nQTM 8 \u00B7 ETM 7"));
      first.push_back(form->Cases()->Picture(line)->grab().toImage());
    }
    QVERIFY(form->Cases()->Picture(1)->toolTip().startsWith(
        QStringLiteral("Case after the inverse of: F U F'")));
    // The next keystroke redraws them: an H permutation after a Sune.
    form->Edit1->setText(QStringLiteral("M2 U M2 U2 M2 U M2"));
    for (std::size_t line = 0; line < 4; ++line) {
      QVERIFY(form->Cases()->Caption(line)->text().contains(QStringLiteral("HTM 11")));
      QVERIFY(form->Cases()->Picture(line)->grab().toImage() !=
              first[static_cast<qsizetype>(line)]);
    }
    // A built-in case is named, with the turns the line makes around it as
    // cubers write them, and the U turn its arrows leave for after them; a
    // saved picture is named after its case.
    form->Edit1->setText(QStringLiteral("U R U R' U' R' F R2 U' R' U' R U R' F' U2"));
    QCOMPARE(form->Cases()->Caption(0)->text(),
             QStringLiteral("as-is\n(U) PLL T (U2)\nthen U'\nHTM 16 \u00B7 STM 16\n"
                            "QTM 18 \u00B7 ETM 16"));
    QVERIFY(form->Cases()->Caption(2)->text().contains(QStringLiteral(" PLL T")));
    QCOMPARE(form->Cases()->SuggestedFileName(0, seqshift::CaseWindow::ImageFormat::Png),
             QStringLiteral("PLL-T.png"));
    form->Edit1->setText(QStringLiteral("R U R' U R U2 R'"));
    QCOMPARE(form->Cases()->SuggestedFileName(1, seqshift::CaseWindow::ImageFormat::Svg),
             QStringLiteral("OLL-27.svg"));
    form->Edit1->setText(QStringLiteral("R U R' F"));
    QCOMPARE(form->Cases()->SuggestedFileName(0, seqshift::CaseWindow::ImageFormat::Png),
             QStringLiteral("case.png"));
    // Counts past 64 bits say so; the captions are cut to the pictures'
    // width, whole in their tool tips, and the window keeps its width.
    const int width = form->Cases()->width();
    form->Edit1->setText(QStringLiteral("((((R U)999999999)999999999)999999999)999999999"));
    QCoreApplication::processEvents();
    for (std::size_t line = 0; line < 4; ++line) {
      const QLabel* caption = form->Cases()->Caption(line);
      QVERIFY(caption->toolTip().contains(QStringLiteral("HTM \u2265 18446744073709551615")));
      QVERIFY(caption->text().contains(QChar(0x2026)));
      QVERIFY(caption->width() <= form->Cases()->Picture(line)->width());
    }
    QCOMPARE(form->Cases()->width(), width);
    QVERIFY(form->Cases()->maximumWidth() <= form->Cases()->screen()->availableGeometry().width());
    // A text that is not notation has no cases; the listing is the plain one.
    form->Edit1->setText(QStringLiteral("[R,"));
    QVERIFY(!form->Cases()->Picture(0)->isVisible());
    QVERIFY(boxes_.empty());
    // Closing the window of cases switches them off.
    form->Cases()->close();
    QVERIFY(!form->ShowCasesAction->isChecked());
  }

  // "Find algorithms…" lists a line's case's algorithms as a search on its
  // own thread finds them; a keystroke or closing the list stops it, and
  // Enter or a double click puts the chosen one into Edit1.
  void findAlgorithmsListsALinesCaseAndPutsTheChosenOneIntoTheInput() {
    const auto form = MakeForm();
    form->ShowAtStart();
    form->ShowCasesAction->setChecked(true);
    const QString tPerm = QStringLiteral("R U R' U' R' F R2 U' R' U' R U R' F'");
    form->Edit1->setText(QStringLiteral("[R,"));
    QVERIFY(!form->Cases()->FindButton(0)->isEnabled());
    form->Edit1->setText(QStringLiteral("U ") + tPerm);
    QPushButton* find = form->Cases()->FindButton(1);
    QCOMPARE(find->text(), QStringLiteral("Find algorithms\u2026"));
    QVERIFY(find->isEnabled());
    const std::unique_ptr<QMenu> menu(form->Cases()->CreatePictureMenu(1));
    QCOMPARE(menu->actions().last()->text(), QStringLiteral("Find algorithms\u2026"));
    // The 90 line's case: the T seen from the side, still a T.
    find->click();
    seqshift::AlgorithmFinder* finder = form->Finder();
    QVERIFY(finder != nullptr);
    QVERIFY(finder->isVisible());
    QCOMPARE(finder->windowTitle(), QStringLiteral("Find algorithms"));
    QCOMPARE(finder->MoveSets()->currentText(), QStringLiteral("R U F"));
    QCOMPARE(finder->MoveSets()->count(), 6);
    QListWidget* results = finder->Results();
    QTRY_COMPARE_WITH_TIMEOUT(results->count(), 20, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(finder->Status()->text(), QStringLiteral("Found 20"), 60000);
    QVERIFY(!finder->Searching());
    QVERIFY(results->item(0)->text().endsWith(QStringLiteral("   (14 HTM)")));
    // Each row is a list item with its text, for a screen reader.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(results);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Algorithms found"));
    QCOMPARE(list->childCount(), 20);
    QCOMPARE(list->child(3)->role(), QAccessible::ListItem);
    QCOMPARE(list->child(3)->text(QAccessible::Name), results->item(3)->text());
    // Enter on a row puts its algorithm, with its turns, into Edit1, whose
    // line then solves the same case as the one searched for.
    const QString picked = results->item(2)->data(Qt::UserRole).toString();
    QVERIFY(results->item(2)->text().startsWith(picked));
    results->setFocus();
    results->setCurrentRow(2);
    QTest::keyClick(results, Qt::Key_Return);
    QCOMPARE(form->Edit1->text(), picked);
    QVERIFY(form->Cases()->Caption(0)->text().contains(QStringLiteral("PLL T")));
    // A long search goes on while the window answers; a keystroke stops it.
    finder->MoveSets()->setCurrentIndex(5);  // all faces
    finder->Count()->setValue(1000);
    QVERIFY(finder->Searching());
    QTest::keyClick(form->Edit1, Qt::Key_Space);
    QVERIFY(!finder->Searching());
    QCOMPARE(finder->Status()->text(), QStringLiteral("Stopped: the sequence changed"));
    const int kept = results->count();
    QTest::qWait(200);
    QCOMPARE(results->count(), kept);  // nothing comes after it stopped
    // So does closing the list.
    find->click();
    QVERIFY(finder->Searching());
    finder->close();
    QVERIFY(!finder->Searching());
    QCOMPARE(finder->Status()->text(), QStringLiteral("Stopped"));
    // A double click chooses too.
    finder->Count()->setValue(3);
    find->click();
    QTRY_COMPARE_WITH_TIMEOUT(results->count(), 3, 60000);
    const QRect row = results->visualItemRect(results->item(1));
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(form->Edit1->text(), results->item(1)->data(Qt::UserRole).toString());
    QVERIFY(boxes_.empty());
  }

  // In the plain reading, each picture is of the line it stands beside as
  // that line is shown, and a shown line that is not notation says why.
  void plainReadingPicturesShowTheirOwnLines() {
    const auto form = MakeForm();
    form->ShowCasesAction->setChecked(true);
    form->ShowAtStart();
    // "r U R' U R U2 r'" turned a quarter reads "r U F' U F U2 r'" the plain
    // way: its picture is that text's own case.
    form->Edit1->setText(QStringLiteral("r U F' U F U2 r'"));
    const QImage asShown = form->Cases()->Picture(0)->grab().toImage();
    form->Edit1->setText(QStringLiteral("r U R' U R U2 r'"));
    QVERIFY(form->Memo1->toPlainText()
                .section(u'\n', 1, 1)
                .endsWith(QStringLiteral("<br>r U F' U F U2 r'")));
    QCOMPARE(form->Cases()->Picture(1)->grab().toImage(), asShown);
    // That is not the sequence's case from the side, and the caption says
    // so, and what reads it; lines that are turns say nothing.
    const QString note = QStringLiteral("\"Full cube notation\" reads them");
    QVERIFY(!form->Cases()->Caption(0)->toolTip().contains(note));
    for (std::size_t line = 1; line < 4; ++line)
      QVERIFY(form->Cases()->Caption(line)->toolTip().contains(note));
    form->Edit1->setText(QStringLiteral("R U R' U R U2 R'"));
    for (std::size_t line = 0; line < 4; ++line) {
      QVERIFY(!form->Cases()->Caption(line)->toolTip().contains(note));
      QVERIFY(!form->Cases()->Caption(line)->text().contains(QStringLiteral("Not the case")));
    }
    // "R ]" and its turns are not notation.
    form->Edit1->setText(QStringLiteral("R ]"));
    for (std::size_t line = 0; line < 4; ++line) {
      QVERIFY(!form->Cases()->Picture(line)->isVisible());
      // The whole reason for screen readers, its start on the caption's
      // second row (cut to the picture's width).
      const QLabel* caption = form->Cases()->Caption(line);
      QVERIFY(caption->accessibleDescription().contains(
          QStringLiteral("Not notation: column 3: ']' without a matching '['")));
      QVERIFY(caption->text().section(u'\n', 1, 1).startsWith(QStringLiteral("Not not")));
    }
    QVERIFY(boxes_.empty());
  }

  // "Stage" greys out what does not matter, and is remembered.
  // Each U sticker's colour at its centre in `image`, a picture of the last
  // layer drawn `scale` times its size, against the fill the picture gives it.
  static void ExpectUStickersAsDrawn(const QImage& image, const QByteArray& svg, int scale) {
    QVERIFY(!image.isNull());
    for (int n = 1; n <= 9; ++n) {
      const QRegularExpression fill(
          QStringLiteral(R"re(data-facelet="U%1" fill="(#[0-9a-f]{6})")re").arg(n));
      const QString colour = fill.match(QString::fromUtf8(svg)).captured(1);
      QVERIFY(!colour.isEmpty());
      const int x = (15 + 30 * ((n - 1) % 3) + 15) * scale;
      const int y = (15 + 30 * ((n - 1) / 3) + 15) * scale;
      QCOMPARE(image.pixelColor(x, y).name(), colour);
    }
  }

  void aPictureCopiesAndSavesAsPngAndSvg() {
    const auto form = MakeForm();
    form->ShowAtStart();
    form->ShowCasesAction->setChecked(true);
    form->Edit1->setText(QStringLiteral("R U R' U R U2 R'"));
    seqshift::CaseWindow* cases = form->Cases();
    const std::unique_ptr<QMenu> menu(cases->CreatePictureMenu(0));
    QStringList texts;
    for (const QAction* action : menu->actions()) {
      texts.push_back(action->text());
      QVERIFY(action->isEnabled());
    }
    QCOMPARE(texts, (QStringList{QStringLiteral("Copy image"), QStringLiteral("Save as PNG\u2026"),
                                 QStringLiteral("Save as SVG\u2026"), QString(),
                                 QStringLiteral("Find algorithms\u2026")}));
    // Copied: the picture as an image and as SVG.
    menu->actions().first()->trigger();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied->hasImage());
    const QByteArray svg = copied->data(QStringLiteral("image/svg+xml"));
    QVERIFY(svg.startsWith("<svg ") && svg.contains("data-facelet=\"U1\""));
    ExpectUStickersAsDrawn(qvariant_cast<QImage>(copied->imageData()), svg, 3);
    // Saved: the same, read back from the files.
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("case.png"));
    QCOMPARE(cases->SavePicture(0, png, seqshift::CaseWindow::ImageFormat::Png), QString());
    ExpectUStickersAsDrawn(QImage(png), svg, 3);
    const QString saved = dir.filePath(QStringLiteral("case.svg"));
    QCOMPARE(cases->SavePicture(0, saved, seqshift::CaseWindow::ImageFormat::Svg), QString());
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), svg);
    // A place that cannot be written says why.
    QVERIFY(!cases
                 ->SavePicture(0, QStringLiteral("/nonexistent/case.svg"),
                               seqshift::CaseWindow::ImageFormat::Svg)
                 .isEmpty());
    QVERIFY(!cases
                 ->SavePicture(0, QStringLiteral("/nonexistent/case.png"),
                               seqshift::CaseWindow::ImageFormat::Png)
                 .isEmpty());
    // A line with no picture has nothing to copy or save.
    cases->ShowNoCase(1, QStringLiteral("why"));
    const std::unique_ptr<QMenu> none(cases->CreatePictureMenu(1));
    for (const QAction* action : none->actions())
      QVERIFY(action->isSeparator() || !action->isEnabled());
  }

  void theStageSubmenuMasksThePicturesAndIsRemembered() {
    const auto countGrey = [](const QImage& image) {
      int grey = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          grey += image.pixelColor(x, y) == QColor(0x88, 0x88, 0x88) ? 1 : 0;
        }
      }
      return grey;
    };
    {
      const auto form = MakeForm();
      const std::unique_ptr<QMenu> menu(form->CreateEdit1ContextMenu());
      QVERIFY(menu->actions().contains(form->StageMenu->menuAction()));
      QVERIFY(form->StageAction(seqshift::cube::Stage::Full)->isChecked());
      QCOMPARE(form->StageAction(seqshift::cube::Stage::Oll)->text(), QStringLiteral("OLL"));
      form->ShowCasesAction->setChecked(true);
      form->ShowAtStart();
      form->Edit1->setText(QStringLiteral("R U R' U R U2 R'"));
      QCOMPARE(countGrey(form->Cases()->Picture(0)->grab().toImage()), 0);
      form->StageAction(seqshift::cube::Stage::Oll)->trigger();
      QVERIFY(form->StageAction(seqshift::cube::Stage::Oll)->isChecked());
      QVERIFY(countGrey(form->Cases()->Picture(0)->grab().toImage()) > 100);
    }
    {
      const auto form = MakeForm();
      QVERIFY(form->StageAction(seqshift::cube::Stage::Oll)->isChecked());
    }
    QSettings().setValue(QStringLiteral("window/stage"), QStringLiteral("garbage"));
    const auto form = MakeForm();
    QVERIFY(form->StageAction(seqshift::cube::Stage::Full)->isChecked());
  }

  void theCheckableActionsAreRememberedOnceTheUserSetsThem() {
    {
      const auto untouched = MakeForm();
      untouched->FullNotationAction->setChecked(true);  // not by the user
    }
    QVERIFY(QSettings().allKeys().isEmpty());  // a user who never chose starts as at first
    {
      const auto form = MakeForm();
      QVERIFY(!form->FullNotationAction->isChecked() && !form->ShowCasesAction->isChecked());
      form->FullNotationAction->trigger();
      form->ShowCasesAction->trigger();
    }
    {
      const auto form = MakeForm();
      QVERIFY(form->FullNotationAction->isChecked());
      QVERIFY(form->ShowCasesAction->isChecked());
      // Restored before the first listing, which reads full notation at once.
      form->Edit1->setText(QStringLiteral("x R"));
      QCOMPARE(form->Memo1->toPlainText().section(u'\n', 1, 1),
               QStringLiteral("<i>(F' z')</i><br>z F"));
      QVERIFY(form->Cases()->Picture(0)->renderer()->isValid());
      form->FullNotationAction->trigger();
    }
    {
      const auto form = MakeForm();
      QVERIFY(!form->FullNotationAction->isChecked());
      QVERIFY(form->ShowCasesAction->isChecked());
      QVERIFY(!form->SimplifyAction->isChecked());
      form->SimplifyAction->trigger();
    }
    const auto form = MakeForm();
    QVERIFY(form->SimplifyAction->isChecked());
    QCOMPARE(form->Memo1->toPlainText().section(u'\n', 0, 0).section(u'>', -1),
             QStringLiteral("R U B' R B R2 U' R' F R F'"));
    form->Edit1->setText(QStringLiteral("R R"));
    QCOMPARE(form->Memo1->toPlainText().section(u'\n', 0, 0), QStringLiteral("<i>(R2')</i><br>R2"));
    QVERIFY(boxes_.empty());
  }

  void aRememberedChoiceIsABooleanOrNotSet() {
    const std::pair<const char*, bool> values[] = {
        {"true", true}, {"TRUE", true}, {"false", false}, {"off", false}, {"no", false},
        {"yes", false}, {"2", false},   {"1", false},     {"", false},    {"garbage", false},
    };
    for (const auto& [value, chosen] : values) {
      {
        QFile file(QSettings().fileName());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[listing]\nfullNotation=") + value +
                   "\n[window]\nshowCases=" + value + "\n");
      }
      const auto form = MakeForm();
      QCOMPARE(form->FullNotationAction->isChecked(), chosen);
      QCOMPARE(form->ShowCasesAction->isChecked(), chosen);
    }
  }

  void aSettingsFileThatIsNoRegularFileIsIgnored() {
    const QString path = QSettings().fileName();
    QFile::remove(path);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Opening a FIFO would wait for a writer: the window starts without it.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("settings file .* is not a regular file"));
    {
      const auto form = MakeForm();
      QVERIFY(!form->FullNotationAction->isChecked());
      form->FullNotationAction->trigger();  // nothing is written either
      QVERIFY(form->FullNotationAction->isChecked());
    }
    QVERIFY(!QFileInfo(path).isFile());
    QVERIFY(QFile::remove(path));
  }

  // QSettings waits forever for its lock: one that is no regular file, or
  // that another program holds, leaves the choice unremembered, said once.
  void aSettingsLockThatCannotBeTakenIsReportedNotWaitedOn() {
    const QString lock = QSettings().fileName() + QStringLiteral(".lock");
    QVERIFY(QDir().mkpath(QFileInfo(lock).path()));
    {
      QLockFile held(lock);
      QVERIFY(held.tryLock());
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings lock .* is held by another"));
      const auto form = MakeForm();
      form->FullNotationAction->trigger();
    }
    for (const bool directory : {true, false}) {
      QFile::remove(lock);
      QDir().rmdir(lock);
      QVERIFY(directory ? QDir().mkdir(lock)
                        : ::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0);
      QTest::ignoreMessage(QtWarningMsg,
                           QRegularExpression("settings lock .* is not a regular file"));
      const auto form = MakeForm();
      form->FullNotationAction->trigger();
      form->ShowCasesAction->trigger();  // said once
      QVERIFY(form->FullNotationAction->isChecked());
    }
    QVERIFY(QFile::remove(lock));
    QVERIFY(QSettings().allKeys().isEmpty());
  }

  // The cases window closes with the main one as the application ends: that
  // is no choice of the user's, and "Show cases" stays on for the next start.
  void closingTheMainWindowKeepsShowCasesOn() {
    {
      const auto form = MakeForm();
      form->ShowAtStart();
      form->ShowCasesAction->trigger();
      QVERIFY(form->Cases()->isVisible());
      form->close();
      QApplication::closeAllWindows();
      QVERIFY(form->ShowCasesAction->isChecked());
    }
    const auto form = MakeForm();
    QVERIFY(form->ShowCasesAction->isChecked());
    QSettings().clear();
  }

  void listsTheInitialSequenceOnceAtCreation() {
    const auto form = MakeForm();
    QCOMPARE(form->Memo1->toPlainText(), kInitialListing);
    QCOMPARE(ListingRuns(), 1);
    QVERIFY(boxes_.empty());
  }

  void opensWithTheWholeInputSelectedAndFocused() {
    const auto form = MakeForm();
    form->ShowAtStart();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(QApplication::focusWidget(), form->Edit1);
    QCOMPARE(form->Edit1->selectedText(), form->Edit1->text());
    QCOMPARE(form->pos(), QPoint(192, 107));
    QCOMPARE(ListingRuns(), 1);
  }

  void eachChangeOfTheTextRunsTheListingOnce() {
    const auto form = MakeForm();
    form->show();
    form->Edit1->setFocus();
    form->Edit1->end(false);

    QTest::keyClick(form->Edit1, Qt::Key_X);
    QCOMPARE(ListingRuns(), 2);
    // Caret moves and selections change nothing.
    QTest::keyClick(form->Edit1, Qt::Key_Left);
    QTest::keyClick(form->Edit1, Qt::Key_Home);
    QTest::keyClick(form->Edit1, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(ListingRuns(), 2);

    QGuiApplication::clipboard()->setText(QStringLiteral("M' U M"));
    form->Edit1->selectAll();
    form->Edit1->paste();
    QCOMPARE(ListingRuns(), 3);
    QCOMPARE(form->Memo1->toPlainText(),
             QStringLiteral("<i>(M' U' M)</i><br>M' U M\n<i>(S U' S')</i><br>S U S'\n"
                            "<i>(M U' M')</i><br>M U M'\n<i>(S' U' S)</i><br>S' U S\n"));

    form->Edit1->selectAll();
    QTest::keyClick(form->Edit1, Qt::Key_Delete);
    QCOMPARE(ListingRuns(), 4);
    QCOMPARE(form->Memo1->toPlainText(), QString("<i>()</i><br>\n").repeated(4));

    form->Edit1->undo();
    QCOMPARE(ListingRuns(), 5);
    QCOMPARE(form->Edit1->text(), QStringLiteral("M' U M"));
  }

  // A screen reader hears one change of Memo1 a keystroke: the old four
  // lines for the new, not an emptying and four insertions.
  void aKeystrokeRefillsMemo1AsOneChange() {
    const auto form = MakeForm();
    form->show();
    form->Edit1->setFocus();
    form->Edit1->end(false);
    static QList<QAccessible::Event>* heard = nullptr;
    static QObject* memo = nullptr;
    QList<QAccessible::Event> events;
    // Assistive tools listen only where a bus to them is running (see
    // tests/window/with_accessibility.sh).
    if (qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
      QSKIP("no accessibility bus: run under tests/window/with_accessibility.sh");
    QTRY_VERIFY(QAccessible::isActive());
    memo = form->Memo1;
    heard = &events;
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
      const bool text = event->type() == QAccessible::TextInserted ||
                        event->type() == QAccessible::TextRemoved ||
                        event->type() == QAccessible::TextUpdated;
      if (heard && text && (event->object() == memo || event->object()->parent() == memo))
        heard->push_back(event->type());
    });
    const QString before = form->Memo1->toPlainText();
    QTest::keyClick(form->Edit1, Qt::Key_X);
    QAccessible::installUpdateHandler(nullptr);
    heard = nullptr;
    QCOMPARE(events, QList<QAccessible::Event>{QAccessible::TextUpdated});
    QVERIFY(form->Memo1->toPlainText() != before);
    QVERIFY(
        form->Memo1->toPlainText().endsWith(QStringLiteral("<br>B U L' B L B2 U' B' R B R'x\n")));
  }

  void textTypedIntoMemo1IsReplacedAtTheNextChange() {
    const auto form = MakeForm();
    form->show();
    form->Memo1->setFocus();
    QTest::keyClicks(form->Memo1, QStringLiteral("scribble"));
    QCOMPARE(ListingRuns(), 1);
    QVERIFY(form->Memo1->toPlainText().contains(QStringLiteral("scribble")));
    form->Edit1->setText(QStringLiteral("R U B' R B R2 U' R' F R F' "));
    form->Edit1->backspace();
    QCOMPARE(form->Memo1->toPlainText(), kInitialListing);
  }

  void resizingStretchesTheFields() {
    const auto form = MakeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QRect edit = form->Edit1->geometry(), memo = form->Memo1->geometry();
    const QRect label1 = form->Label1->geometry(), label2 = form->Label2->geometry();

    form->resize(form->size() + QSize(100, 50));
    QTRY_COMPARE(form->Edit1->geometry(), edit.adjusted(0, 0, 100, 0));
    QCOMPARE(form->Memo1->geometry(), memo.adjusted(0, 0, 100, 50));
    QCOMPARE(form->Label1->geometry(), label1);
    QCOMPARE(form->Label2->geometry(), label2);

    // Smaller than the labels: the window scrolls instead of squeezing them.
    form->resize(120, 40);
    QTRY_VERIFY(form->horizontalScrollBar()->isVisible());
    QVERIFY(form->verticalScrollBar()->isVisible());
    QCOMPARE(form->Label2->geometry(), label2);
    // The output field shrinks to nothing below them, never over them.
    QCOMPARE(form->Memo1->height(), 0);
    QCOMPARE(form->Memo1->y(), 72);
  }

  void errorBoxTextFollowsTheFullStopRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ends in a full stop") << "Done."
                                         << "Done.";
    QTest::newRow("ends in a letter") << "Class not registered"
                                      << "Class not registered.";
    QTest::newRow("ends in a digit") << "line 509"
                                     << "line 509.";
    QTest::newRow("ends in a parenthesis") << "(line 509)"
                                           << "(line 509)";
    QTest::newRow("ends in a space") << "trailing "
                                     << "trailing ";
    QTest::newRow("ends in a comma") << "a,"
                                     << "a,";
    QTest::newRow("ends in a Japanese character") << "エラー"
                                                  << "エラー.";
    QTest::newRow("empty") << ""
                           << "";
  }
  void errorBoxTextFollowsTheFullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(TApplication::ErrorBoxText(message.toStdString()), shown);
  }

  void titleComesFromTheProgramFileName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/seqshift"
                           << "Seqshift";
    QTest::newRow("mixed case, cut at the first full stop") << "./SEQshift.bin.old"
                                                            << "Seqshift";
    QTest::newRow("no directory") << "seqshift"
                                  << "Seqshift";
  }
  void titleComesFromTheProgramFileName() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(TApplication::TitleFromProgramPath(path), title);
  }

  void anUnavailableEngineIsReportedAtEveryUseAndALaterOneWorks() {
    engineAvailable_ = false;
    const int liveBefore = seqshift::RegExpServerInfo.InstanceCount;
    {
      const auto form = MakeForm();
      QCOMPARE(boxes_.size(), 1u);
      QCOMPARE(boxes_[0].title, QStringLiteral("Seqshift"));
      QCOMPARE(boxes_[0].text, QStringLiteral("Class not registered."));
      QCOMPARE(form->Memo1->toPlainText(), QString());
      QCOMPARE(form->Edit1->text(), QStringLiteral("R U B' R B R2 U' R' F R F'"));
      QVERIFY(form->RegExpObj != nullptr);
      form->show();  // the window still opens

      form->Memo1->setPlainText(QStringLiteral("old"));
      form->Edit1->setText(QStringLiteral("R U"));
      QCOMPARE(boxes_.size(), 2u);
      QCOMPARE(form->Memo1->toPlainText(), QString());

      engineAvailable_ = true;
      form->Edit1->setText(QStringLiteral("R u'"));
      QCOMPARE(boxes_.size(), 2u);
      QCOMPARE(form->Memo1->toPlainText(),
               QStringLiteral("<i>(u R')</i><br>R u'\n<i>(u F')</i><br>F u'\n"
                              "<i>(u L')</i><br>L u'\n<i>(u B')</i><br>B u'\n"));
      QCOMPARE(seqshift::RegExpServerInfo.InstanceCount, liveBefore + 1);
    }
    // Closing ran FormDestroy, which freed the component and its engine.
    QCOMPARE(seqshift::RegExpServerInfo.InstanceCount, liveBefore);
    QCOMPARE(engine_.use_count(), 1);
    QCOMPARE(boxes_.size(), 2u);
  }

  void aFailureMidwayKeepsTheLinesBeforeIt() {
    engine_ = std::make_shared<ScriptedEngine>([](int call) { return call == 7; });
    TForm1 form([this] { return EngineCreation{seqshift::S_OK, engine_}; });
    form.Edit1->setText(QStringLiteral("U"));
    QCOMPARE(boxes_.size(), 1u);
    QCOMPARE(boxes_[0].text, QStringLiteral("engine failed."));
    QCOMPARE(form.Memo1->toPlainText(), QStringLiteral("<i>(U')</i><br>U\n<i>(U')</i><br>U\n"));
  }
};

QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
