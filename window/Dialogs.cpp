#include "Dialogs.h"

#include <QFileDialog>
#include <QSettings>

namespace window {

namespace {

// Qt's file dialog keeps its history, sizes and last folder in Qt's own
// settings of the user (on Linux ~/.config/QtProject.conf), which it reads when
// it opens and writes when it closes. These programs keep no state: Qt's
// user settings are sent to a place where no file can be read or made, so
// that every dialog starts afresh and nothing is written.
void KeepNoDialogSettings() {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

}  // namespace

TOpenDialog::TOpenDialog(QWidget* ParentWindow, const QString& NameFilter)
    : Parent(ParentWindow), Filter(NameFilter) {
  KeepNoDialogSettings();
}

bool TOpenDialog::Execute() {
  // A new dialog each time, so that nothing of it (such as the name
  // completer's list) outlives the choice.
  QFileDialog Dialog(Parent, QStringLiteral("Open"), Folder);
  // Qt's own dialog on every desktop: it accepts a name that does not exist yet.
  Dialog.setOption(QFileDialog::DontUseNativeDialog);
  // A dialog that only opens: no deleting, renaming or making folders in it.
  Dialog.setOption(QFileDialog::ReadOnly);
  Dialog.setAcceptMode(QFileDialog::AcceptOpen);
  Dialog.setFileMode(QFileDialog::AnyFile);
  Dialog.setNameFilter(Filter);
  const bool Chosen = Dialog.exec() == QDialog::Accepted && !Dialog.selectedFiles().isEmpty();
  Folder = Dialog.directory().absolutePath();
  if (Chosen) ChosenFile = Dialog.selectedFiles().constFirst();
  return Chosen;
}

// UTF-8 on both systems: Linux's file calls take it as the name's bytes (as
// Qt 6 does on Unix), and the Windows file layer opens a path by its UTF-16
// form. A macOS file layer would want the decomposed form (NFD) that
// QFile::encodeName gives there.
std::string PathForTheSystem(const QString& Path) { return Path.toStdString(); }

}  // namespace window
