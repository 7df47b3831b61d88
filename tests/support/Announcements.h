// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology hears of a control while a test drives it.

#include <QAccessible>
#include <QList>
#include <QStringList>

class QObject;

namespace testsupport {

// While it lives, Qt's accessibility is on, as when a screen reader has
// connected (through Qt's platform layer: Qt has no other way), and Qt's
// accessibility events go to it instead of the system: it keeps the new
// text of every text change of Watched, and the role of what sent it.
class TAnnouncements {
 public:
  explicit TAnnouncements(const QObject* Watched);
  ~TAnnouncements();
  TAnnouncements(const TAnnouncements&) = delete;
  TAnnouncements& operator=(const TAnnouncements&) = delete;

  QStringList Texts;               // the new text of each text change, in order
  QList<QAccessible::Role> Roles;  // of what each came from

 private:
  static void Record(QAccessibleEvent* Event);
  QAccessible::UpdateHandler Usual = nullptr;
};

}  // namespace testsupport
