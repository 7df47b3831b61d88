// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Open, Save and Clear in the real race editor window, on real files.
#include <filesystem>

#include "Application.h"
#include "Gestures.h"
#include "Modal.h"
#include "FieldMap.h"
#include "GameFiles.h"
#include "QtPrinters.h"
#include "RaceEditorWindow.h"
#include "PickPointBalance.h"
#include "RaceGames.h"
#include "RaceRecordCodec.h"

#include <QImage>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

using namespace savedgame;
using testsupport::ReadWholeFile;
using testsupport::TBytes;
using testsupport::TGameImage;
using testsupport::TTempDir;

using racetests::Bytes;
using racetests::MakeGame;
using racetests::Record;

// Drives opening, saving, clearing and cancelling in the race editor window, on saved games built
// in a temporary folder. A test writes a race record into a game, opens it, compares labels, picks
// and balance with what the record should give, and in the saving tests compares the whole file
// byte for byte afterwards. The expected file is the old content with the changed ranges laid over
// it, so a stray write elsewhere fails too; the old bytes therefore have to be read before the
// save. A successful save empties the window, so picks needed later are copied out first.
TEST_F(RaceEditor, OpenShowsTheRaceItsHomeWorldAndItsBalance) {
  TTempDir Dir;
  const struct {
    const char* Name;
    TRaceRecordBytes Race;
    std::function<void(TForm1&)> Check;
    const char* HomeWorld;
    const char* PickPoints;
  } Cases[] = {
      {"31 zero bytes", TRaceRecordBytes{},
       [](TForm1& F) { EXPECT_EQ(F.GovtComboBox1->currentText(), "Feudal"); }, "Home World: Normal",
       "Pick Points: 14"},
      {"government byte 9 selects nothing", Record({{0, 9}}),
       [](TForm1& F) { EXPECT_EQ(F.GovtComboBox1->ItemIndex(), -1); }, "Home World: Normal", "Pick Points: 14"},
      {"odd bytes show their last choice", Record({{0, 2}, {1, 75}, {2, 1}, {5, 7}, {7, 40}}),
       [](TForm1& F) {
         // Bytes 75, 1, 7 and 40 each land on the last of four choices. The balance follows from
         // those choices: 10 - 6 for growth - 7 for food - 8 for money - 4 for ship attack = -15.
         EXPECT_EQ(F.PopGrowRadioGroup->ItemIndex(), 3);
         EXPECT_EQ(F.FoodRadioGroup->ItemIndex(), 3);
         EXPECT_EQ(F.MoneyRadioGroup->ItemIndex(), 3);
         EXPECT_EQ(F.ShipAttRadioGroup->ItemIndex(), 3);
       },
       "Home World: Normal", "Pick Points: -15"},
      {"a three-digit industry shows in full", Record({{0, 2}, {3, 200}, {4, 255}}),
       [](TForm1& F) {
         // Byte 200 stays 200 while 255 becomes -1, so the counters are not read as plain signed
         // bytes. The balance is 10 - 6 for industry + 3 for science = 7.
         EXPECT_EQ(F.IndustryMaskEdit->Text(), "200");
         EXPECT_EQ(F.ScienceMaskEdit->Text(), "-1");
         // Whole: drawn alike scrolled to its start and to its end, its right edge in place.
         const auto Drawn = [&](int Cursor) {
           F.IndustryMaskEdit->setCursorPosition(Cursor);
           return F.IndustryMaskEdit->grab().toImage();
         };
         EXPECT_TRUE(Drawn(0) == Drawn(3));
         // QRect::right() is left + width - 1, here 204. With that edge fixed, room for a third
         // digit can only come from the left.
         EXPECT_EQ(F.IndustryMaskEdit->geometry().right(), 180 + 25 - 1);
       },
       "Home World: Normal", "Pick Points: 7"},
      {"pairs: the first byte wins", Record({{0, 2}, {17, 1}, {18, 1}, {19, 1}, {20, 1}, {21, 0}, {22, 1}}),
       [](TForm1& F) {
         // Bytes 17 and 18 are both set, as are 19 and 20, and the lower offset decides:
         // Cybernetic and Repulsive. In the third pair byte 21 is 0, so byte 22 decides: Creative.
         // The balance is 10 - 4 + 6 - 6 = 6.
         EXPECT_EQ(F.CybLithRadioGroup->ItemIndex(), 1);
         EXPECT_EQ(F.CharismaRadioGroup->ItemIndex(), 0);
         EXPECT_EQ(F.CreativeRadioGroup->ItemIndex(), 2);
       },
       "Home World: Normal", "Pick Points: 6"},
      {"home world", Record({{0, 2}, {10, 1}, {14, 1}, {15, 7}, {16, 1}}), [](TForm1&) {},
       "Home World: Low G Large Rich Artifact", "Pick Points: 9"},
      {"poor alone", Record({{0, 2}, {15, 255}}), [](TForm1&) {}, "Home World:  Poor", "Pick Points: 11"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const std::string Path = MakeGame(Dir, "Zorgon", Case.Race);
    // The cases follow one another in the same window, so a load has to replace whatever the case
    // before it left behind.
    OpenFile(Path);
    TForm1& F = Form();
    EXPECT_TRUE(F.FileIsOpen);
    EXPECT_EQ(F.FileName, QString::fromStdString(Path));
    EXPECT_EQ(F.FilenameLabel->Text(), QString::fromStdString(Path));
    EXPECT_EQ(F.RaceNameLabel->Text(), "Zorgon");
    // Compared to the letter, spacing included: a poor world alone has two spaces before "Poor".
    EXPECT_EQ(F.HomeWorldLabel->Text(), Case.HomeWorld);
    EXPECT_EQ(PickPoints(), Case.PickPoints);
    // The settings carry the home world as well as the picks, so this also covers record bytes
    // that no control shows.
    EXPECT_EQ(F.GetRaceSettings(), DecodeRaceRecord(Case.Race));
    Case.Check(F);
  }
}

TEST_F(RaceEditor, RaceNamesAreShownAsPlainText) {
  TTempDir Dir;
  OpenFile(MakeGame(Dir, "<b>x</b>", TRaceRecordBytes{}));
  EXPECT_EQ(Form().RaceNameLabel->Text(), "<b>x</b>");
  // A label left to detect the format by itself would take this name for markup and show a bold x.
  EXPECT_EQ(Form().RaceNameLabel->textFormat(), Qt::PlainText);
  // Byte 0xE9 is é in Windows-1252. The literal is split because the "e" after it is a hexadecimal
  // digit and would be read as part of the escape.
  OpenFile(MakeGame(Dir, "Ren\xE9" "e", TRaceRecordBytes{}));
  EXPECT_EQ(Form().RaceNameLabel->Text(), QString::fromUtf8("Ren\xC3\xA9" "e"));
}

TEST_F(RaceEditor, SaveWritesTheEditedRaceThenForgetsTheFile) {
  for (bool Negative : {false, true}) {
    SCOPED_TRACE(Negative ? "negative balance" : "balance of zero or more");
    TTempDir Dir;
    // Low gravity and a poor home world count too: 16 to begin with.
    const std::string Path = MakeGame(Dir, "Zorgon", Record({{0, 2}, {10, 1}, {15, 255}}));
    const TBytes Before = ReadWholeFile(Path);
    OpenFile(Path);
    TForm1& F = Form();
    Choose(F.PopGrowRadioGroup, 2);
    Click(F.TelepathCheckBox);
    Click(F.IndustrySpinButton->DownArrow());
    if (Negative) {
      ChooseGovernment(5);
      Click(F.TolerantCheckBox);
    }
    // Taken before the save, which sets the window back to the default race.
    const TRaceSettings Edited = F.GetRaceSettings();
    // Makes sure the edits reach the intended side of zero; otherwise the marker check below would
    // prove nothing.
    EXPECT_EQ(F.Balance < 0, Negative) << F.Balance;

    Save();

    TGameImage Expected(0);
    Expected = TGameImage(Before.size());
    // Later ranges overwrite earlier ones: first the whole old file, then the record on top. The
    // markers are added only for a negative balance, so otherwise their old bytes must survive.
    Expected.Set(0, Before).Set(RaceRecord.Offset, Bytes(EncodeRaceRecord(Edited)));
    if (Negative) Expected.Set(NegativeBalanceMarkerA.Offset, {3}).Set(NegativeBalanceMarkerB.Offset, {1});
    EXPECT_EQ(ReadWholeFile(Path), Expected.Bytes());
    EXPECT_EQ(F.FilenameLabel->Text(), "File Saved!");
    EXPECT_FALSE(F.FileIsOpen);
    EXPECT_TRUE(F.FileName.isEmpty());
    EXPECT_EQ(F.RaceNameLabel->Text(), "");
    EXPECT_EQ(F.HomeWorldLabel->Text(), "");
    EXPECT_EQ(F.GetRaceSettings(), TRaceSettings{});
    // The balance started at 16 with the home world counted; 10 shows that the home world is
    // forgotten along with the file.
    EXPECT_EQ(PickPoints(), "Pick Points: 10");
    // A second save has no file to write to.
    EXPECT_EQ(SaveExpectingBox(), "No File is currently open");
    EXPECT_EQ(ReadWholeFile(Path), Expected.Bytes());
  }
}

// The record encodes back to the same bytes, so the markers are the only expected change. The
// balance is 10 - 10 for Lithovore - 23 for the four abilities at bytes 23 to 26 = -23.
TEST_F(RaceEditor, ANegativeRaceSavedUnchangedWritesBothMarkers) {
  TTempDir Dir;
  // Lithovore and every special ability: well below zero.
  const TRaceRecordBytes Race = Record({{0, 2}, {18, 1}, {23, 1}, {24, 1}, {25, 1}, {26, 1}});
  const std::string Path = MakeGame(Dir, "Grim", Race);
  const TBytes Before = ReadWholeFile(Path);
  OpenFile(Path);
  EXPECT_EQ(PickPoints(), "Pick Points: -23");
  Save();
  TGameImage Expected(Before.size());
  Expected.Set(0, Before).Set(NegativeBalanceMarkerA.Offset, {3}).Set(NegativeBalanceMarkerB.Offset, {1});
  EXPECT_EQ(ReadWholeFile(Path), Expected.Bytes());
}

// Without an open file a save only shows the box. It must not reset the window as a successful
// save does, so the pick made here has to survive.
TEST_F(RaceEditor, SaveRightAfterStartWritesNothing) {
  TForm1& F = Form();
  Click(F.TolerantCheckBox);
  EXPECT_EQ(SaveExpectingBox(), "No File is currently open");
  EXPECT_TRUE(F.TolerantCheckBox->Checked()) << "the picks stay as they are";
  EXPECT_EQ(F.FilenameLabel->Text(), "No File Open");
}

TEST_F(RaceEditor, TheNoFileBoxIsCentredOnTheScreenWhereverTheWindowIs) {
  TForm1& F = Form();
  const QRect Screen = F.screen()->availableGeometry();
  // Away from the centre too, where a box centred on its window would show.
  const QPoint Places[] = {Screen.center() - QPoint(F.width() / 2, F.height() / 2), Screen.topLeft(),
                           Screen.bottomRight() - QPoint(F.frameGeometry().width(), F.frameGeometry().height())};
  for (const QPoint Place : Places) {
    SCOPED_TRACE(testing::Message() << "window at " << Place.x() << "," << Place.y());
    F.move(Place);
    testsupport::TMessageBoxSeen Seen;
    // Set up before F2 is pressed, since the box has to be measured and dismissed while it is up.
    testsupport::RecordNextMessageBoxAndPressEscape(Seen);
    PressKey(Qt::Key_F2);
    ASSERT_TRUE(Seen.Seen);
    EXPECT_EQ(Seen.Text, "No File is currently open");
    // Two pixels, horizontal and vertical together, leave room for rounding when a centre falls
    // between pixels.
    EXPECT_LE((Seen.Frame.center() - Seen.Screen.center()).manhattanLength(), 2)
        << Seen.Frame.x() << "," << Seen.Frame.y() << " " << Seen.Frame.width() << "x" << Seen.Frame.height();
  }
}

TEST_F(RaceEditor, CancellingOpenChangesNothing) {
  TTempDir Dir;
  const std::string Path = MakeGame(Dir, "Zorgon", Record({{0, 6}, {10, 1}}));
  OpenFile(Path);
  TForm1& F = Form();
  // An edit the file does not hold, so a cancelled dialog that reloaded the file would be noticed.
  Click(F.OmniCheckBox);
  const TRaceSettings Picks = F.GetRaceSettings();
  OpenAndCancel();
  EXPECT_EQ(F.GetRaceSettings(), Picks);
  EXPECT_EQ(F.FileName, QString::fromStdString(Path));
  EXPECT_TRUE(F.FileIsOpen);
  EXPECT_EQ(F.FilenameLabel->Text(), QString::fromStdString(Path));
  EXPECT_EQ(F.RaceNameLabel->Text(), "Zorgon");
  EXPECT_EQ(F.HomeWorldLabel->Text(), "Home World: Low G");
}

TEST_F(RaceEditor, ClearAfterLoadKeepsTheLinesAndASaveWritesAPlainHomeWorld) {
  TTempDir Dir;
  const std::string Path = MakeGame(Dir, "Zorgon", Record({{0, 1}, {10, 1}, {11, 1}, {14, 1}, {15, 7}, {16, 1}}));
  const TBytes Before = ReadWholeFile(Path);
  OpenFile(Path);
  TForm1& F = Form();
  Click(F.ClearButton);
  // Clearing drops the home world from the settings although its label stays. The record saved
  // below therefore has only the government byte set, and the old home world bytes become zero.
  EXPECT_EQ(F.GetRaceSettings(), TRaceSettings{});
  EXPECT_EQ(F.RaceNameLabel->Text(), "Zorgon");
  EXPECT_EQ(F.HomeWorldLabel->Text(), "Home World: Low GHi G Large Rich Artifact");
  EXPECT_TRUE(F.FileIsOpen);
  Save();
  TGameImage Expected(Before.size());
  Expected.Set(0, Before).Set(RaceRecord.Offset, Bytes(Record({{0, 2}})));
  EXPECT_EQ(ReadWholeFile(Path), Expected.Bytes());
}

// The home world goes with the race it was loaded with: once its line is
// empty, it counts no more, and the balance is that of the picks on screen.
TEST_F(RaceEditor, AFailedLoadShowsWhyAndKeepsThePicksButNotTheHomeWorld) {
  TTempDir Dir;
  const std::string Good = MakeGame(Dir, "Zorgon", Record({{0, 3}, {10, 1}, {14, 1}, {15, 7}, {16, 1}}));
  const std::vector<testsupport::TUnreadableGame> Cases =
      testsupport::MakeUnreadableGames(Dir, RaceFileMinimumLength);
  const TBytes ShortBefore = ReadWholeFile(Cases[1].Path);
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Path);
    // A failed load closes the file, so each round starts from a good one. The click after it
    // makes the picks differ from that file.
    OpenFile(Good);
    TForm1& F = Form();
    ASSERT_EQ(F.HomeWorldLabel->Text(), "Home World: Low G Large Rich Artifact");
    Click(F.WarlordCheckBox);
    TRaceSettings Shown = F.GetRaceSettings();
    // What must remain after the failure: the picks on screen, including the Warlord click,
    // without the home world.
    Shown.LowG = Shown.HiG = Shown.Large = Shown.Poor = Shown.Rich = Shown.Artifact = false;

    OpenFile(Case.Path);
    EXPECT_EQ(F.FilenameLabel->Text(), Case.Reason);
    EXPECT_TRUE(F.FilenameLabel->toolTip().contains(QString::fromStdString(Case.Path).toHtmlEscaped()));
    EXPECT_FALSE(F.FileIsOpen);
    EXPECT_EQ(F.RaceNameLabel->Text(), "");
    EXPECT_EQ(F.HomeWorldLabel->Text(), "");
    EXPECT_EQ(F.GetRaceSettings(), Shown);
    EXPECT_EQ(PickPoints(), QString("Pick Points: %1").arg(racerules::PickPointBalance(Shown)));
    EXPECT_EQ(SaveExpectingBox(), "No File is currently open");
  }
  // Neither the failed load nor the refused save may create the missing file.
  EXPECT_FALSE(std::filesystem::exists(Cases[0].Path));
  EXPECT_EQ(ReadWholeFile(Cases[1].Path), ShortBefore);
}

