// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include <QDir>
#include <QIcon>
#include <QMainWindow>
#include <QWindow>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace window {

namespace {

std::string ProgramName;
QtMessageHandler UsualHandler = nullptr;
// What Qt said while starting, passed on once it has started.
std::vector<std::pair<QtMsgType, QString>> HeldMessages;

// Where no folder can be made: Qt's runtime folder, where the session names
// none, would be made in the temporary folder.
constexpr const char* NowhereToMakeFolders = "/dev/null";

std::string Described(const char* Variable) {
  const char* Value = std::getenv(Variable);
  if (Value == nullptr || *Value == '\0') return std::string(Variable) + " not set";
  return std::string(Variable) + "=\"" + Value + "\"";
}

void WhileQtStarts(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
  if (Type != QtFatalMsg) {
    HeldMessages.emplace_back(Type, Message);
    return;
  }
  // The only fatal error of Qt's start: no display could be opened, or there
  // is no plugin for the kind of display asked for.
  std::fprintf(stderr, "%s: no display could be opened (%s, %s); start it from a desktop session\n",
               ProgramName.c_str(), Described("DISPLAY").c_str(), Described("WAYLAND_DISPLAY").c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

// The window could not be made: one line says so where the program has an
// error output (a terminal; on Windows, an output that it was started with).
void SayThatNoWindowCouldBeMade() {
  std::fprintf(stderr, "%s: the window could not be made (no desktop to show it on); start it from a desktop session\n",
               ProgramName.c_str());
  std::fflush(stderr);
}

}  // namespace

TApplication::TDisplayCheck::TDisplayCheck(const char* ProgramPath) {
  const std::string Path = ProgramPath ? ProgramPath : "";
  ProgramName = Path.substr(Path.find_last_of("/\\") + 1);  // after the last folder separator
  UsualHandler = qInstallMessageHandler(WhileQtStarts);
}

void TApplication::TDisplayCheck::Passed() {
  qInstallMessageHandler(UsualHandler);
  for (const auto& [Type, Message] : HeldMessages) {
    // Qt's words on the runtime folder it could not make there: as meant.
    if (Message.contains(QLatin1String(NowhereToMakeFolders))) continue;
    qt_message_output(Type, QMessageLogContext(), Message);
  }
  HeldMessages.clear();
}

#ifdef Q_OS_UNIX
namespace {

// libdbus takes a socket of the user's at $XDG_RUNTIME_DIR/bus for the
// session bus when DBUS_SESSION_BUS_ADDRESS names none.
bool SessionHasABus() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QByteArray Runtime = qgetenv("XDG_RUNTIME_DIR");
  if (Runtime.isEmpty()) return false;
  struct stat Info {};
  return ::stat((Runtime + "/bus").constData(), &Info) == 0 && S_ISSOCK(Info.st_mode) && Info.st_uid == ::getuid();
}

}  // namespace
#endif

TApplication::TNoServicesOfOurOwn::TNoServicesOfOurOwn() {
#ifdef Q_OS_UNIX
  // An address that refuses at once: Qt goes on without a bus, and libdbus
  // starts none.
  if (!SessionHasABus()) qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");
  // Qt looks into its runtime folder as it starts (for a sandbox's marker);
  // where XDG_RUNTIME_DIR names no usable one, it would make one in the
  // temporary folder, which for that moment is a place where nothing can be made.
  TemporaryFolderWasSet = qEnvironmentVariableIsSet("TMPDIR");
  TemporaryFolder = qgetenv("TMPDIR");
  qputenv("TMPDIR", NowhereToMakeFolders);
#endif
}

void TApplication::TNoServicesOfOurOwn::Passed() {
#ifdef Q_OS_UNIX
  if (TemporaryFolderWasSet) qputenv("TMPDIR", TemporaryFolder);
  else qunsetenv("TMPDIR");
#endif
}

TApplication::TXFirstOnWayland::TXFirstOnWayland() {
#ifdef Q_OS_UNIX
  const bool Wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
  if (!Wayland || qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  Asked = true;
  qputenv("QT_QPA_PLATFORM", "xcb;wayland");
#endif
}

void TApplication::TXFirstOnWayland::Passed() {
  if (Asked) qunsetenv("QT_QPA_PLATFORM");
}

TApplication::TApplication(int& ArgC, char** ArgV)
    : DisplayCheck(ArgC > 0 ? ArgV[0] : nullptr),
      QtArgC(ArgC > 0 ? 1 : 0),
      QtArgV{ArgC > 0 ? ArgV[0] : nullptr, nullptr},
      Qt(QtArgC, QtArgV) {
  NoServices.Passed();
  XFirst.Passed();
  DisplayCheck.Passed();
}

void TApplication::SetTitle(const QString& Title) {
  // The application name, not Qt's display name: on X11 a display name would
  // be appended to every window caption.
  QCoreApplication::setApplicationName(Title);
}

QString TApplication::Title() { return QCoreApplication::applicationName(); }

#ifndef Q_OS_WIN
namespace {

// The icon built into the program: one picture a size, in the folder of
// the program's resources named after its desktop entry.
QIcon BuiltInIcon(const QString& DesktopFileName) {
  QIcon Icon;
  const QDir Pictures(QStringLiteral(":/icons/") + DesktopFileName);
  for (const QString& Picture : Pictures.entryList(QDir::Files)) Icon.addFile(Pictures.filePath(Picture));
  return Icon;
}

}  // namespace
#endif

void TApplication::SetDesktopEntry(const QString& DesktopFileName) {
  QGuiApplication::setDesktopFileName(DesktopFileName);
#ifndef Q_OS_WIN
  // On Windows the windows already take the icon of the program's resources.
  QApplication::setWindowIcon(QIcon::fromTheme(DesktopFileName, BuiltInIcon(DesktopFileName)));
#endif
}

int TApplication::Run(QMainWindow& MainWindow) {
  MainWindow.show();
  // Where the system made no window for it (Windows with no desktop, such as
  // wine with no display: X11 and Wayland fail earlier, while Qt starts), the
  // program would run on with nothing to see or to close.
  if (MainWindow.windowHandle() == nullptr || MainWindow.windowHandle()->handle() == nullptr) {
    SayThatNoWindowCouldBeMade();
    return 1;
  }
  // Without a window manager (a bare X server) nothing else would activate it.
  MainWindow.activateWindow();
  return QApplication::exec();
}

}  // namespace window
