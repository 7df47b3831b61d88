// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: the title, the one main window and the event loop.

#include <QApplication>
#include <QByteArray>
#include <QString>

class QMainWindow;

namespace window {

class TApplication {
 public:
  TApplication(int& ArgC, char** ArgV);
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The name under which the running program is listed, and the caption of
  // the error boxes it shows.
  static void SetTitle(const QString& Title);
  static QString Title();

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

  TNoServicesOfOurOwn NoServices;  // before Qt, which reads the environment as it starts
  TDisplayCheck DisplayCheck;      // before Qt, so that it watches Qt's start
  QApplication Qt;
};

}  // namespace window
