#include "Application.h"

#include <QMessageBox>

#include "Event.h"
#include "IntegerText.h"
#include "MainWindow.h"

namespace window {

TConversionError::TConversionError(const QString& OffendingText)
    : std::runtime_error("not a valid integer value"), Text(OffendingText) {}

std::int32_t StrToInt(const QString& Text) {
  // Only ASCII can make a number; anything else fails the parse as it should.
  const std::optional<std::int32_t> Value = ParseInteger(Text.toStdString());
  if (!Value) throw TConversionError(Text);
  return *Value;
}

TApplication::TApplication(int& ArgC, char** ArgV) : Qt(ArgC, ArgV) {}

void TApplication::SetTitle(const QString& Title) {
  // The application name, not Qt's display name: on X11 a display name would
  // be appended to every window caption.
  QCoreApplication::setApplicationName(Title);
}

QString TApplication::Title() { return QCoreApplication::applicationName(); }

std::function<void()> TApplication::BeepSound;

void TApplication::Beep() {
  if (BeepSound) BeepSound();
  else QApplication::beep();
}

int TApplication::Run(TMainWindow& MainWindow) {
  MainWindow.show();
  // Without a window manager (a bare X server) nothing else would activate it.
  MainWindow.activateWindow();
  return QApplication::exec();
}

namespace {

void ShowStopBox(const QString& Text) {
  QMessageBox Box(QMessageBox::Critical, TApplication::Title(), Text, QMessageBox::Ok,
                  QApplication::activeWindow());
  Box.setTextFormat(Qt::PlainText);
  Box.exec();
}

}  // namespace

void ShowConversionError(const TConversionError& Error) {
  ShowStopBox(QStringLiteral("'%1' is not a valid integer value.").arg(Error.Text));
}

void Fire(const TEvent& Handler) {
  if (!Handler) return;
  try {
    Handler();
  } catch (const TConversionError& Error) {
    ShowConversionError(Error);
  } catch (const std::exception& Error) {
    ShowStopBox(QString::fromLocal8Bit(Error.what()));
  } catch (...) {
    ShowStopBox(QStringLiteral("Unexpected error."));
  }
}

}  // namespace window
