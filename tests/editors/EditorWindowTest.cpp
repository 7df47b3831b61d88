// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What both editors' windows do alike, run against each editor's real
// window on Linux and on Windows: a failure at every step of a load and a
// save shown with its reason, drops, a file that stops being a regular
// file, the status line heard by assistive technology, and a window at twice
// the density. (Paths made to confuse a window are in HostilePathTest.cpp.)
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "Announcements.h"
#include "DesktopPalette.h"
#include "EditorSuite.h"
#include "EditorUnderTest.h"
#include "FailingFiles.h"
#include "GameFiles.h"
#include "Gestures.h"
#include "QtPrinters.h"
#include "ShownWhole.h"

using editortests::MakeEditorUnderTest;
using editortests::TShown;
using testsupport::ReadWholeFile;
using testsupport::TBytes;
using testsupport::TTempDir;

namespace {

using testsupport::TFileFault;
using testsupport::TStep;

struct TFaultShown {
  std::vector<TFileFault> Faults;
  QString Shown;
  bool UndoFails = false;  // the file then holds the edit
};

// A failure at each step of a save that reads Checked fields again, then writes Fields fields.
std::vector<TFaultShown> SaveFaults(int Checked, int Fields) {
  std::vector<TFaultShown> Faults = {{{{TStep::Open, 1}}, "Not saved: Cannot open the file"}};
  for (int Field = 1; Field <= Checked; ++Field) Faults.push_back({{{TStep::Read, Field}}, "Not saved: Read error"});
  for (int Field = 1; Field <= Fields; ++Field) {
    Faults.push_back({{{TStep::Read, Checked + Field}}, "Not saved: Read error"});
    Faults.push_back({{{TStep::Look, Field}}, "Not saved: Read error"});
    Faults.push_back({{{TStep::Write, Field}}, "Not saved: Write error"});
  }
  Faults.push_back({{{TStep::Flush, 1}}, "Not saved: Could not write to disk"});
  Faults.push_back({{{TStep::Look, Fields + 1}}, "Not saved: Read error"});
  Faults.push_back({{{TStep::Close, 1}}, "Not saved: Could not close the file"});
  // The file cannot be opened again after the failed close to put the old bytes back.
  Faults.push_back({{{TStep::Close, 1}, {TStep::Open, 2}},
                    "Not saved: The file may be partly changed", true});
  return Faults;
}

// A failure at each step of a load that reads Fields fields.
std::vector<TFaultShown> LoadFaults(int Fields) {
  std::vector<TFaultShown> Faults = {{{{TStep::Open, 1}}, "Cannot open the file"}};
  for (int Field = 1; Field <= Fields; ++Field) Faults.push_back({{{TStep::Read, Field}}, "Read error"});
  Faults.push_back({{{TStep::Close, 1}}, "Could not close the file"});
  return Faults;
}

std::string Describe(const std::vector<TFileFault>& Faults) {
  std::string Text;
  for (const TFileFault& Fault : Faults) Text += (Text.empty() ? "" : ", ") + testsupport::Describe(Fault);
  return Text;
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

  for (const TFaultShown& Case : SaveFaults(Editor->Facts.FieldsChecked, Editor->Facts.FieldsWritten)) {
    SCOPED_TRACE(Describe(Case.Faults));
    {
      testsupport::TFailingFiles Failing(Case.Faults);
      Editor->Save();
      EXPECT_TRUE(Failing.Happened());
    }
    EXPECT_EQ(Editor->Status(), Case.Shown);
    EXPECT_TRUE(Editor->StillHoldsTheEdit());
    EXPECT_EQ(ReadWholeFile(Path), Case.UndoFails ? Editor->Saved(Before) : Before);
    if (Case.UndoFails) {
      Editor->OpenAnEditedGame(Path);
    }
  }

  for (const TFaultShown& Case : LoadFaults(Editor->Facts.FieldsRead)) {
    SCOPED_TRACE(Describe(Case.Faults));
    testsupport::TFailingFiles Failing(Case.Faults);
    Editor->Open(Path);
    EXPECT_TRUE(Failing.Happened());
    EXPECT_EQ(Editor->Status(), Case.Shown);
    Editor->ExpectShowsNoGame();
  }
}

TEST(EDITOR_SUITE(Window), ADroppedSavedGameOpensLikeOpenAndAnythingElseIsRefused) {
  TTempDir Dir;
  auto Editor = MakeEditorUnderTest();
  const std::string Path = Dir.File("GAME1.GAM");
  const std::string Other = Dir.File("GAME2.GAM");
  Editor->MakeGameAt(Path);
  Editor->MakeGameAt(Other);
  const std::vector<QWidget*> Targets = Editor->Facts.DropTargets;

  using testsupport::DropOn;
  const QUrl File = QUrl::fromLocalFile(QString::fromStdString(Path));
  ASSERT_TRUE(DropOn(Targets.front(), {{File}, {}}));
  Editor->ExpectShowsTheGame(Path);

  const testsupport::TDropped Refused[] = {
      {{File, QUrl::fromLocalFile(QString::fromStdString(Other))}, {}},
      {{QUrl("https://example.com/GAME2.GAM")}, {}},
      {{}, QString::fromStdString(Other)},
  };
  for (const auto& What : Refused) {
    for (QWidget* Target : Targets) {
      SCOPED_TRACE(Target->metaObject()->className());
      EXPECT_FALSE(DropOn(Target, What));
      Editor->ExpectShowsTheGame(Path);
    }
  }

  // A folder is a path like any other: refused as Open would refuse it.
  ASSERT_TRUE(DropOn(Targets.back(), {{QUrl::fromLocalFile(QString::fromStdString(Dir.Path()))}, {}}));
  EXPECT_EQ(Editor->Status(), "Not a regular file");
  Editor->ExpectShowsNoGame();
}

TEST(EDITOR_SUITE(Window), AFileReplacedBetweenOpenAndSaveIsRefusedAndLeftAsItIs) {
  for (const testsupport::TReplacement& Replacement : testsupport::NotRegularReplacements()) {
    SCOPED_TRACE(Replacement.Name);
    TTempDir Dir;
    auto Editor = MakeEditorUnderTest();
    const std::string Path = Dir.File("GAME.GAM");
    Editor->OpenAnEditedGame(Path);
    std::filesystem::remove(Path);
    Replacement.Put(Path);
    Editor->Save();
    EXPECT_EQ(Editor->Status(), "Not saved: Not a regular file");
    EXPECT_TRUE(Editor->StillHoldsTheEdit());
    EXPECT_TRUE(Replacement.StillThere(Path));
  }
}

// A desktop that prevents focus stealing shows a new window without
// activating it. Whatever the user does to it before it is first active
// stays done: the reset of the first activation has run before.
TEST(EDITOR_SUITE(BeforeActivation), WhatTheUserDoesThenStaysDone) {
  {
    SCOPED_TRACE("drop a saved game, then edit and save it");
    TTempDir Dir;
    const std::string Path = Dir.File("GAME.GAM");
    auto Editor = MakeEditorUnderTest(TShown::NotYetActive);
    Editor->MakeGameAt(Path);
    const TBytes Before = ReadWholeFile(Path);
    ASSERT_FALSE(Editor->Facts.Window->isActiveWindow()) << "the platform activated the window at once";
    ASSERT_TRUE(testsupport::DropOn(Editor->Facts.DropTargets.front(), {{QUrl::fromLocalFile(QString::fromStdString(Path))}, {}}));
    ASSERT_TRUE(QTest::qWaitForWindowActive(Editor->Facts.Window));
    Editor->ExpectShowsTheGame(Path);
    Editor->Edit();
    Editor->Save();
    EXPECT_EQ(Editor->Status(), Editor->Facts.SavedStatus);
    EXPECT_EQ(ReadWholeFile(Path), Editor->Saved(Before));
  }
  // Each gesture on a window of its own.
  for (std::size_t Case = 0;; ++Case) {
    auto Editor = MakeEditorUnderTest(TShown::NotYetActive);
    const auto& Gestures = Editor->Facts.Gestures;
    if (Case == Gestures.size()) break;
    SCOPED_TRACE(Gestures[Case].Name);
    ASSERT_FALSE(Editor->Facts.Window->isActiveWindow()) << "the platform activated the window at once";
    Gestures[Case].Do();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Editor->Facts.Window));
    Gestures[Case].Check();
  }
}

