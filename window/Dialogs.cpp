// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"

#include <QDir>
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

// UTF-8 on both systems: Linux's file calls take it as the name's bytes (as
// Qt 6 does on Unix), and the Windows file layer opens a path by its UTF-16
// form, with the system's separators there: "//?/C:/a" would not be the
// "\\?\C:\a" it names. A macOS file layer would want the decomposed form
// (NFD) that QFile::encodeName gives there.
std::string PathForTheSystem(const QString& Path) { return QDir::toNativeSeparators(Path).toStdString(); }

}  // namespace window
