// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumericField.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtMath>
#include <QValidator>
#include <memory>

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
    using TEdit = TNumericField::TEdit;
    // Qt takes an undo whatever is said here; it brings back what was shown.
    if (Field->Editing == TEdit::BringsBack) return true;
    for (const QChar Character : Input)
      if (!Allowed.contains(Character)) return false;
    return Field->Editing == TEdit::TakesOut || Input.size() <= MaxTypedLength;
  }

  TNumericField* Field;
  QString Allowed;
  int MaxTypedLength;
};

TNumericField::TNumericField(QWidget* Parent, QRect Bounds) : QLineEdit(Parent), LaidOut(Bounds) {
  setGeometry(Bounds);
  // A file dropped on the field is for the window (it opens the file), and
  // a number is typed, not dragged in.
  setAcceptDrops(false);
  QObject::connect(this, &QLineEdit::textChanged, this, [this](const QString& Now) {
    Before = Now;
    FitWidth();
    Fire(OnChange);
  });
}

void TNumericField::changeEvent(QEvent* Event) {
  QLineEdit::changeEvent(Event);
  if (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange) FitWidth();
}

void TNumericField::FitWidth() {
  // Qt scrolls the text unless it fits the field's inside less its own
  // margin of 2 pixels each side, with a pixel to spare and the cursor's.
  constexpr int QtsMargins = 2 * 2 + 1 + 1;
  QStyleOptionFrame Option;
  initStyleOption(&Option);
  const int Around = width() - style()->subElementRect(QStyle::SE_LineEditContents, &Option, this).width() +
                     textMargins().left() + textMargins().right();
  const int Needed = qCeil(QFontMetricsF(font()).horizontalAdvance(text())) + QtsMargins + Around;
  QRect Bounds = LaidOut;
  if (Needed > Bounds.width()) Bounds.setLeft(Bounds.right() + 1 - Needed);
  if (geometry() != Bounds) setGeometry(Bounds);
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

TNumericField::TEdit TNumericField::EditOf(const QKeyEvent* Event) {
  if (Event->matches(QKeySequence::Undo) || Event->matches(QKeySequence::Redo)) return TEdit::BringsBack;
  for (const QKeySequence::StandardKey Deletes :
       {QKeySequence::Cut, QKeySequence::Delete, QKeySequence::Backspace, QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine})
    if (Event->matches(Deletes)) return TEdit::TakesOut;
  // With any modifier (Ctrl+Backspace deletes a word).
  if (Event->key() == Qt::Key_Backspace) return TEdit::TakesOut;
  return TEdit::PutsIn;
}

void TNumericField::keyPressEvent(QKeyEvent* Event) {
  As(EditOf(Event), [&] { QLineEdit::keyPressEvent(Event); });
}

void TNumericField::contextMenuEvent(QContextMenuEvent* Event) {
  const std::unique_ptr<QMenu> Menu(createStandardContextMenu());
  RouteMenuItems(Menu.get());
  Menu->exec(Event->globalPos());
}

// Qt's own menu items run the field's slots straight away, where the rule
// cannot tell what they do: those that delete or bring back are routed
// through the field, marked as such. Paste stays as it is: it puts in.
void TNumericField::RouteMenuItems(QMenu* Menu) {
  // Qt's Delete item runs a slot of the editing object inside the field.
  QObject* Editor = nullptr;
  for (QObject* Child : children())
    if (Child->metaObject()->indexOfSlot("_q_deleteSelected()") >= 0) Editor = Child;
  const struct {
    QObject* Receiver;
    const char* Slot;  // as SLOT() names it
    const char* Method;
    TEdit Kind;
  } Routes[] = {
      {this, SLOT(undo()), "undo", TEdit::BringsBack},
      {this, SLOT(redo()), "redo", TEdit::BringsBack},
      {this, SLOT(cut()), "cut", TEdit::TakesOut},
      {Editor, SLOT(_q_deleteSelected()), "_q_deleteSelected", TEdit::TakesOut},
  };
  for (QAction* Item : Menu->actions()) {
    for (const auto& Route : Routes) {
      if (Route.Receiver == nullptr || !QObject::disconnect(Item, SIGNAL(triggered()), Route.Receiver, Route.Slot))
        continue;
      QObject::connect(Item, &QAction::triggered, this, [this, Route] {
        As(Route.Kind, [&] { QMetaObject::invokeMethod(Route.Receiver, Route.Method); });
      });
    }
  }
}

}  // namespace window
