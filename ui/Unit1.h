#pragma once

#include <QScrollArea>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calc/ListingLine.h"
#include "calc/ListingOptions.h"
#include "calc/notation/NotationMirror.h"
#include "calc/notation/NotationParser.h"
#include "calc/notation/NotationTree.h"
#include "cube/LineCases.h"
#include "cube/MoveCounts.h"
#include "fields/LongLineEdit.h"
#include "fields/LongTextEdit.h"
#include "regexp/RegExpEngine.h"
#include "regexp/VBScript_RegExp_55_TLB.h"
#include "ui/AlgorithmFinder.h"
#include "ui/CaseWindow.h"
#include "ui/RememberedChoices.h"

class QAction;
class QLabel;
class QMenu;

namespace seqshift {

// The main window: a one-line input of a move sequence and the four listing
// lines for it, rebuilt on every change of the input. The window scrolls its
// content when it is made smaller than the labels need.
class TForm1 : public QScrollArea {
 public:
  // Builds the window from its layout, then runs FormCreate. `engineFactory`
  // makes the regular-expression engine at its first use.
  explicit TForm1(EngineFactory engineFactory, QWidget* parent = nullptr);
  // Hides the window and runs FormDestroy; the controls go with the window.
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  LongLineEdit* Edit1 = nullptr;
  LongTextEdit* Memo1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  std::unique_ptr<TRegExp> RegExpObj;
  // "Full cube notation" in Edit1's context menu: off at every start; while
  // on, the listing reads full cube notation and Edit1's tool tip says why a
  // text it cannot read is listed the plain way.
  QAction* FullNotationAction = nullptr;
  // "Simplify": the listing is the line simplified, its moves of one axis
  // merged and cancelled (see notation::Simplified), and each case's caption
  // says how many moves that saved. Off at first start, remembered once set.
  QAction* SimplifyAction = nullptr;
  // Checkable, one at a time or neither: list the mirror of the algorithm
  // across M (for the other hand) or across S. They read full notation.
  // The "Mirror" submenu holds them with "No mirror", on at every start.
  QMenu* MirrorMenu = nullptr;
  QAction* NoMirrorAction = nullptr;
  QAction* MirrorMAction = nullptr;
  QAction* MirrorSAction = nullptr;
  // "Show cases": a window beside this one with a picture of the case each
  // listing line solves, redrawn with the listing. Off at first start;
  // it and FullNotationAction are remembered once the user sets them.
  QAction* ShowCasesAction = nullptr;
  // "Stage": which stickers the pictures show, one stage at a time, full at
  // first; remembered once the user sets it.
  QMenu* StageMenu = nullptr;
  QAction* StageAction(cube::Stage stage) const;
  CaseWindow* Cases() const { return cases_; }
  // The list of algorithms found for a line's case, once one was asked for.
  AlgorithmFinder* Finder() const { return finder_; }
  // Finds algorithms for the case listing line `line` solves, in a list
  // that fills as they come; choosing one puts it into Edit1.
  void FindAlgorithms(std::size_t line);

  // Shows the window at its place and size with the focus in Edit1 and its
  // whole text selected, so a first keystroke replaces the sample sequence.
  void ShowAtStart();

  // Creates the regular-expression component, switches IgnoreCase and Global
  // on, and lists the initial text.
  void FormCreate(QObject* Sender);
  // Frees the regular-expression component.
  void FormDestroy(QObject* Sender);
  // Rebuilds Memo1 from the current text of Edit1, as the actions say.
  void Edit1Change(QObject* Sender);
  // The inverse of `sequence`, found through RegExpObj.
  std::string InvertSequence(std::string_view sequence);

  // Edit1's context menu: the standard edit actions, then FullNotationAction,
  // SimplifyAction, the two mirrors and ShowCasesAction.
  // The caller owns it.
  QMenu* CreateEdit1ContextMenu();

  // The window's title, as its layout gives it.
  static const QString kCaption;

 private:
  void BuildLayout();
  void BuildActions();
  void BuildStageMenu();
  // Makes the pictures with the checked stage.
  void UseStage();
  // What the actions say a listing is.
  ListingOptions ChosenListing() const;
  // Draws the case of `line`, which carries its tree, in the window of cases.
  void ShowCase(const ListingLine& line);
  // Says in the window of cases why line `line` has no picture.
  void ShowNoCase(std::size_t line, const notation::SyntaxProblem& problem);
  // Says in the window of cases why there are none.
  void ShowNoCases(const notation::SyntaxProblem& problem);
  void SwitchFlagsOn();
  void AnchorControls();
  bool eventFilter(QObject* watched, QEvent* event) override;

  EngineFactory engineFactory_;
  QWidget* client_ = nullptr;
  CaseWindow* cases_ = nullptr;
  AlgorithmFinder* finder_ = nullptr;
  RememberedChoices choices_;
  cube::CaseNames caseNames_;  // the built-in names, for the captions
  cube::LineCases lineCases_;
  // With Simplify on and the cases shown: the line's counts as typed, that
  // the captions say what simplifying saved.
  std::optional<cube::MoveCounts> typedCounts_;
  QActionGroup* stages_ = nullptr;
  bool flagsOn_ = false;
};

// The one main window, set while it exists.
extern TForm1* Form1;

}  // namespace seqshift
