#include "NumericField.h"

#include <QValidator>

#include "Beep.h"

namespace window {

// Qt checks every edit by the user against the validator and undoes what it
// refuses. It shows it the program's text too, which is never refused: so a
// long loaded number shows in full.
class TTypingRule : public QValidator {
 public:
  TTypingRule(TNumericField* Checked, const QString& Characters, int MaxLength)
      : QValidator(Checked), Field(Checked), Allowed(Characters), MaxTypedLength(MaxLength) {}

  State validate(QString& Input, int&) const override {
    // Qt also asks about the text as it stands or as the program sets it.
    if (Input == Field->Before) return Acceptable;
    if (Permitted(Input)) return Acceptable;
    Beep();
    return Invalid;
  }

 private:
  bool Permitted(const QString& Input) const {
    for (const QChar Character : Input)
      if (!Allowed.contains(Character)) return false;
    return Input.size() <= MaxTypedLength || OnlyDeletes(Field->Before, Input);
  }

  // Whether After is Before with one stretch of it taken out: a longer text
  // that the program showed may be shortened, but an edit that puts
  // characters in (typing or pasting over a selection) must leave at most
  // MaxTypedLength.
  static bool OnlyDeletes(const QString& Before, const QString& After) {
    if (After.size() >= Before.size()) return false;
    qsizetype Kept = 0;
    while (Kept < After.size() && After[Kept] == Before[Kept]) ++Kept;
    return Before.endsWith(QStringView(After).mid(Kept));
  }

  TNumericField* Field;
  QString Allowed;
  int MaxTypedLength;
};

TNumericField::TNumericField(QWidget* Parent, QRect Bounds) : QLineEdit(Parent) {
  setGeometry(Bounds);
  // A file dropped on the field is for the window (it opens the file), and
  // a number is typed, not dragged in.
  setAcceptDrops(false);
  QObject::connect(this, &QLineEdit::textChanged, this, [this](const QString& Now) {
    Before = Now;
    Fire(OnChange);
  });
}

void TNumericField::SetText(const QString& Text) {
  // Qt passes the program's text by the validator too; it is never refused.
  Before = Text;
  setText(Text);
}

void TNumericField::SetTypingRule(const QString& Allowed, int MaxTypedLength) {
  Before = text();
  setValidator(new TTypingRule(this, Allowed, MaxTypedLength));
}

}  // namespace window
