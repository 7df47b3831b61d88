// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownWhole.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

namespace testsupport {

// Compares the rectangle that a label's text takes up with the room around it. ShownWhole works
// from font metrics and walks up the parents, clipping at each one; ShownOnOneLine compares the
// label's height with that of a one-line label built for the purpose. The two checks are separate:
// text can stand on one line and still be cut off.
testing::AssertionResult ShownWhole(const QLabel* Label) {
  const QString Text = Label->text();
  const QFontMetrics Metrics(Label->font());
  // The label's margin comes off on all four sides, so text that runs into it counts as too wide.
  const QRect Room = Label->contentsRect().adjusted(Label->margin(), Label->margin(), -Label->margin(),
                                                    -Label->margin());
  // Where the text lies inside the label, by the label's own alignment.
  const int Width = Metrics.horizontalAdvance(Text);
  const QRect Drawn = QStyle::alignedRect(Label->layoutDirection(), Label->alignment(),
                                          QSize(Width, Metrics.height()), Room);
  if (Width > Room.width())
    return testing::AssertionFailure() << '"' << Text.toStdString() << "\" is " << Width
                                       << " pixels wide in a label with room for " << Room.width();
  // Whatever holds the label clips it at its inside edge.
  QRect Visible = Drawn;
  const QWidget* Inner = Label;
  for (const QWidget* Outer = Label->parentWidget(); Outer != nullptr; Inner = Outer, Outer = Outer->parentWidget()) {
    // Both rectangles move into the parent's coordinates, but only Visible keeps the clipping of
    // earlier steps. Text 60 pixels wide from x 0, in a label at x 10 of a parent 50 wide, shows
    // 40 of its 60 pixels.
    Visible.translate(Inner->pos());
    Visible &= Outer->contentsRect();
    const QRect Whole = QRect(Label->mapTo(Outer, Drawn.topLeft()), Drawn.size());
    if (Visible != Whole)
      return testing::AssertionFailure() << '"' << Text.toStdString() << "\" is cut off by the edge of a "
                                         << Outer->metaObject()->className() << ": " << Visible.width() << " of "
                                         << Width << " pixels show";
  }
  return testing::AssertionSuccess();
}

namespace {

// A label's height for its text on one line as long as it needs.
int UnwrappedHeight(const QLabel& Label) {
  // At so large a width nothing needs to wrap, so extra height comes from real breaks.
  return Label.wordWrap() ? Label.heightForWidth(100000) : Label.sizeHint().height();
}

}  // namespace

testing::AssertionResult ShownOnOneLine(const QLabel* Label) {
  const QString Text = Label->text();
  if (Text.contains(u'\n') || Text.contains(u'\r'))
    return testing::AssertionFailure() << '"' << Text.toStdString() << "\" holds a line break";
  // The reference needs the same font and wrapping, or the heights could differ for one line too.
  QLabel OneLine(QStringLiteral("Ab"));
  OneLine.setTextFormat(Qt::PlainText);
  OneLine.setFont(Label->font());
  OneLine.setWordWrap(Label->wordWrap());
  if (UnwrappedHeight(*Label) != UnwrappedHeight(OneLine))
    return testing::AssertionFailure() << '"' << Text.toStdString() << "\" is " << UnwrappedHeight(*Label)
                                       << " pixels high, one line " << UnwrappedHeight(OneLine);
  return testing::AssertionSuccess();
}

}  // namespace testsupport
