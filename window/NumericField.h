// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line field for a number's text. Whatever text the program gives it is
// shown in full, and whole: a text wider than the field was laid out for
// widens it leftwards, its right edge staying. A typing rule, when set,
// applies to what the user types only. It takes no drops: whatever is dropped
// on it goes to the window.

#include <QLineEdit>
#include <utility>

#include "Event.h"

class QMenu;

namespace window {

class TNumericField : public QLineEdit {
 public:
  TNumericField(QWidget* Parent, QRect Bounds);

  QString Text() const { return text(); }
  void SetText(const QString& Text);

  // From now on the user can type or paste only the characters of
  // Allowed, and make the text no longer than MaxTypedLength characters (a
  // longer text that the program showed can still be shortened by deleting,
  // and undoing brings back what was shown before, but any edit that puts
  // characters in must leave at most that many). Anything else is refused
  // with a beep.
  void SetTypingRule(const QString& Allowed, int MaxTypedLength);

  // Runs on every change of the text, by the user or by the program.
  TEvent OnChange;

 protected:
  void changeEvent(QEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void contextMenuEvent(QContextMenuEvent* Event) override;

 private:
  friend class TTypingRule;
  // What the user's edit under way can do to the text. The rule judges the
  // edit, not its result: typing "0" over "00" leaves what deleting one "0"
  // would, but it puts a character in.
  enum class TEdit {
    PutsIn,    // typing, pasting, or anything not known to do less
    TakesOut,  // deleting or cutting
    BringsBack,  // undoing or redoing: a text that was shown before
  };
  static TEdit EditOf(const QKeyEvent* Event);
  // Runs Edit as an edit of the given kind.
  template <typename TRun>
  void As(TEdit Kind, TRun&& Edit) {
    Editing = Kind;
    std::forward<TRun>(Edit)();
    Editing = TEdit::PutsIn;
  }
  void RouteMenuItems(QMenu* Menu);
  void FitWidth();

  QRect LaidOut;

  // The text before the edit being checked.
  QString Before;
  TEdit Editing = TEdit::PutsIn;
};

}  // namespace window