TEST(EDITOR_SUITE(OnADarkDesktop), KeepsLightFacesBlackTextAndItsOwnColours) {
  const auto Drawn = [] {
    auto Editor = MakeEditorUnderTest();
    testsupport::ExpectLightFacesAndBlackText(Editor->Facts.LightFaces, Editor->Facts.OwnTextColours);
    return Editor->Facts.Window->grab().toImage();
  };
  const QImage OnALightDesktop = Drawn();
  testsupport::TDarkDesktop Dark;
  const QImage OnADarkDesktop = Drawn();
  EXPECT_TRUE(OnADarkDesktop == OnALightDesktop) << "the window looks different on a dark desktop";
}

namespace {

// Every kind of file failure there is. The kinds carry no numbers of their
// own, so they are the numbers from 0 that have words of their own; a number
// that is no kind gets the words of one far beyond them all.
std::vector<savedgame::TFileFailure> EveryFileFailure() {
  using savedgame::TFileFailure;
  const auto Words = [](int Kind) {
    savedgame::TFileStatus Status;
    Status.Failure = static_cast<TFileFailure>(Kind);
    return savedgame::ShortReason(Status);
  };
  std::vector<TFileFailure> Kinds;
  for (int Kind = 0; Kind < 256; ++Kind)
    if (Words(Kind) != Words(100000)) Kinds.push_back(static_cast<TFileFailure>(Kind));
  return Kinds;
}

}  // namespace

