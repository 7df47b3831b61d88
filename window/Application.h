// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: the title, the desktop entry, the one main window
// and the event loop.

#include <QApplication>
#include <QByteArray>
#include <QString>

class QMainWindow;

namespace window {

class TApplication {
 public:
  // Qt is given the program's name alone: the programs take no command line,
  // and Qt would take its own options from it (-reverse, -style, -platform,
  // -qwindowtitle, -qwindowgeometry ...). Qt's settings in the environment
  // (QT_SCALE_FACTOR, QT_QPA_PLATFORM ...) are the system's, and stay.
  TApplication(int& ArgC, char** ArgV);
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The name under which the running program is listed, and the caption of
  // the error boxes it shows.
  static void SetTitle(const QString& Title);
  static QString Title();
  // Ties the program's windows to its desktop entry, DesktopFileName.desktop:
  // Wayland desktops take the name as the windows' application, and the
  // windows show the entry's icon, from the installed icon theme where it has
  // one and built into the program otherwise (on Windows, the program's own).
  static void SetDesktopEntry(const QString& DesktopFileName);

  // Shows the window and runs the event loop until it is closed; returns 1
  // at once, saying why, when the system made no window for it.
  int Run(QMainWindow& MainWindow);

 private:
  // While Qt starts: with no display to open, Qt would abort with its own
  // messages; instead one line says so and the program exits with 1.
  class TDisplayCheck {
   public:
    explicit TDisplayCheck(const char* ProgramPath);
    // Qt has started: its messages go their usual way again.
    void Passed();
  };

  // While Qt starts, where the session has no bus: Qt is kept from starting
  // one (on X, libdbus would launch a bus of its own, which stays running
  // and writes into the home folder) and from making a runtime folder in
  // the temporary folder. Where the session has a bus, nothing changes, so
  // that screen readers reach the program through it.
  class TNoServicesOfOurOwn {
   public:
    TNoServicesOfOurOwn();
    // Qt has started: the temporary folder is the session's again.
    void Passed();

   private:
    QByteArray TemporaryFolder;
    bool TemporaryFolderWasSet = false;
  };

  // While Qt starts, on a Wayland desktop that runs X programs too (XWayland:
  // an X display beside the Wayland one): Qt is asked for X first, where
  // the window keeps its exact outer size, its centring and the desktop's
  // frame (Wayland places windows itself and leaves the frame to the
  // program), and Wayland only should X fail. Qt would try Wayland first,
  // and say so where its Wayland plugin is not installed. A user's own
  // QT_QPA_PLATFORM wins; with no X display, Qt takes Wayland itself.
  class TXFirstOnWayland {
   public:
    TXFirstOnWayland();
    // Qt has started: the environment is as it was.
    void Passed();

   private:
    bool Asked = false;
  };

  TNoServicesOfOurOwn NoServices;  // before Qt, which reads the environment as it starts
  TXFirstOnWayland XFirst;         // the same
  TDisplayCheck DisplayCheck;      // before Qt, so that it watches Qt's start
  int QtArgC;                      // what Qt is given as the command line: the program's name
  char* QtArgV[2];
  QApplication Qt;
};

}  // namespace window
