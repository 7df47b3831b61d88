// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Static.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <qdrawutil.h>
#include <utility>

namespace window {

namespace {

// Text as a label shows it: on one line, each line break as the return
// symbol, and each other control character (which no font draws: nothing or
// an empty box would show) as the replacement mark. The common fonts of Linux
// desktops (DejaVu) and of Windows have both; a tab stays a space.
QString Shown(QString Text) {
  for (QChar& Character : Text) {
    switch (Character.unicode()) {
      case u'\n':
      case u'\v':
      case u'\f':
      case u'\r':
      case 0x0085:  // next line
      case 0x2028:  // line separator
      case 0x2029:  // paragraph separator
        Character = QChar(0x23CE);
        break;
      case u'\t':
        break;
      default:
        if (Character.category() == QChar::Other_Control) Character = QChar(QChar::ReplacementCharacter);
        break;
    }
  }
  return Text;
}

// A status line as assistive technology hears of it: the window's status,
// whose text it can read (as it reads a line of text: no selection, no
// caret), named by its text.
class TStatusTextForScreenReaders : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TStatusTextForScreenReaders(TLabel* Label) : QAccessibleWidget(Label, QAccessible::StatusBar) {}

  QString text(QAccessible::Text Kind) const override {
    if (Kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return LabelText();
    return QAccessibleWidget::text(Kind);
  }
  void* interface_cast(QAccessible::InterfaceType Type) override {
    if (Type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
  }

  // Its text, read only.
  QString text(int Start, int End) const override { return LabelText().mid(Start, End - Start); }
  int characterCount() const override { return static_cast<int>(LabelText().size()); }
  QString attributes(int Offset, int* Start, int* End) const override {
    *Start = Offset;
    *End = Offset;
    return {};
  }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  int selectionCount() const override { return 0; }
  void selection(int, int* Start, int* End) const override { *Start = *End = 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}

 private:
  QString LabelText() const { return static_cast<const QLabel*>(widget())->text(); }
};

QAccessibleInterface* StatusTextForScreenReaders(const QString&, QObject* Object) {
  auto* Label = dynamic_cast<TLabel*>(Object);
  if (Label == nullptr || !Label->IsStatusText()) return nullptr;
  return new TStatusTextForScreenReaders(Label);
}

void TellScreenReadersOfStatusTexts() {
  // Qt asks the factory installed last first.
  static const bool Installed = (QAccessible::installFactory(StatusTextForScreenReaders), true);
  (void)Installed;
}

}  // namespace

TLabel::TLabel(QWidget* Parent, QRect Bounds, const QString& Text) : QLabel(Parent), Given(Text), LaidOut(Bounds) {
  setTextFormat(Qt::PlainText);
  setGeometry(Bounds);
  setText(Shown(Text));
}

TLabel::TLabel(QWidget* Parent, QRect Bounds, TKind Kind) : TLabel(Parent, Bounds) {
  StatusText = Kind == TKind::StatusText;
  if (StatusText) TellScreenReadersOfStatusTexts();
}

void TLabel::SetText(const QString& Text) {
  // The same text again changes nothing: not measured nor laid out again.
  if (Text == Given) return;
  const QString Before = text();
  Given = Text;
  setText(Shown(Text));
  FitWidth();
  if (StatusText) {
    // What was shown goes, what is shown now comes: one event, with both texts.
    QAccessibleTextUpdateEvent Changed(this, 0, Before, text());
    QAccessible::updateAccessibility(&Changed);
  }
}

void TLabel::SetGrow(TGrow Grow) {
  Growth = Grow;
  FitWidth();
}

void TLabel::changeEvent(QEvent* Event) {
  QLabel::changeEvent(Event);
  if (Event->type() == QEvent::FontChange) FitWidth();
}

void TLabel::FitWidth() {
  if (Growth == TGrow::Never) return;
  const int Needed = fontMetrics().horizontalAdvance(text()) + 2 * margin() + 2;
  QRect Bounds = LaidOut;
  if (Needed > Bounds.width()) {
    const int Extra = Needed - Bounds.width();
    Bounds.setWidth(Needed);
    if (Growth == TGrow::BothWays) Bounds.translate(-Extra / 2, 0);
  }
  setGeometry(Bounds);
}

void TLabel::SetColor(QRgb Color) {
  QPalette Colors = palette();
  Colors.setColor(QPalette::WindowText, QColor(Color));
  setPalette(Colors);
}

void TLabel::SetHint(const QString& Hint) {
  // Tool tips read markup on their own; escaping keeps the hint plain text.
  setToolTip(Hint.isEmpty() ? QString()
                            : QStringLiteral("<p style='white-space:pre'>%1</p>").arg(Hint.toHtmlEscaped()));
}

namespace {

QFrame::Shadow ShadowOf(TEdge Edge) { return Edge == TEdge::Lowered ? QFrame::Sunken : QFrame::Raised; }

// Screen readers hear of a panel or a bevel as of a plain area, as Qt tells
// of a plain widget: Qt would call a frame a border, which a Linux desktop
// reads out as "frame", its word for a window.
QAccessibleInterface* PlainAreaForScreenReaders(const QString&, QObject* Object) {
  if (dynamic_cast<TPanel*>(Object) == nullptr && dynamic_cast<TBevel*>(Object) == nullptr) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(Object));
}

void TellScreenReadersOfAPlainArea() {
  // Qt asks the factory installed last first.
  static const bool Installed = (QAccessible::installFactory(PlainAreaForScreenReaders), true);
  (void)Installed;
}

}  // namespace

TPanel::TPanel(QWidget* Parent, QRect Bounds, TEdge Outer, TEdge InnerEdge) : QFrame(Parent), Inner(InnerEdge) {
  // An inner edge alone lies on the border, as an outer one would.
  if (Outer == TEdge::None) std::swap(Outer, Inner);
  if (Outer != TEdge::None) {
    setFrameStyle(QFrame::Panel | ShadowOf(Outer));
    setLineWidth(1);
  }
  setGeometry(Bounds);
  setAutoFillBackground(true);
  TellScreenReadersOfAPlainArea();
}

void TPanel::paintEvent(QPaintEvent* Event) {
  QFrame::paintEvent(Event);
  if (Inner == TEdge::None) return;
  // The inner edge is drawn here: Qt's box edge (QFrame::Box) is such a pair
  // of opposite bevels, but at a high pixel density it joins light and dark
  // in two of its corners otherwise than two panel edges do.
  QPainter Painter(this);
  qDrawShadePanel(&Painter, rect().adjusted(1, 1, -1, -1), palette(), Inner == TEdge::Lowered, 1);
}

TBevel::TBevel(QWidget* Parent, QRect Bounds, TEdge Edge) : QFrame(Parent) {
  setFrameStyle(Edge == TEdge::None ? QFrame::NoFrame : QFrame::Box | ShadowOf(Edge));
  setLineWidth(1);
  setMidLineWidth(0);
  setGeometry(Bounds);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  TellScreenReadersOfAPlainArea();
}

}  // namespace window
