// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBoxes.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <optional>

#include "Placement.h"

namespace window {

namespace {

// A box centred on its screen, frame and title bar included, as the main
// windows are. Qt has made the system's window by the time the box is laid
// out and shown, and places a made window by its frame as far as it knows
// it: on X11 the frame is only known once the box is on the screen, and
// until then it is taken to be that of the window the box belongs to,
// which the same desktop framed. Should the desktop frame the box
// otherwise, the box is centred again once it is active.
class TCentredMessageBox : public QMessageBox {
 public:
  TCentredMessageBox(Icon Kind, const QString& Caption, const QString& Text, QWidget* Parent)
      : QMessageBox(Kind, Caption, Text, NoButton, Parent) {}

 protected:
  void showEvent(QShowEvent* Event) override {
    QMessageBox::showEvent(Event);
    Centre();
  }
  void changeEvent(QEvent* Event) override {
    QMessageBox::changeEvent(Event);
    if (Event->type() != QEvent::ActivationChange || !isActiveWindow() || Framed) return;
    Framed = true;
    if (FrameOf(this, nullptr) != Frame) Centre();
  }

 private:
  void Centre() {
    const QScreen* Screen = screen();
    if (Screen == nullptr) return;
    Frame = FrameOf(this, parentWidget());
    const QPoint Inside = CentredIn(Screen->availableGeometry(), size().grownBy(Frame)) + QPoint(Frame.left(), Frame.top());
    // A window's move places its frame as far as Qt knows the frame yet.
    const QPoint FrameKnown = geometry().topLeft() - pos();
    move(Inside - FrameKnown);
  }

  QMargins Frame;  // as last estimated
  bool Framed = false;
};

// Every message box: modal, plain text, one button that is also the default
// and answers Esc. Without a caption of ours the button is Qt's own OK, in
// the words of the desktop.
void ShowBox(QWidget* Parent, const QString& Caption, const QString& Text, QMessageBox::Icon Icon,
             const std::optional<QString>& ButtonCaption) {
  TCentredMessageBox Box(Icon, Caption, Text, Parent);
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
  ShowBox(Parent, Caption, Text, Icon, ButtonCaption);
}

void ShowErrorBox(const QString& Text) {
  // The application title, as TApplication::SetTitle set it.
  ShowBox(QApplication::activeWindow(), QCoreApplication::applicationName(), Text, QMessageBox::Critical,
          std::nullopt);
}

}  // namespace window
