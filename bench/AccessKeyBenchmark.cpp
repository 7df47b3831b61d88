// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Key-to-exit of the treasury editor's Quit access key: the real window,
// shown and active, gets Alt+Q as the keyboard delivers it, and the time runs
// until its event loop has ended (all that is left of the program is to
// return from main). Round after round in one process, on whatever Qt
// platform QT_QPA_PLATFORM names; prints the median and the spread.
// Usage: access-key-benchmark [ROUNDS]
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Application.h"
#include "Money.h"

namespace {

using TClock = std::chrono::steady_clock;

double Milliseconds(TClock::duration Span) { return std::chrono::duration<double, std::milli>(Span).count(); }

double Percentile(std::vector<double> Values, double Fraction) {
  std::sort(Values.begin(), Values.end());
  return Values[static_cast<std::size_t>(Fraction * static_cast<double>(Values.size() - 1) + 0.5)];
}

}  // namespace

int main(int ArgC, char** ArgV) {
  const int Rounds = ArgC > 1 ? std::atoi(ArgV[1]) : 50;
  window::TApplication Application(ArgC, ArgV);
  window::TApplication::SetTitle(QStringLiteral("TAVREK Bucks"));
  std::vector<double> KeyToExit;
  for (int Round = 0; Round < Rounds; ++Round) {
    TForm1 Window;
    Form1 = &Window;
    TClock::time_point Pressed;
    // Once the window is active, inside the running event loop as a real key would be.
    QTimer Poll;
    QObject::connect(&Poll, &QTimer::timeout, [&] {
      if (!Window.isActiveWindow()) return;
      Poll.stop();
      Pressed = TClock::now();
      QTest::keyPress(Window.windowHandle(), Qt::Key_Q, Qt::AltModifier);
      QTest::keyRelease(Window.windowHandle(), Qt::Key_Q, Qt::AltModifier);
    });
    Poll.start(5);
    Window.show();
    Window.activateWindow();
    QApplication::exec();
    KeyToExit.push_back(Milliseconds(TClock::now() - Pressed));
    Form1 = nullptr;
  }
  const char* Platform = std::getenv("QT_QPA_PLATFORM");
  std::printf("coffrex Alt+Q, key to the end of the event loop, %d runs on the %s platform:\n", Rounds,
              Platform ? Platform : "default");
  std::printf("  median %.2f ms   10%% %.2f ms   90%% %.2f ms   max %.2f ms\n", Percentile(KeyToExit, 0.5),
              Percentile(KeyToExit, 0.1), Percentile(KeyToExit, 0.9), Percentile(KeyToExit, 1.0));
  return 0;
}