TEST(EDITOR_SUITE(Window), EveryStatusTextIsShownWholeInItsPanel) {
  auto Editor = MakeEditorUnderTest();
  const QLabel* Label = Editor->Facts.StatusLabel;
  for (const QString& Text : Editor->Facts.OtherStatusTexts) {
    Editor->ShowOtherStatusText(Text);
    EXPECT_TRUE(testsupport::ShownWhole(Label));
  }
  const std::vector<savedgame::TFileFailure> Failures = EveryFileFailure();
  ASSERT_GE(Failures.size(), 9u);
  for (const savedgame::TFileFailure Failure : Failures) {
    if (Failure == savedgame::TFileFailure::None) continue;
    savedgame::TFileStatus Status;
    Status.Failure = Failure;
    Status.OsError = EIO;
    Editor->ShowLoadFailure(Status);
    EXPECT_TRUE(testsupport::ShownWhole(Label)) << "a failed load";
    Editor->ShowSaveFailure(Status);
    EXPECT_TRUE(testsupport::ShownWhole(Label)) << "a failed save";
    // The old bytes could not all be put back either.
    for (const savedgame::TFileFailure Undo : Failures) {
      if (Undo == savedgame::TFileFailure::None) continue;
      Status.UndoFailure = Undo;
      Status.UndoOsError = EIO;
      Editor->ShowSaveFailure(Status);
      EXPECT_TRUE(testsupport::ShownWhole(Label)) << "a failed save, partly changed";
    }
  }
}

// A user who cannot see the window hears its status line change: "File
// Saved!" or "Game Saved!", every "Not saved: ..." line, and the rest.
TEST(EDITOR_SUITE(Window), EveryChangeOfTheStatusLineIsAnnouncedOnceWithItsText) {
  TTempDir Dir;
  auto Editor = MakeEditorUnderTest();
  const QLabel* Label = Editor->Facts.StatusLabel;
  QStringList Changes;
  const auto Seen = [&] {
    if (Changes.isEmpty() || Changes.back() != Editor->Status()) Changes.append(Editor->Status());
  };
  {
    testsupport::TAnnouncements Heard(Label);
    const std::string Path = Dir.File("GAME.GAM");
    Editor->OpenAnEditedGame(Path);
    Seen();
    {
      testsupport::TFailingFiles Failing(std::vector<TFileFault>{{TStep::Write, 1}});
      Editor->Save();
    }
    Seen();
    EXPECT_EQ(Editor->Status(), "Not saved: Write error");
    Editor->Save();
    Seen();
    EXPECT_EQ(Editor->Status(), Editor->Facts.SavedStatus);
    for (const QString& Text : Editor->Facts.OtherStatusTexts) {
      Editor->ShowOtherStatusText(Text);
      Seen();
      // The same text again is no change, and nothing is heard of it.
      Editor->ShowOtherStatusText(Text);
    }
    EXPECT_EQ(Heard.Texts, Changes);
    EXPECT_EQ(Heard.Roles, QList<QAccessible::Role>(Changes.size(), QAccessible::StatusBar));
  }
  // Its text, as a screen reader reads the status when asked.
  QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(Label));
  ASSERT_NE(Accessible, nullptr);
  EXPECT_EQ(Accessible->role(), QAccessible::StatusBar);
  EXPECT_EQ(Accessible->text(QAccessible::Name), Editor->Status());
  ASSERT_NE(Accessible->textInterface(), nullptr);
  EXPECT_EQ(Accessible->textInterface()->text(0, Accessible->textInterface()->characterCount()), Editor->Status());
}

TEST(EDITOR_SUITE(HighDensity), TheWindowKeepsItsLayoutAndDrawsSharper) {
  auto Editor = MakeEditorUnderTest();
  QWidget* Window = Editor->Facts.Window;
  ASSERT_EQ(Window->devicePixelRatio(), 2.0) << "this test needs QT_SCALE_FACTOR=2";
  EXPECT_EQ(Window->frameGeometry().size(), Editor->Facts.OuterSize);
  for (const auto& [Control, Bounds] : Editor->Facts.SomeBounds) EXPECT_EQ(Control->geometry(), Bounds);
  const auto [Label, PixelSize] = Editor->Facts.SomeFontPixelSize;
  EXPECT_EQ(QFontInfo(Label->font()).pixelSize(), PixelSize);
  const QPixmap Drawn = Window->grab();
  EXPECT_EQ(Drawn.size(), Window->size() * 2);
  EXPECT_EQ(Drawn.devicePixelRatio(), 2.0);
}
