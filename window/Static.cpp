#include "Static.h"

#include <QPainter>
#include <qdrawutil.h>

namespace window {

TLabel::TLabel(QWidget* Parent, QRect Bounds, const QString& Text) : QLabel(Parent) {
  setTextFormat(Qt::PlainText);
  setGeometry(Bounds);
  setText(Text);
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
