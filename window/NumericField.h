#pragma once
// A one-line field for a number's text. Whatever text the program gives it is
// shown in full; a typing rule, when set, applies to what the user types only.
// It takes no drops: whatever is dropped on it goes to the window.

#include <QLineEdit>

#include "Event.h"

namespace window {

class TNumericField : public QLineEdit {
 public:
  TNumericField(QWidget* Parent, QRect Bounds);

  QString Text() const { return text(); }
  void SetText(const QString& Text);

  // From now on the user can type or paste only the characters of
  // Allowed, and make the text no longer than MaxTypedLength characters (a
  // longer text that the program showed can still be shortened by deleting,
  // but any edit that puts characters in must leave at most that many).
  // Anything else is refused with a beep.
  void SetTypingRule(const QString& Allowed, int MaxTypedLength);

  // Runs on every change of the text, by the user or by the program.
  TEvent OnChange;

 private:
  friend class TTypingRule;
  // The text before the edit being checked.
  QString Before;
};

}  // namespace window
