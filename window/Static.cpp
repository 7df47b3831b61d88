#include "Static.h"

#include <QEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace window {

namespace {

// Text with each line break replaced by the return symbol, which the
// common fonts of Linux desktops (DejaVu) and of Windows have.
QString OnOneLine(QString Text) {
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
      default:
        break;
    }
  }
  return Text;
}

}  // namespace

TLabel::TLabel(QWidget* Parent, QRect Bounds, const QString& Text) : QLabel(Parent), Given(Text), LaidOut(Bounds) {
  setTextFormat(Qt::PlainText);
  setGeometry(Bounds);
  setText(OnOneLine(Text));
}

void TLabel::SetText(const QString& Text) {
  Given = Text;
  setText(OnOneLine(Text));
  FitWidth();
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

// Draws one bevel on the edge of Area and returns what lies inside it.
QRect DrawEdge(QPainter& Painter, QRect Area, TEdge Edge, const QPalette& Colors) {
  if (Edge == TEdge::None) return Area;
  qDrawShadePanel(&Painter, Area, Colors, Edge == TEdge::Lowered, 1);
  return Area.adjusted(1, 1, -1, -1);
}

}  // namespace

TPanel::TPanel(QWidget* Parent, QRect Bounds, TEdge OuterEdge, TEdge InnerEdge)
    : QWidget(Parent), Outer(OuterEdge), Inner(InnerEdge) {
  setGeometry(Bounds);
  setAutoFillBackground(true);
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  DrawEdge(Painter, DrawEdge(Painter, rect(), Outer, palette()), Inner, palette());
}

TBevel::TBevel(QWidget* Parent, QRect Bounds, TEdge BevelEdge) : QWidget(Parent), Edge(BevelEdge) {
  setGeometry(Bounds);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  qDrawShadeRect(&Painter, rect(), palette(), Edge == TEdge::Lowered, 1);
}

}  // namespace window
