// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Choices.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <algorithm>

namespace window {

namespace {

// Like the desktop's own radio buttons, the whole row answers a click, not
// only the circle and the caption's letters.
class TChoiceButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& Position) const override { return rect().contains(Position); }
};

}  // namespace

TRadioGroup::TRadioGroup(QWidget* Parent, QRect Bounds, const QString& Caption, const QStringList& Captions)
    : QGroupBox(Caption, Parent), Group(new QButtonGroup(this)) {
  for (const QString& ItemCaption : Captions) {
    QRadioButton* Item = new TChoiceButton(ItemCaption, this);
    Group->addButton(Item, static_cast<int>(Items.size()));
    Items.append(Item);
  }
  QObject::connect(Group, &QButtonGroup::idClicked, this, [this] {
    KeepOnlySelectedInTabChain();
    Fire(OnClick);
  });
  setGeometry(Bounds);
  LayOutItems();
}

int TRadioGroup::ItemIndex() const { return Group->checkedId(); }

void TRadioGroup::SetItemIndex(int Index) {
  if (Items.isEmpty()) return;
  Items[std::clamp(Index, 0, static_cast<int>(Items.size()) - 1)]->setChecked(true);
  KeepOnlySelectedInTabChain();
}

QList<QWidget*> TRadioGroup::TabStops() const { return {Items.cbegin(), Items.cend()}; }

void TRadioGroup::KeepOnlySelectedInTabChain() {
  // Tab lands on the selected choice only; the others are reached with the arrows.
  const int Selected = ItemIndex();
  for (int I = 0; I < Items.size(); ++I)
    Items[I]->setFocusPolicy(I == Selected || Selected < 0 ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioGroup::LayOutItems() {
  // The choices share the height below the caption evenly, top to bottom:
  // what does not divide evenly stays below the last, and rows lower than a
  // choice let the choices overlap. Qt's box layout would spread the rest
  // over the rows and push overlapping choices apart, so they are placed here.
  const int Top = fontMetrics().height();
  const int Bottom = height() - 4;
  const int Count = static_cast<int>(Items.size());
  if (Count == 0) return;
  const int Step = std::max(1, (Bottom - Top) / Count);
  for (int I = 0; I < Count; ++I)
    Items[I]->setGeometry(8, Top + I * Step + (Step - Items[I]->sizeHint().height()) / 2,
                          std::max(0, width() - 12), Items[I]->sizeHint().height());
}

void TRadioGroup::resizeEvent(QResizeEvent* Event) {
  QGroupBox::resizeEvent(Event);
  LayOutItems();
}

void TRadioGroup::changeEvent(QEvent* Event) {
  QGroupBox::changeEvent(Event);
  if (Event->type() == QEvent::FontChange) LayOutItems();
}

bool TCheckBox::hitButton(const QPoint& Position) const { return rect().contains(Position); }

TCheckBox::TCheckBox(QWidget* Parent, QRect Bounds, const QString& Caption) : QCheckBox(Caption, Parent) {
  setGeometry(Bounds);
  QObject::connect(this, &QCheckBox::clicked, this, [this] { Fire(OnClick); });
}

namespace {

// Gives every item of a drop-down list the same height.
class TFixedHeightDelegate : public QStyledItemDelegate {
 public:
  TFixedHeightDelegate(int Height, QObject* Parent) : QStyledItemDelegate(Parent), ItemHeight(Height) {}
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    return {QStyledItemDelegate::sizeHint(Option, Index).width(), ItemHeight};
  }

 private:
  int ItemHeight;
};

}  // namespace

TComboBox::TComboBox(QWidget* Parent, QRect Bounds, const QStringList& Items, int ItemHeight)
    : QComboBox(Parent) {
  setEditable(false);
  addItems(Items);
  setCurrentIndex(-1);
  view()->setItemDelegate(new TFixedHeightDelegate(ItemHeight, this));
  setGeometry(Bounds);
  QObject::connect(this, &QComboBox::activated, this, [this] { Fire(OnChange); });
}

void TComboBox::SetItemIndex(int Index) { setCurrentIndex(Index >= 0 && Index < count() ? Index : -1); }

}  // namespace window
