// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system's own Open dialog on the Windows desktop (wine's, when run by
// tests/windows/window-tests-on-the-desktop.sh), read as the system shows it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <thread>

#include "QtPrinters.h"
#include "WindowsOpenDialog.h"

#include <windows.h>

namespace {

// What the system's dialog lists, as read from its windows by a thread of
// its own while the dialog runs, which then closes the dialog.
struct TDialogRead {
  bool Found = false;
};

QString ClassOf(HWND Window) {
  wchar_t Name[64] = {};
  GetClassNameW(Window, Name, 64);
  return QString::fromWCharArray(Name);
}

// A visible dialog of this process's.
BOOL CALLBACK FindDialog(HWND Window, LPARAM Found) {
  DWORD Process = 0;
  GetWindowThreadProcessId(Window, &Process);
  if (Process != GetCurrentProcessId() || !IsWindowVisible(Window) || ClassOf(Window) != QLatin1String("#32770"))
    return TRUE;
  *reinterpret_cast<HWND*>(Found) = Window;
  return FALSE;
}

// The items of every combo box in the dialog; the list of file types is one.
BOOL CALLBACK ReadComboBoxes(HWND Window, LPARAM Lists) {
  if (ClassOf(Window) != QLatin1String("ComboBox")) return TRUE;
  QStringList Items;
  const auto Count = SendMessageW(Window, CB_GETCOUNT, 0, 0);
  for (LRESULT Item = 0; Item < Count; ++Item) {
    wchar_t Text[256] = {};
    if (SendMessageW(Window, CB_GETLBTEXTLEN, static_cast<WPARAM>(Item), 0) < 255)
      SendMessageW(Window, CB_GETLBTEXT, static_cast<WPARAM>(Item), reinterpret_cast<LPARAM>(Text));
    Items.append(QString::fromWCharArray(Text));
  }
  reinterpret_cast<QList<QStringList>*>(Lists)->append(Items);
  return TRUE;
}

}  // namespace

TEST(WindowsOpenDialog, ListsTheTypeBySavedGamesAlone) {
  if (QGuiApplication::platformName() != QLatin1String("windows"))
    GTEST_SKIP() << "the system's dialog needs the Windows desktop (window-tests-on-the-desktop.sh)";
  TDialogRead Read;
  QList<QStringList> Lists;
  std::thread Reader([&] {
    // The limit only catches a hang.
    const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < Until) {
      HWND Dialog = nullptr;
      EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&Dialog));
      if (Dialog != nullptr) {
        EnumChildWindows(Dialog, ReadComboBoxes, reinterpret_cast<LPARAM>(&Lists));
        Read.Found = true;
        PostMessageW(Dialog, WM_COMMAND, IDCANCEL, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  QString Folder;
  const std::optional<QString> Chosen = window::AskWithTheSystemsDialog(nullptr, "Saved Games (*.GAM)", Folder);
  Reader.join();
  ASSERT_TRUE(Read.Found) << "no dialog of the system's opened";
  EXPECT_FALSE(Chosen.has_value());
  // Its list of types holds the name alone; no list shows the pattern.
  EXPECT_TRUE(Lists.contains(QStringList{"Saved Games"})) << Lists.size() << " lists";
  for (const QStringList& Items : Lists)
    for (const QString& Item : Items) EXPECT_FALSE(Item.contains("*.GAM")) << Item.toStdString();
}
