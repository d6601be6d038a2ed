#include "fields/LongLineEdit.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <memory>

#include "fields/LinePainter.h"
#include "fields/TextFieldAccessible.h"

namespace seqshift {

namespace {

// QLineEdit's gap between its frame's contents and the text, and the
// rectangle it tells input methods of for a caret: ten pixels wide around
// it, a pixel taller than its line. Qt offers neither; the parity test pins
// both against QLineEdit.
constexpr qreal kTextInset = 2;
constexpr int kInputMethodCaretWidth = 10;

}  // namespace

// The control exists before the first event the widget's setup sends, and is
// made its child only then: adopting it sends the widget an event.
LongLineEdit::LongLineEdit(const QString& text, QWidget* parent)
    : QWidget(parent), control_(new TextControl(TextMode::kSingleLine, this, this)) {
  control_->setParent(this);
  InstallTextFieldAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setAcceptDrops(true);
  setCursor(Qt::IBeamCursor);
  setBackgroundRole(QPalette::Base);
  setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
  control_->SetInitialText(text);
  connect(control_, &TextControl::TextEdited, this, [this] { emit textChanged(control_->Text()); });
}

LongLineEdit::~LongLineEdit() = default;

int LongLineEdit::selectionStart() const {
  return hasSelectedText() ? static_cast<int>(control_->SelectionStart()) : -1;
}

int LongLineEdit::selectionEnd() const {
  return hasSelectedText() ? static_cast<int>(control_->SelectionEnd()) : -1;
}

void LongLineEdit::insert(const QString& text) {
  control_->ReplaceRange(control_->SelectionStart(), control_->SelectionEnd(), text);
}

// --- Where things are ------------------------------------------------------

QStyleOptionFrame LongLineEdit::FrameOption() const {
  QStyleOptionFrame option;
  option.initFrom(this);
  option.rect = contentsRect();
  option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
  return option;
}

// As QLineEdit places its line: centred by the glyphs' fonts (never less
// than the field font's height), its baseline where the field font's would
// be, and as tall as its fonts make it, so that a fallback font's taller
// glyphs raise the line and stretch the caret.
QRectF LongLineEdit::LineRect() const {
  const QStyleOptionFrame option = FrameOption();
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  const QFontMetrics metrics(font());
  const FontCells::Extent glyphs = control_->GlyphsExtentOf(0);
  const int centred = std::max(metrics.height(), qRound(glyphs.ascent + glyphs.descent));
  const int baseline = contents.y() + (contents.height() - centred + 1) / 2 + metrics.ascent();
  const TextControl::LineBox box = control_->BoxOf(0);
  return {contents.x() + kTextInset, static_cast<qreal>(baseline - qRound(box.ascent)),
          contents.width() - 2 * kTextInset, box.Height()};
}

QSize LongLineEdit::sizeHint() const {
  const QFontMetrics metrics(font());
  const QStyleOptionFrame option = FrameOption();
  const QSize text(metrics.horizontalAdvance(u'x') * 17 + 2 * static_cast<int>(kTextInset),
                   metrics.height() + 2);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this);
}

QSize LongLineEdit::minimumSizeHint() const {
  const QFontMetrics metrics(font());
  const QStyleOptionFrame option = FrameOption();
  const QSize text(metrics.maxWidth() + 2 * static_cast<int>(kTextInset), metrics.height() + 2);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this);
}

qsizetype LongLineEdit::PositionAt(QPoint point) const {
  return control_->Layout().Geometry(0).PositionAt(point.x() - LineRect().x() + scroll_);
}

QRectF LongLineEdit::CaretRectAt(qsizetype position) const {
  const QRectF line = LineRect();
  return {line.x() + control_->XOf(position) - scroll_, line.y(), 1, line.height()};
}

QRect LongLineEdit::InputMethodRect(const QRectF& caret) const {
  return {qRound(caret.x()) - kInputMethodCaretWidth / 2, qRound(caret.y()), kInputMethodCaretWidth,
          static_cast<int>(caret.height()) + 1};
}

// As QLineEdit scrolls: `position` stays in view, and no space is left after
// the text's end while the text could fill it.
void LongLineEdit::MakeVisible(qsizetype position) {
  const qreal width = LineRect().width();
  const PreeditArea& composition = control_->Composition();
  const qreal used = control_->Layout().Geometry(0).Width() + composition.Width() + 1;
  qreal x = control_->XOf(position);
  if (position == control_->Cursor()) x += composition.CaretX();
  if (used <= width) {
    scroll_ = 0;
  } else if (x - scroll_ >= width) {
    scroll_ = x - width + 1;
  } else if (x < scroll_) {
    scroll_ = x;
  } else if (used - scroll_ < width) {
    scroll_ = used - width;
  }
}

// A text that is replaced may be much shorter than the scroll: the view
// follows at once.
void LongLineEdit::TextChanged(qsizetype /*firstChangedLine*/) {
  MakeVisible(control_->Cursor());
}

qsizetype LongLineEdit::ScrollPage(bool /*down*/, qsizetype line, qreal /*caretTop*/) {
  return line;
}

// --- Events, passed on to the control ----------------------------------------

bool LongLineEdit::event(QEvent* event) {
  return control_->HandleEvent(event) || QWidget::event(event);
}

void LongLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  menu->exec(event->globalPos());
}

QVariant LongLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  return control_->InputMethodQuery(query, QVariant());
}

QVariant LongLineEdit::inputMethodQuery(Qt::InputMethodQuery query,
                                        const QVariant& argument) const {
  return control_->InputMethodQuery(query, argument);
}

void LongLineEdit::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  MakeVisible(control_->Cursor());
}

// --- Painting ------------------------------------------------------------------

void LongLineEdit::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QStyleOptionFrame option = FrameOption();
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);

  const QRectF line = LineRect();
  painter.setClipRect(line.adjusted(-kTextInset, 0, kTextInset, 0));
  painter.setFont(font());
  const PreeditArea& composition = control_->Composition();
  const LinePainter painted{control_->Layout().Geometry(0),
                            control_->Layout().ShownLine(0),
                            QPointF(line.x() - scroll_, line.y()),
                            control_->BoxOf(0).ascent,
                            line.height(),
                            scroll_,
                            scroll_ + line.width(),
                            composition.IsEmpty() ? nullptr : &composition,
                            control_->Cursor()};
  painted.Draw(painter, palette(), control_->SelectionStart(), control_->SelectionEnd(), 0);
  painter.setClipping(false);
  control_->DrawCarets(painter, palette());
}

}  // namespace seqshift
