// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcements.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace testsupport {

namespace {

// Sends Qt's accessibility events to the one living TAnnouncements. Qt's update handler is a plain
// function without a context argument, so Record finds its object through these two pointers. A
// second object alive at the same time would take them over from the first.
const QObject* Watched = nullptr;
TAnnouncements* Heard = nullptr;

void SetAccessibilityOn(bool On) {
  if (QPlatformAccessibility* Accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility())
    Accessibility->setActive(On);
}

}  // namespace

TAnnouncements::TAnnouncements(const QObject* Object) {
  Watched = Object;
  Heard = this;
  Usual = QAccessible::installUpdateHandler(Record);
  SetAccessibilityOn(true);
}

TAnnouncements::~TAnnouncements() {
  SetAccessibilityOn(false);
  // Qt gets its former handler back before Heard becomes null.
  QAccessible::installUpdateHandler(Usual);
  Heard = nullptr;
  Watched = nullptr;
}

void TAnnouncements::Record(QAccessibleEvent* Event) {
  if (Heard == nullptr || Event->object() != Watched || Event->type() != QAccessible::TextUpdated) return;
  Heard->Texts.append(static_cast<QAccessibleTextUpdateEvent*>(Event)->textInserted());
  QAccessibleInterface* From = Event->accessibleInterface();
  // Adds a role even without an interface, so Texts and Roles keep matching indexes.
  Heard->Roles.append(From ? From->role() : QAccessible::NoRole);
}

}  // namespace testsupport
