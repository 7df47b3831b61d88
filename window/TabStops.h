// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control that stands in the Tab chain as several widgets of its own.

#include <QList>

class QWidget;

namespace window {

class TTabStops {
 public:
  // The widgets that stand in the chain in the control's place, in order.
  virtual QList<QWidget*> TabStops() const = 0;

 protected:
  ~TTabStops() = default;
};

}  // namespace window
