#pragma once
// A one-line field for a number's text. Whatever text the program gives it is
// shown in full; a length limit, when set, applies to typing only.

#include <QLineEdit>

#include "Event.h"

namespace window {

class TNumericField : public QLineEdit {
 public:
  TNumericField(QWidget* Parent, QRect Bounds);

  QString Text() const { return text(); }
  void SetText(const QString& Text) { setText(Text); }

  // Runs on every change of the text, by the user or by the program.
  TEvent OnChange;
};

}  // namespace window
