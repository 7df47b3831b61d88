// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Open dialog on Linux, where it is Qt's own: it names a saved game's
// type from the MIME type the package installs (the tests point the MIME
// database at a copy of it), and learns it from the name alone.
#include <gtest/gtest.h>

#include <QFileSystemModel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>
#include <sys/inotify.h>
#include <unistd.h>

#include "Dialogs.h"
#include "GameFiles.h"
#include "MainWindow.h"
#include "Modal.h"

namespace {

// Counts how often anyone opens one file, from the kernel's own notices.
class TOpenCount {
 public:
  explicit TOpenCount(const std::string& Path)
      : Notices(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(Notices, 0);
    EXPECT_GE(inotify_add_watch(Notices, Path.c_str(), IN_OPEN | IN_ACCESS), 0);
  }
  ~TOpenCount() { close(Notices); }
  TOpenCount(const TOpenCount&) = delete;
  TOpenCount& operator=(const TOpenCount&) = delete;

  // The opens and reads noticed since the last call.
  std::pair<int, int> OpensAndReads() {
    int Opens = 0, Reads = 0;
    alignas(inotify_event) char Buffer[4096];
    for (ssize_t Length; (Length = read(Notices, Buffer, sizeof Buffer)) > 0;) {
      for (ssize_t At = 0; At < Length;) {
        const auto* Notice = reinterpret_cast<const inotify_event*>(Buffer + At);
        if (Notice->mask & IN_OPEN) ++Opens;
        if (Notice->mask & IN_ACCESS) ++Reads;
        At += static_cast<ssize_t>(sizeof(inotify_event) + Notice->len);
      }
    }
    return {Opens, Reads};
  }

 private:
  int Notices;
};

}  // namespace

TEST(OpenDialog, NamesAFilesTypeFromItsNameAndNeverOpensIt) {
  window::TMainWindow Window{QSize(300, 200)};
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  // A saved game, and a file whose name no type claims, which Qt's own
  // lookup would read to guess from its first bytes.
  const struct {
    const char* Name;
    const char* Type;
  } Cases[] = {
      {"LOOK.GAM", "TAVREK saved game"},
      {"LOOK.Q7Z", "unknown"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    testsupport::TTempDir Dir;
    const std::string File = Dir.File(Case.Name);
    testsupport::TGameImage(115000).WriteTo(File);
    TOpenCount Count(File);
    window::TOpenDialog Dialog(&Window, "All files (*)");

    QString Type;
    testsupport::AnswerNextModal([&](QWidget* Modal) {
      auto* List = Modal->findChild<QTreeView*>("treeView");
      auto* Name = Modal->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_TRUE(List && Name);
      Name->setText(QString::fromStdString(Dir.Path()));
      QTest::keyClick(Name, Qt::Key_Return);
      auto* Model = qobject_cast<QFileSystemModel*>(List->model());
      ASSERT_NE(Model, nullptr);
      const QModelIndex Item = Model->index(QString::fromStdString(File));
      ASSERT_TRUE(QTest::qWaitFor([&] { return Item.isValid() && !Model->type(Item).isEmpty(); }));
      Type = Model->type(Item);
      // Chosen in the list, as the user would, then taken.
      List->setFocus();
      QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, List->visualRect(Item).center());
      QTest::qWait(100);
      QTest::keyClick(List, Qt::Key_Return);
    });
    ASSERT_TRUE(Dialog.Execute());
    EXPECT_EQ(Dialog.FileName(), QString::fromStdString(File));
    EXPECT_EQ(Type, Case.Type);
    EXPECT_EQ(Count.OpensAndReads(), (std::pair{0, 0})) << "opens and reads of the file by the dialog";
  }
}
