#include "ui/Unit1.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "calc/Inversion.h"
#include "calc/ListText.h"
#include "calc/Listing.h"
#include "cube/Algorithm.h"
#include "cube/BuiltInNames.h"
#include "cube/SequenceCase.h"
#include "ui/Application.h"
#include "ui/QtText.h"

namespace seqshift {

TForm1* Form1 = nullptr;

const QString TForm1::kCaption =
    QStringLiteral("F面変更による手順ずらし計算機(括弧内はその反転手順)");

namespace {

// Why a text is not notation, in the user's language: the parser's message
// translated, its parts put in.
QString NotationReason(const notation::SyntaxProblem& problem) {
  if (*problem.message == '\0') return ToQString(problem.reason);
  const std::string message = FromQString(QCoreApplication::translate("Notation", problem.message));
  return ToQString(notation::FilledMessage(message, problem.arguments));
}

// The layout, in pixels at 96 dpi, for a client area of 281 x 189.
constexpr QPoint kPlace{192, 107};
constexpr QSize kClientSize{281, 189};
constexpr QRect kLabel1{8, 8, 112, 15};
constexpr QRect kLabel2{8, 56, 252, 15};
constexpr QRect kEdit1{8, 24, 265, 23};
constexpr QRect kMemo1{8, 72, 265, 109};
// The stretching fields keep these distances to the client area's edges.
constexpr int kEdit1RightGap = kClientSize.width() - (kEdit1.x() + kEdit1.width());
constexpr int kMemo1RightGap = kClientSize.width() - (kMemo1.x() + kMemo1.width());
constexpr int kMemo1BottomGap = kClientSize.height() - (kMemo1.y() + kMemo1.height());

const char* const kInitialSequence = "R U B' R B R2 U' R' F R F'";

// Where the checkable actions are remembered.
const char* const kFullNotationKey = "listing/fullNotation";
const char* const kSimplifyKey = "listing/simplify";
const char* const kShowCasesKey = "window/showCases";
const char* const kStageKey = "window/stage";

QFont WindowFont() {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(12);
  // Sequences are plain text that needs no shaping; skipping it keeps the
  // refresh of very long lines fast.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

}  // namespace

TForm1::TForm1(EngineFactory engineFactory, QWidget* parent)
    : QScrollArea(parent), engineFactory_(std::move(engineFactory)) {
  caseNames_.Read(cube::BuiltInNames());
  BuildLayout();
  RunHandler([this] { FormCreate(this); });
}

TForm1::~TForm1() {
  hide();
  RunHandler([this] { FormDestroy(this); });
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::BuildLayout() {
  // The window's own properties.
  setWindowTitle(kCaption);
  setFont(WindowFont());
  setFrameShape(QFrame::NoFrame);
  setBackgroundRole(QPalette::Button);
  setWidgetResizable(true);
  move(kPlace);
  resize(kClientSize);

  client_ = new QWidget;
  client_->setBackgroundRole(QPalette::Button);
  client_->setAutoFillBackground(true);
  client_->installEventFilter(this);
  setWidget(client_);

  // The controls, in creation (and stacking) order.
  Label1 = new QLabel(QStringLiteral("Current Sequence"), client_);
  Label1->setGeometry(kLabel1);
  Label2 = new QLabel(QStringLiteral("Converted Sequence (asis/90/180/270)"), client_);
  Label2->setGeometry(kLabel2);
  for (QLabel* label : {Label1, Label2}) {
    label->setFocusPolicy(Qt::NoFocus);
    // Labels size themselves to their text in the window font.
    label->resize(label->sizeHint().width(), label->height());
  }
  // Below this the window scrolls: the right and bottom edges of Label2.
  client_->setMinimumSize(Label2->geometry().right() + 1, Label2->geometry().bottom() + 1);

  Edit1 = new LongLineEdit(ToQString(kInitialSequence), client_);
  Edit1->setGeometry(kEdit1);
  Edit1->setMaxLength(std::numeric_limits<int>::max());

  // Its lines are never wrapped.
  Memo1 = new LongTextEdit(client_);
  Memo1->setGeometry(kMemo1);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setTabOrder(Edit1, Memo1);

  // Each caption names its field, for screen readers too.
  Label1->setBuddy(Edit1);
  Label2->setBuddy(Memo1);
  Edit1->setAccessibleName(Label1->text());
  Memo1->setAccessibleName(Label2->text());

  // Bound after the initial text is in place, so only real changes run it.
  connect(Edit1, &LongLineEdit::textChanged, this,
          [this] { RunHandler([this] { Edit1Change(Edit1); }); });

  BuildActions();
  Edit1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Edit1, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
    const std::unique_ptr<QMenu> menu(CreateEdit1ContextMenu());
    menu->exec(Edit1->mapToGlobal(position));
  });
}

void TForm1::BuildActions() {
  FullNotationAction =
      new QAction(QCoreApplication::translate("TForm1", "Full cube notation"), this);
  SimplifyAction = new QAction(QCoreApplication::translate("TForm1", "Simplify"), this);
  ShowCasesAction = new QAction(QCoreApplication::translate("TForm1", "Show cases"), this);
  // Set before they are bound, so that restoring them lists nothing yet.
  for (const auto& remembered :
       {std::pair{FullNotationAction, kFullNotationKey}, std::pair{SimplifyAction, kSimplifyKey},
        std::pair{ShowCasesAction, kShowCasesKey}}) {
    QAction* action = remembered.first;
    const char* key = remembered.second;
    action->setCheckable(true);
    action->setChecked(choices_.Read(key));
    // Remembered only once the user sets it: until then the start is the
    // layout's own.
    connect(action, &QAction::triggered, this,
            [this, key](bool checked) { choices_.Remember(key, checked); });
  }
  cases_ = new CaseWindow(this, [this] { ShowCasesAction->trigger(); });
  cases_->SetFinder(
      [this](std::size_t line) { RunHandler([this, line] { FindAlgorithms(line); }); });
  for (QAction* reading : {FullNotationAction, SimplifyAction}) {
    connect(reading, &QAction::toggled, this,
            [this] { RunHandler([this] { Edit1Change(Edit1); }); });
  }
  connect(ShowCasesAction, &QAction::toggled, this, [this](bool shown) {
    cases_->setVisible(shown && isVisible());
    RunHandler([this] { Edit1Change(Edit1); });
  });
  // The mirrors, one at a time, as a submenu whose three choices always show
  // which one is on.
  MirrorMenu = new QMenu(QCoreApplication::translate("TForm1", "Mirror"), this);
  NoMirrorAction = MirrorMenu->addAction(QCoreApplication::translate("TForm1", "No mirror"));
  MirrorMAction = MirrorMenu->addAction(QCoreApplication::translate("TForm1", "Mirror across M"));
  MirrorSAction = MirrorMenu->addAction(QCoreApplication::translate("TForm1", "Mirror across S"));
  // Exclusive: a choice is never taken back. The form owns the group, which
  // the analyser cannot see.
  // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
  auto* mirrors = new QActionGroup(this);
  for (QAction* mirror : {NoMirrorAction, MirrorMAction, MirrorSAction}) {
    mirror->setCheckable(true);
    mirrors->addAction(mirror);
  }
  NoMirrorAction->setChecked(true);
  // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
  for (QAction* mirror : {MirrorMAction, MirrorSAction}) {
    connect(mirror, &QAction::toggled, this, [this] {
      // Turning a mirror off by itself leaves none on.
      if (!MirrorMAction->isChecked() && !MirrorSAction->isChecked())
        NoMirrorAction->setChecked(true);
      RunHandler([this] { Edit1Change(Edit1); });
    });
  }
  BuildStageMenu();
}

void TForm1::BuildStageMenu() {
  StageMenu = new QMenu(QCoreApplication::translate("TForm1", "Stage"), this);
  stages_ = new QActionGroup(this);
  const std::optional<cube::Stage> remembered =
      cube::StageNamed(choices_.ReadName(kStageKey).toStdString());
  for (const cube::Stage stage : cube::kAllStages) {
    const QString name = QString::fromUtf8(cube::StageName(stage));
    // Cubers write the stages' names in capitals; "full" and "cross" are words.
    QAction* action = StageMenu->addAction(
        stage == cube::Stage::Full    ? QCoreApplication::translate("TForm1", "Full")
        : stage == cube::Stage::Cross ? QCoreApplication::translate("TForm1", "Cross")
                                      : name.toUpper());
    action->setCheckable(true);
    action->setData(name);
    action->setChecked(stage == remembered.value_or(cube::Stage::Full));
    stages_->addAction(action);
  }
  UseStage();
  connect(stages_, &QActionGroup::triggered, this,
          [this](QAction* chosen) { choices_.RememberName(kStageKey, chosen->data().toString()); });
  connect(stages_, &QActionGroup::triggered, this, [this] {
    UseStage();
    RunHandler([this] { Edit1Change(Edit1); });
  });
}

void TForm1::UseStage() {
  cube::DiagramStyle style;
  const std::optional<cube::Stage> stage =
      cube::StageNamed(stages_->checkedAction()->data().toString().toStdString());
  if (stage != cube::Stage::Full) style.stage = stage;
  lineCases_ = cube::LineCases(style);
  lineCases_.UseNames(&caseNames_);
}

QAction* TForm1::StageAction(cube::Stage stage) const {
  return stages_->actions().at(static_cast<int>(stage));
}

QMenu* TForm1::CreateEdit1ContextMenu() {
  QMenu* menu = Edit1->createStandardContextMenu();
  menu->addSeparator();
  menu->addAction(FullNotationAction);
  menu->addAction(SimplifyAction);
  menu->addMenu(MirrorMenu);
  menu->addAction(ShowCasesAction);
  menu->addMenu(StageMenu);
  return menu;
}

void TForm1::ShowAtStart() {
  show();
  cases_->setVisible(ShowCasesAction->isChecked());
  activateWindow();
  Edit1->setFocus();
  Edit1->selectAll();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) AnchorControls();
  return QScrollArea::eventFilter(watched, event);
}

