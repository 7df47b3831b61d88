#pragma once
// The application object: the title, the one main window and the event loop,
// and the default report of a failed text-to-integer conversion.

#include <QApplication>
#include <QString>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace window {

class TMainWindow;

// Raised when a text does not convert to an integer; Text is the offending text.
class TConversionError : public std::runtime_error {
 public:
  explicit TConversionError(const QString& OffendingText);
  const QString Text;
};

// The value of Text read as a signed 32-bit integer (see IntegerText.h);
// raises TConversionError with Text when it does not convert.
std::int32_t StrToInt(const QString& Text);

class TApplication {
 public:
  TApplication(int& ArgC, char** ArgV);
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The name under which the running program is listed, and the caption of
  // the error boxes it shows.
  static void SetTitle(const QString& Title);
  static QString Title();

  // The desktop's warning sound, for a refused key.
  static void Beep();
  // Replaces the sound while set, for the tests: a beep cannot be heard headless.
  static std::function<void()> BeepSound;

  // Shows the window and runs the event loop until it is closed.
  int Run(TMainWindow& MainWindow);

 private:
  // While Qt starts: with no display to open, Qt would abort with its own
  // messages; instead one line says so and the program exits with 1.
  class TDisplayCheck {
   public:
    explicit TDisplayCheck(const char* ProgramPath);
    // Qt has started: its messages go their usual way again.
    void Passed();
  };

  TDisplayCheck DisplayCheck;  // before Qt, so that it watches Qt's start
  QApplication Qt;
};

// The message box for a failed conversion: the application title as caption,
// the stop icon, one OK button, "'<text>' is not a valid integer value.".
void ShowConversionError(const TConversionError& Error);

}  // namespace window
