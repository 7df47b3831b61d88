// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plain-Qt reference windows share: the choice between the editors'
// own fonts and Qt's default font everywhere, the editors' font requests, the
// outer size, and a raised panel from Qt's own QFrame.

#include <QFont>
#include <QFrame>
#include <QEvent>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <cstring>

namespace bench {

// From a reference's first argument: "same-fonts" asks for every font the
// editor asks for, "default-fonts" for none, so that the difference between
// the two is what the fonts cost.
class TFonts {
 public:
  TFonts(int ArgC, char** ArgV)
      : Same(ArgC > 1 && std::strcmp(ArgV[1], "same-fonts") == 0),
        Valid(ArgC > 1 && (Same || std::strcmp(ArgV[1], "default-fonts") == 0)) {}

  // False for any other argument: the program then says how to call it.
  bool IsValid() const { return Valid; }
  void Set(QWidget* Widget, const QFont& Font) const {
    if (Same) Widget->setFont(Font);
  }

 private:
  bool Same;
  bool Valid;
};

inline QFont Arial(int Pixels, bool Bold = false) {
  QFont Font(QStringLiteral("Arial"));
  Font.setPixelSize(Pixels);
  Font.setBold(Bold);
  return Font;
}

// The desktop's own font at the given pixel size, as the editors' windows have it.
inline QFont SystemFont(const QWidget* Window, int Pixels) {
  QFont Font = Window->font();
  Font.setPixelSize(Pixels);
  return Font;
}

// Sizes a window so that with the frame the system puts around it (known
// once the system's window is made, when it is first shown) it measures
// Outer in all, as the editors' windows do. The window owns it.
class TOuterSize : public QObject {
 public:
  TOuterSize(QWidget* Window, QSize Outer) : QObject(Window), Sized(Window), Size(Outer) {
    Window->setFixedSize(Outer);
    Window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == Sized && Event->type() == QEvent::Show && Sized->windowHandle()) {
      Sized->removeEventFilter(this);
      Sized->setFixedSize(Size.shrunkBy(Sized->windowHandle()->frameMargins()));
    }
    return QObject::eventFilter(Watched, Event);
  }

 private:
  QWidget* Sized;
  QSize Size;
};

inline void SetOuterSize(QWidget* Window, QSize Outer) { new TOuterSize(Window, Outer); }

inline QFrame* Panel(QWidget* Parent, QRect Bounds) {
  auto* Frame = new QFrame(Parent);
  Frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Frame->setGeometry(Bounds);
  return Frame;
}

}  // namespace bench
