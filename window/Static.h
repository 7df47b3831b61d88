// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls that only show: labels, panels and bevels. Every control is
// created at its position and size inside its parent (left, top, width, height).

#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QWidget>

namespace window {

// How a label's width follows a text longer than the label was laid out for.
enum class TGrow {
  Never,       // the text is cut at the label's edge
  Rightwards,  // the left edge stays
  BothWays,    // the centre stays, for centred text
};

// Text shown as plain text only: a race name or a path is never read as
// markup. It is shown on one line: each line break in it (a line feed, a
// carriage return ...) shows as the symbol "⏎", and any other control
// character as the mark "�" (U+FFFD).
class TLabel : public QLabel {
 public:
  TLabel(QWidget* Parent, QRect Bounds, const QString& Text = {});
  void SetText(const QString& Text);
  // Lets the label grow wider than laid out when its text needs it; it
  // never becomes narrower than laid out.
  void SetGrow(TGrow Grow);
  // The text as it was given, line breaks and all.
  QString Text() const { return Given; }
  void SetColor(QRgb Color);
  // A longer explanation shown when the mouse rests on the label (plain text).
  void SetHint(const QString& Hint);

 protected:
  void changeEvent(QEvent* Event) override;

 private:
  void FitWidth();

  QString Given;
  QRect LaidOut;
  TGrow Growth = TGrow::Never;
};

enum class TEdge { None, Raised, Lowered };

// A plain area with a bevelled edge, outer and optionally inner, each one
// pixel wide, that holds controls.
class TPanel : public QFrame {
 public:
  TPanel(QWidget* Parent, QRect Bounds, TEdge Outer, TEdge Inner = TEdge::None);

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  TEdge Inner;
};

// A box drawn around sibling controls: a two-pixel edge, the outer line of
// the kind asked for and the inner one the opposite. It lets every click through.
class TBevel : public QFrame {
 public:
  TBevel(QWidget* Parent, QRect Bounds, TEdge Edge);
};

}  // namespace window
