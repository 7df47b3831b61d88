#include "Dialogs.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include "QtOpenDialog.h"
#ifdef _WIN32
#include <QGuiApplication>

#include "WindowsOpenDialog.h"
#endif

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
#ifdef _WIN32
  // On the Windows desktop, the system's own dialog, as Windows users know it.
  const std::optional<QString> Chosen = QGuiApplication::platformName() == QLatin1String("windows")
                                            ? AskWithTheSystemsDialog(Parent, Filter, Folder)
                                            : AskWithQtsDialog(Parent, Filter, Folder);
#else
  const std::optional<QString> Chosen = AskWithQtsDialog(Parent, Filter, Folder);
#endif
  if (Chosen) ChosenFile = *Chosen;
  return Chosen.has_value();
}

// Linux's file calls take the name's bytes in the locale's encoding; the
// Windows file layer takes UTF-8, which holds every name, and opens it by its
// UTF-16 form (QFile::encodeName would give the ANSI code page there), with
// the system's separators: "//?/C:/a" would not be the "\\?\C:\a" it names.
std::string PathForTheSystem(const QString& Path) {
#ifdef _WIN32
  return QDir::toNativeSeparators(Path).toStdString();
#else
  return QFile::encodeName(Path).toStdString();
#endif
}

}  // namespace window
