// What both editors' windows do alike where only Linux can make the fault:
// every failing system call shown with its reason (fault injection), and a
// path with markup tags, which Windows names cannot hold.
#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>
#include <vector>

#include "EditorSuite.h"
#include "EditorUnderTest.h"
#include "FaultInjection.h"
#include "GameFiles.h"
#include "QtPrinters.h"

using editortests::MakeEditorUnderTest;
using testsupport::ReadWholeFile;
using testsupport::TBytes;
using testsupport::TCall;
using testsupport::TFault;
using testsupport::TTempDir;

namespace {

struct TFaultShown {
  TFault Fault;
  QString Shown;
};

// A failure at each call of a save that writes Fields fields.
std::vector<TFaultShown> SaveFaults(int Fields) {
  std::vector<TFaultShown> Faults = {
      {{TCall::Stat, 1}, "Not saved: Cannot open the file"},
      {{TCall::Open, 1}, "Not saved: Cannot open the file"},
      {{TCall::Fstat, 1}, "Not saved: Cannot open the file"},
  };
  for (int Field = 1; Field <= Fields; ++Field) {
    Faults.push_back({{TCall::Pread, Field}, "Not saved: Read error"});
    Faults.push_back({{TCall::Pwrite, Field}, "Not saved: Write error"});
  }
  Faults.push_back({{TCall::Fdatasync, 1}, "Not saved: Could not write to disk"});
  Faults.push_back({{TCall::Close, 1}, "Not saved: Could not close the file"});
  return Faults;
}

// A failure at each call of a load that reads Fields fields.
std::vector<TFaultShown> LoadFaults(int Fields) {
  std::vector<TFaultShown> Faults = {
      {{TCall::Stat, 1}, "Cannot open the file"},
      {{TCall::Fstat, 1}, "Cannot open the file"},
  };
  for (int Field = 1; Field <= Fields; ++Field) Faults.push_back({{TCall::Pread, Field}, "Read error"});
  Faults.push_back({{TCall::Close, 1}, "Could not close the file"});
  return Faults;
}

}  // namespace

TEST(EDITOR_SUITE(Window), AFaultAtAnyStepIsShownAndNothingIsReportedSaved) {
  TTempDir Dir;
  auto Editor = MakeEditorUnderTest();
  const std::string Path = Dir.File("GAME1.GAM");
  Editor->MakeGameAt(Path);
  const TBytes Before = ReadWholeFile(Path);
  Editor->Open(Path);
  Editor->Edit();

  for (const TFaultShown& Case : SaveFaults(Editor->FieldsWritten())) {
    SCOPED_TRACE(testsupport::Describe(Case.Fault));
    {
      testsupport::TArmedFault Armed(Case.Fault);
      Editor->Save();
      EXPECT_TRUE(Armed.Happened());
    }
    EXPECT_EQ(Editor->Status(), Case.Shown);
    EXPECT_TRUE(Editor->StillHoldsTheEdit());
    EXPECT_EQ(ReadWholeFile(Path), Before);
  }

  for (const TFaultShown& Case : LoadFaults(Editor->FieldsRead())) {
    SCOPED_TRACE(testsupport::Describe(Case.Fault));
    testsupport::TArmedFault Armed(Case.Fault);
    Editor->Open(Path);
    EXPECT_TRUE(Armed.Happened());
    EXPECT_EQ(Editor->Status(), Case.Shown);
    Editor->ExpectShowsNoGame();
  }
}

TEST(EDITOR_SUITE(Window), APathWithMarkupShowsLiterally) {
  TTempDir Dir;
  auto Editor = MakeEditorUnderTest();
  // A path holds no "/" but its separators: markup without closing tags.
  const std::string Folder = Dir.File("<b><i>bold &amp;");
  std::filesystem::create_directory(Folder);
  const std::string Path = Folder + "/<img src=x>&lt;.GAM";
  Editor->MakeGameAt(Path);
  Editor->Open(Path);
  Editor->ExpectShowsTheGame(Path);
  EXPECT_EQ(Editor->StatusLabel()->textFormat(), Qt::PlainText);
  EXPECT_TRUE(Editor->StatusLabel()->toolTip().contains(QString::fromStdString(Path).toHtmlEscaped()));
}
