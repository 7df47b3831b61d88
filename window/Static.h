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
  // Whether assistive technology hears of the label as a status text (TStatusLabel).
  bool IsStatusText() const { return StatusText; }

 protected:
  enum class TKind { Plain, StatusText };
  TLabel(QWidget* Parent, QRect Bounds, TKind Kind);
  void changeEvent(QEvent* Event) override;

 private:
  void FitWidth();

  QString Given;
  QRect LaidOut;
  TGrow Growth = TGrow::Never;
  bool StatusText = false;
};

// A window's status line ("File Saved!", "Not saved: ..."): a label that
// assistive technology takes as the window's status, and to which it hears
// every change of text as it happens (a screen reader then says it, as a
// user who sees the window reads it), in one accessibility event of Qt's
// with the new text, which AT-SPI and UI Automation pass on. It starts empty.
class TStatusLabel : public TLabel {
 public:
  TStatusLabel(QWidget* Parent, QRect Bounds) : TLabel(Parent, Bounds, TKind::StatusText) {}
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