void TForm1::AnchorControls() {
  const QSize client = client_->size();
  Edit1->resize(std::max(0, client.width() - kEdit1.x() - kEdit1RightGap), kEdit1.height());
  Memo1->resize(std::max(0, client.width() - kMemo1.x() - kMemo1RightGap),
                std::max(0, client.height() - kMemo1.y() - kMemo1BottomGap));
}

void TForm1::FormCreate(QObject* /*Sender*/) {
  RegExpObj = std::make_unique<TRegExp>(engineFactory_);
  SwitchFlagsOn();
  Edit1Change(Edit1);
}

void TForm1::SwitchFlagsOn() {
  SwitchListingFlagsOn(*RegExpObj);
  flagsOn_ = true;
}

void TForm1::FormDestroy(QObject* /*Sender*/) {
  RegExpObj.reset();
}

void TForm1::Edit1Change(QObject* /*Sender*/) {
  // Only a FormCreate that ran out of memory leaves no component behind.
  if (!RegExpObj) throw Exception("The regular-expression component was not created");
  // A search for the case of the line before is of no more use.
  if (finder_ != nullptr)
    finder_->Stop(QCoreApplication::translate("TForm1", "Stopped: the sequence changed"));
  std::string text = FromQString(Edit1->text());
  const ListingOptions options = ChosenListing();
  typedCounts_.reset();
  if (options.simplify && options.cases) {
    const notation::ParseResult typed = notation::ParseNotation(text);
    if (!typed.problem) typedCounts_ = cube::CountMoves(typed.sequence);
  }
  // The four lines go into Memo1 as one change: one layout, and one text
  // event for assistive tools. A failure keeps the lines listed before it.
  std::optional<notation::SyntaxProblem> problem;
  Memo1->startRefill();
  try {
    // An engine that could not be made at start is made here, and starts
    // with its own defaults: the listing needs both flags on.
    if (!flagsOn_) SwitchFlagsOn();
    problem = ListText(*RegExpObj, text, options, [&](const ListingLine& line) {
      std::string shown = FormatListingLine(line.inverse, line.sequence);
      shown.push_back('\n');
      Memo1->addToRefill(ToQString(shown));
      if (options.cases && line.tree != nullptr) ShowCase(line);
      if (options.cases && line.problem != nullptr) ShowNoCase(line.index, *line.problem);
    });
  } catch (...) {
    Memo1->finishRefill();
    throw;
  }
  Memo1->finishRefill();
  // A half-typed "[R," is normal while typing: a tip, not an error box.
  Edit1->setToolTip(problem && options.ReadsNotation()
                        ? QCoreApplication::translate("TForm1", kPlainListingNote)
                              .arg(problem->column)
                              .arg(NotationReason(*problem))
                        : QString());
  if (problem && options.cases) ShowNoCases(*problem);
}

