#include "Application.h"

#include <QMainWindow>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace window {

namespace {

std::string ProgramName;
QtMessageHandler UsualHandler = nullptr;
// What Qt said while starting, passed on once it has started.
std::vector<std::pair<QtMsgType, QString>> HeldMessages;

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
  for (const auto& [Type, Message] : HeldMessages) qt_message_output(Type, QMessageLogContext(), Message);
  HeldMessages.clear();
}

TApplication::TApplication(int& ArgC, char** ArgV) : DisplayCheck(ArgC > 0 ? ArgV[0] : nullptr), Qt(ArgC, ArgV) {
  DisplayCheck.Passed();
}

void TApplication::SetTitle(const QString& Title) {
  // The application name, not Qt's display name: on X11 a display name would
  // be appended to every window caption.
  QCoreApplication::setApplicationName(Title);
}

QString TApplication::Title() { return QCoreApplication::applicationName(); }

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
