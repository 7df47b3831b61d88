/*
 * Sends a drag enter and then a drop to the native window that holds the target, with the same
 * mime data and point for both.
 */
#include "Drops.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWindow>
#include <QWidget>

namespace testsupport {

bool DropOn(QWidget* Target, const TDropped& What) {
  QMimeData Data;
  if (!What.Urls.isEmpty()) Data.setUrls(What.Urls);
  if (!What.Text.isEmpty()) Data.setText(What.Text);
  QWidget* Window = Target->window();
  // The events go to the window's handle, so the point is in window coordinates; the window needs
  // its native handle by now.
  const QPoint Where = Target->mapTo(Window, Target->rect().center());
  QDragEnterEvent Enter(Where, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Window->windowHandle(), &Enter);
  if (!Enter.isAccepted()) return false;
  QDropEvent Drop(QPointF(Where), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Window->windowHandle(), &Drop);
  return Drop.isAccepted();
}

}  // namespace testsupport
