#include "MainWindow.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include "Choices.h"

namespace window {

TMainWindow::TMainWindow(QSize Outer) : OuterSize(Outer), ClientArea(new QWidget(this)) {
  setCentralWidget(ClientArea);
  setFixedSize(OuterSize);
}

QMenu* TMainWindow::AddMenu(const QString& Caption) { return menuBar()->addMenu(Caption); }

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
    // Every choice of a radio group stands in the chain; only the selected one takes Tab.
    if (auto* Group = dynamic_cast<TRadioGroup*>(Control))
      for (QRadioButton* Item : Group->Buttons()) Stops.append(Item);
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
  setFixedSize(OuterSize.width() - Frame.left() - Frame.right(),
               OuterSize.height() - Frame.top() - Frame.bottom());
}

void TMainWindow::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  if (Placed) return;
  Placed = true;
  FitOuterSize();
  if (FirstFocus) FirstFocus->setFocus(Qt::TabFocusReason);
  if (const QScreen* Screen = screen()) {
    QRect Outer(QPoint(0, 0), OuterSize);
    Outer.moveCenter(Screen->availableGeometry().center());
    move(Outer.topLeft());
  }
}

void TMainWindow::changeEvent(QEvent* Event) {
  QMainWindow::changeEvent(Event);
  if (Event->type() != QEvent::ActivationChange || !isActiveWindow() || Activated) return;
  Activated = true;
  // By now the desktop has put its frame around the window.
  FitOuterSize();
  Fire(OnActivate);
}

}  // namespace window
