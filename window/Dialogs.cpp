#include "Dialogs.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace window {

namespace {

// "Saved Games|*.GAM" becomes Qt's "Saved Games (*.GAM)"; several patterns
// are separated by ";" in the first form and by spaces in the second.
QStringList QtNameFilters(const QString& Filter) {
  const QStringList Parts = Filter.split(QLatin1Char('|'));
  QStringList Filters;
  for (qsizetype I = 0; I + 1 < Parts.size(); I += 2)
    Filters.append(QStringLiteral("%1 (%2)").arg(Parts[I], QString(Parts[I + 1]).replace(QLatin1Char(';'), QLatin1Char(' '))));
  return Filters;
}

class TScreenCentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* Event) override {
    QMessageBox::showEvent(Event);
    if (const QScreen* Screen = screen()) {
      QRect Box = frameGeometry();
      Box.moveCenter(Screen->availableGeometry().center());
      move(Box.topLeft());
    }
  }
};

}  // namespace

TOpenDialog::TOpenDialog(QWidget* Parent, const QString& Filter) : FileDialog(new QFileDialog(Parent)) {
  // Qt's own dialog on every desktop: it accepts a name that does not exist yet.
  FileDialog->setOption(QFileDialog::DontUseNativeDialog);
  FileDialog->setAcceptMode(QFileDialog::AcceptOpen);
  FileDialog->setFileMode(QFileDialog::AnyFile);
  FileDialog->setNameFilters(QtNameFilters(Filter));
  FileDialog->setWindowTitle(QStringLiteral("Open"));
}

TOpenDialog::~TOpenDialog() { delete FileDialog; }

bool TOpenDialog::Execute() {
  if (FileDialog->exec() != QDialog::Accepted || FileDialog->selectedFiles().isEmpty()) return false;
  ChosenFile = FileDialog->selectedFiles().constFirst();
  return true;
}

void ShowMessageDialog(QWidget* Parent, const QString& Caption, const QString& Text, QMessageBox::Icon Icon,
                       const QString& ButtonCaption) {
  TScreenCentredMessageBox Box(Icon, Caption, Text, QMessageBox::NoButton, Parent);
  Box.setTextFormat(Qt::PlainText);
  QPushButton* Button = Box.addButton(ButtonCaption, QMessageBox::AcceptRole);
  Box.setDefaultButton(Button);
  Box.setEscapeButton(Button);
  Box.exec();
}

}  // namespace window
