// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBoxes.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <optional>

namespace window {

namespace {

// Where a box stands when it opens.
enum class TPlace {
  OverItsWindow,  // where Qt puts a dialog
  ScreenCentre,
};

class TPlacedMessageBox : public QMessageBox {
 public:
  TPlacedMessageBox(TPlace Where, Icon Kind, const QString& Caption, const QString& Text, QWidget* Parent)
      : QMessageBox(Kind, Caption, Text, NoButton, Parent), Place(Where) {}

 protected:
  void showEvent(QShowEvent* Event) override {
    QMessageBox::showEvent(Event);
    if (Place != TPlace::ScreenCentre) return;
    if (const QScreen* Screen = screen()) {
      QRect Box = frameGeometry();
      Box.moveCenter(Screen->availableGeometry().center());
      move(Box.topLeft());
    }
  }

 private:
  TPlace Place;
};

// Every message box: modal, plain text, one button that is also the default
// and answers Esc. Without a caption of ours the button is Qt's own OK, in
// the words of the desktop.
void ShowBox(TPlace Place, QWidget* Parent, const QString& Caption, const QString& Text, QMessageBox::Icon Icon,
             const std::optional<QString>& ButtonCaption) {
  TPlacedMessageBox Box(Place, Icon, Caption, Text, Parent);
  Box.setTextFormat(Qt::PlainText);
  QPushButton* Button =
      ButtonCaption ? Box.addButton(*ButtonCaption, QMessageBox::AcceptRole) : Box.addButton(QMessageBox::Ok);
  Box.setDefaultButton(Button);
  Box.setEscapeButton(Button);
  Box.exec();
}

}  // namespace

void ShowMessageDialog(QWidget* Parent, const QString& Caption, const QString& Text, QMessageBox::Icon Icon,
                       const QString& ButtonCaption) {
  ShowBox(TPlace::ScreenCentre, Parent, Caption, Text, Icon, ButtonCaption);
}

void ShowErrorBox(const QString& Text) {
  // The application title, as TApplication::SetTitle set it.
  ShowBox(TPlace::OverItsWindow, QApplication::activeWindow(), QCoreApplication::applicationName(), Text,
          QMessageBox::Critical, std::nullopt);
}

}  // namespace window
