// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls that hold a choice: radio groups, check boxes and drop-down lists.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QList>
#include <QStringList>

#include "Event.h"
#include "TabStops.h"

class QButtonGroup;
class QRadioButton;

namespace window {

// A framed group of radio buttons, top to bottom, exactly one selected. It is
// one stop of the Tab key, landing on the selected choice; the arrow keys
// move the selection inside it.
class TRadioGroup : public QGroupBox, public TTabStops {
 public:
  TRadioGroup(QWidget* Parent, QRect Bounds, const QString& Caption, const QStringList& Items);

  // The selected choice, 0 for the top one.
  int ItemIndex() const;
  // A value beyond the last choice selects the last choice; below 0 selects the first.
  void SetItemIndex(int Index);
  const QList<QRadioButton*>& Buttons() const { return Items; }
  // Every choice stands in the Tab chain; only the selected one takes Tab.
  QList<QWidget*> TabStops() const override;

  // Runs when the user selects a choice, by mouse or keyboard.
  TEvent OnClick;

 protected:
  void resizeEvent(QResizeEvent* Event) override;
  void changeEvent(QEvent* Event) override;

 private:
  void LayOutItems();
  void KeepOnlySelectedInTabChain();

  QButtonGroup* Group;
  QList<QRadioButton*> Items;
};

class TCheckBox : public QCheckBox {
 public:
  TCheckBox(QWidget* Parent, QRect Bounds, const QString& Caption);
  bool Checked() const { return isChecked(); }
  void SetChecked(bool Checked) { setChecked(Checked); }

  // Runs when the user checks or unchecks the box, by mouse or keyboard.
  TEvent OnClick;

 protected:
  // The whole box answers a click, not only the square and the caption's letters.
  bool hitButton(const QPoint& Position) const override;
};

// A drop-down list the user cannot type into.
class TComboBox : public QComboBox {
 public:
  TComboBox(QWidget* Parent, QRect Bounds, const QStringList& Items, int ItemHeight);

  // The selected item, -1 when nothing is selected.
  int ItemIndex() const { return currentIndex(); }
  // Anything outside the list selects nothing.
  void SetItemIndex(int Index);

  // Runs when the user picks an item.
  TEvent OnChange;
};

}  // namespace window