std::string TForm1::InvertSequence(std::string_view sequence) {
  return seqshift::InvertSequence(*RegExpObj, sequence);
}

ListingOptions TForm1::ChosenListing() const {
  ListingOptions options;
  options.reading = FullNotationAction->isChecked() ? Reading::Full : Reading::Plain;
  if (MirrorMAction->isChecked()) options.mirror = notation::MirrorPlane::M;
  if (MirrorSAction->isChecked()) options.mirror = notation::MirrorPlane::S;
  options.cases = ShowCasesAction->isChecked();
  if (SimplifyAction->isChecked()) options.simplify = notation::SimplifyMode::Moves;
  return options;
}

void TForm1::ShowCase(const ListingLine& line) {
  std::string picture;
  cube::LineCase found;
  lineCases_.AppendPicture(picture, line, &found);
  // The case's name with its turns, the U turn its arrows leave, and, where
  // the plain reading turned a rotation's or a wide move's letters as plain
  // letters, that the picture is not the sequence's case from this side.
  QStringList rows;
  if (!found.withTurns.empty()) rows.push_back(ToQString(found.withTurns));
  if (found.thenTurn != 0) {
    rows.push_back(QCoreApplication::translate("TForm1", "then %1")
                       .arg(ToQString(cube::QuarterTurns('U', found.thenTurn))));
  }
  // What simplifying the line saved, by HTM, or else by ETM.
  if (typedCounts_) {
    const cube::MoveCounts& shown = lineCases_.Counts(line);
    if (typedCounts_->htm > shown.htm) {
      rows.push_back(QCoreApplication::translate("TForm1", "Saved %1 HTM")
                         .arg(QString::number(typedCounts_->htm - shown.htm)));
    } else if (typedCounts_->etm > shown.etm) {
      rows.push_back(QCoreApplication::translate("TForm1", "Saved %1 ETM")
                         .arg(QString::number(typedCounts_->etm - shown.etm)));
    }
  }
  if (!found.seenTurned) {
    rows.push_back(QCoreApplication::translate(
        "TForm1",
        "Not the case seen from this side: rotations and wide moves are read as "
        "plain letters; \"Full cube notation\" reads them"));
  }
  cases_->ShowCase(line.index, picture, lineCases_.Counts(line),
                   ToQString(cube::ShortName(line.sequence)), rows.join(u'\n'),
                   ToQString(found.name));
}

