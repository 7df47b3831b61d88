// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program's main window: a fixed outer size, centred on the screen when
// first shown (Placement.h), a main menu, a client area where controls sit
// at fixed positions, and an activation event that runs once, before
// anything the user does can reach the window.

#include <QKeySequence>
#include <QMainWindow>
#include <QSize>
#include <functional>
#include <initializer_list>

#include "Event.h"

class QAction;
class QMenu;

namespace window {

class TMainWindow : public QMainWindow {
 public:
  // OuterSize includes the frame and title bar that the desktop adds. Should
  // a desktop's frame leave too little room inside for every control (with a
  // margin of ControlMargin pixels), the window is made just large enough.
  explicit TMainWindow(QSize OuterSize);
  static constexpr int ControlMargin = 4;

  void SetCaption(const QString& Caption) { setWindowTitle(Caption); }
  // The parent of the window's controls: the area below the menu.
  QWidget* Client() const { return ClientArea; }

  // Menus of the main menu. Captions mark their access key with "&".
  QMenu* AddMenu(const QString& Caption);
  QAction* AddMenuItem(QMenu* Menu, const QString& Caption, const QKeySequence& Shortcut,
                       TEvent OnClick);
  QAction* AddMenuSeparator(QMenu* Menu);

  // The order in which Tab moves the focus; the first control has the focus
  // when the window opens. A radio group is one stop.
  void SetTabOrder(std::initializer_list<QWidget*> Order);
  // The control that has the focus when the window opens, when it is not the
  // first of the Tab order.
  void SetFirstFocus(QWidget* Control) { FirstFocus = Control; }

  // The reset a program makes when its window first becomes active. It runs
  // once, as the window is first shown and before it appears: a desktop may
  // show a new window without activating it, and a file dropped on it, a
  // click or a key must not be undone by the activation that follows.
  TEvent OnActivate;

  // The first show centres the outer window on the screen (a window larger
  // than the screen keeps its caption and menu on it).
  void setVisible(bool Visible) override;

  // From now on the window takes one local file dropped on it and runs
  // Handler with its path. Anything else (several files, a remote address,
  // text) is refused and changes nothing.
  using TFileDropEvent = std::function<void(const QString& Path)>;
  void AcceptFileDrops(TFileDropEvent Handler);

 protected:
  void showEvent(QShowEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dragMoveEvent(QDragMoveEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;

 private:
  void FitOuterSize();

  QSize OuterSize;
  QWidget* ClientArea = nullptr;
  QWidget* FirstFocus = nullptr;
  TFileDropEvent OnFileDrop;
  bool Centred = false;
  bool Placed = false;
  bool Framed = false;
};

}  // namespace window
