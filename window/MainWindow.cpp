// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QWindow>

#include "Look.h"
#include "Placement.h"
#include "TabStops.h"

namespace window {

TMainWindow::TMainWindow(QSize Outer) : OuterSize(Outer) {
  // The status texts' purple and red stand on a light face whatever the
  // desktop's theme; every control inside takes the window's palette as it
  // is made (the client area too, made after it for that).
  setPalette(LightPalette());
  ClientArea = new QWidget(this);
  setCentralWidget(ClientArea);
  setFixedSize(OuterSize);
}

QMenu* TMainWindow::AddMenu(const QString& Caption) {
  QMenu* Menu = menuBar()->addMenu(Caption);
  // A menu drops down as a window of its own, which does not take the palette by itself.
  Menu->setPalette(palette());
  return Menu;
}

QAction* TMainWindow::AddMenuItem(QMenu* Menu, const QString& Caption, const QKeySequence& Shortcut,
                                  TEvent OnClick) {
  QAction* Item = Menu->addAction(Caption);
  Item->setShortcut(Shortcut);
  QObject::connect(Item, &QAction::triggered, this, [Handler = std::move(OnClick)] { Fire(Handler); });
  return Item;
}

QAction* TMainWindow::AddMenuSeparator(QMenu* Menu) { return Menu->addSeparator(); }

void TMainWindow::SetTabOrder(std::initializer_list<QWidget*> Order) {
  QList<QWidget*> Stops;
  for (QWidget* Control : Order) {
    // A control such as a radio group stands in the chain as widgets of its own.
    if (const auto* Several = dynamic_cast<const TTabStops*>(Control))
      Stops.append(Several->TabStops());
    else
      Stops.append(Control);
  }
  for (qsizetype I = 0; I + 1 < Stops.size(); ++I) QWidget::setTabOrder(Stops[I], Stops[I + 1]);
  FirstFocus = Order.size() ? *Order.begin() : nullptr;
}

void TMainWindow::FitOuterSize() {
  // Qt sizes the inside of a window; the desktop's frame comes around it.
  QMargins Frame;
  if (windowHandle()) Frame = windowHandle()->frameMargins();
  const QSize Inside(OuterSize.width() - Frame.left() - Frame.right(),
                     OuterSize.height() - Frame.top() - Frame.bottom());
  // A desktop whose title bar is much taller than the controls were laid out
  // for would hide the lowest ones: the window then grows just enough.
  const QRect Controls = ClientArea->childrenRect();
  const int Menu = menuWidget() && menuWidget()->isVisible() ? menuWidget()->height() : 0;
  const QSize Needed(Controls.right() + 1 + ControlMargin, Menu + Controls.bottom() + 1 + ControlMargin);
  setFixedSize(Inside.expandedTo(Needed));
}

void TMainWindow::setVisible(bool Visible) {
  // The outer window is centred, frame and title bar included. A move made
  // before Qt creates the system's window asks the desktop to place the
  // frame there (on X11 the frame is not known until the window is mapped,
  // and a move made later would place the inside there instead).
  if (Visible && !Centred && !testAttribute(Qt::WA_WState_Created)) {
    Centred = true;
    if (const QScreen* Screen = screen()) move(CentredIn(Screen->availableGeometry(), OuterSize));
  }
  QMainWindow::setVisible(Visible);
}

void TMainWindow::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  if (Placed) return;
  Placed = true;
  FitOuterSize();
  if (FirstFocus) FirstFocus->setFocus(Qt::TabFocusReason);
  // Qt sends this event before the window is mapped, so no input can have
  // reached it yet.
  Fire(OnActivate);
}

void TMainWindow::changeEvent(QEvent* Event) {
  QMainWindow::changeEvent(Event);
  if (Event->type() != QEvent::ActivationChange || !isActiveWindow() || Framed) return;
  Framed = true;
  // By now the desktop has put its frame around the window.
  FitOuterSize();
}

namespace {

// The path of the one local file that Data carries, or nothing.
QString DroppedFile(const QMimeData* Data) {
  if (Data == nullptr || !Data->hasUrls()) return {};
  const QList<QUrl> Urls = Data->urls();
  if (Urls.size() != 1 || !Urls.constFirst().isLocalFile()) return {};
  return QDir::toNativeSeparators(Urls.constFirst().toLocalFile());
}

}  // namespace

void TMainWindow::AcceptFileDrops(TFileDropEvent Handler) {
  OnFileDrop = std::move(Handler);
  setAcceptDrops(true);
}

void TMainWindow::dragEnterEvent(QDragEnterEvent* Event) {
  if (OnFileDrop && !DroppedFile(Event->mimeData()).isEmpty()) Event->acceptProposedAction();
}

void TMainWindow::dragMoveEvent(QDragMoveEvent* Event) {
  if (OnFileDrop && !DroppedFile(Event->mimeData()).isEmpty()) Event->acceptProposedAction();
}

void TMainWindow::dropEvent(QDropEvent* Event) {
  const QString Path = DroppedFile(Event->mimeData());
  if (!OnFileDrop || Path.isEmpty()) return;
  Event->acceptProposedAction();
  Fire([&] { OnFileDrop(Path); });
}

}  // namespace window