void TForm1::FindAlgorithms(std::size_t line) {
  // The line's tree lives only while it is listed: the text is listed again,
  // once, for the line asked.
  std::optional<cube::Permutation> algorithm;
  std::string text = FromQString(Edit1->text());
  ListText(*RegExpObj, text, ChosenListing(), [&](const ListingLine& each) {
    if (each.index == line && each.tree != nullptr)
      algorithm = cube::AlgorithmPermutation(*each.tree);
  });
  if (!algorithm) return;
  const std::optional<cube::Stage> chosen =
      cube::StageNamed(stages_->checkedAction()->data().toString().toStdString());
  const cube::SequenceCase told =
      cube::TellCase(*algorithm, chosen == cube::Stage::Full ? std::nullopt : chosen, caseNames_);
  const QString title =
      told.named != nullptr
          ? QCoreApplication::translate("TForm1", "%1 (%2)")
                .arg(ToQString(told.named->name), ToQString(cube::StageName(told.stage)))
          : QCoreApplication::translate("TForm1", "A case of %1 with no name")
                .arg(ToQString(cube::StageName(told.stage)));
  if (finder_ == nullptr) {
    finder_ = new AlgorithmFinder(this, [this](const QString& picked) {
      Edit1->setText(picked);
      Edit1->setFocus();
    });
  }
  finder_->Find(*algorithm, told.stage, title);
}

void TForm1::ShowNoCase(std::size_t line, const notation::SyntaxProblem& problem) {
  cases_->ShowNoCase(line, QCoreApplication::translate("TForm1", "Not notation: column %1: %2")
                               .arg(problem.column)
                               .arg(NotationReason(problem)));
}

void TForm1::ShowNoCases(const notation::SyntaxProblem& problem) {
  cases_->ShowNoCases(QCoreApplication::translate("TForm1", "No cases: column %1: %2")
                          .arg(problem.column)
                          .arg(NotationReason(problem)));
}

}  // namespace seqshift