TEST_F(RaceEditor, AFailedSaveKeepsEverythingForAnotherTry) {
  TTempDir Dir;
  const std::string Path = MakeGame(Dir, "Zorgon", Record({{0, 3}}));
  const std::string Aside = Dir.File("ASIDE.GAM");
  const TBytes Before = ReadWholeFile(Path);
  OpenFile(Path);
  TForm1& F = Form();
  Choose(F.SpiesRadioGroup, 3);
  const TRaceSettings Picks = F.GetRaceSettings();

  // The file is moved away and a folder stands in its place: a real failure.
  std::filesystem::rename(Path, Aside);
  std::filesystem::create_directory(Path);
  Save();
  EXPECT_EQ(F.FilenameLabel->Text(), "Not saved: Not a regular file");
  EXPECT_TRUE(F.FileIsOpen);
  EXPECT_EQ(F.FileName, QString::fromStdString(Path));
  EXPECT_EQ(F.GetRaceSettings(), Picks);
  EXPECT_EQ(F.RaceNameLabel->Text(), "Zorgon");
  // The failed save must not leave anything inside the folder either.
  EXPECT_TRUE(std::filesystem::is_empty(Path));

  // Back, but cut short in place, inside the race's own bytes: the same
  // file, too short for a saved game now, so it is refused and left as it
  // was. (Where a file's creation time follows its writes, as under wine, it
  // is another file.)
  std::filesystem::remove(Path);
  // The folder standing at this path is removed first to free the name for the real file.
  std::filesystem::rename(Aside, Path);
  std::filesystem::resize_file(Path, RaceRecord.Offset + 10);
  const TBytes Truncated = ReadWholeFile(Path);
  Save();
  EXPECT_EQ(F.FilenameLabel->Text(), testsupport::CreationTimeFollowsWrites()
                                         ? "Not saved: The file was replaced"
                                         : "Not saved: Too short for a saved game");
  EXPECT_EQ(ReadWholeFile(Path), Truncated);
  EXPECT_TRUE(F.FileIsOpen);
  EXPECT_EQ(F.GetRaceSettings(), Picks);

  // With its bytes back, opened again and edited again, Save goes through.
  TGameImage(Before.size()).Set(0, Before).WriteTo(Path);
  OpenFile(Path);
  // Opening again loads the spies choice stored in the file, so the edit has to be repeated before
  // saving.
  Choose(F.SpiesRadioGroup, 3);
  Save();
  EXPECT_EQ(F.FilenameLabel->Text(), "File Saved!");
  TGameImage Expected(Before.size());
  Expected.Set(0, Before).Set(RaceRecord.Offset, Bytes(EncodeRaceRecord(Picks)));
  EXPECT_EQ(ReadWholeFile(Path), Expected.Bytes());
}

