// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real treasury editor window, driven headless on real files.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QImage>
#include <QMessageBox>
#include <QUrl>
#include <functional>
#include <QFontInfo>
#include <QPixmap>
#include <QTest>
#include <filesystem>
#include <memory>

#include "Application.h"
#include "Beep.h"
#include "Gestures.h"
#include "FieldMap.h"
#include "GameFiles.h"
#include "Look.h"
#include "Modal.h"
#include "Money.h"
#include "TreasuryEditorWindow.h"
#include "QtPrinters.h"

using savedgame::TreasuryField;
using testsupport::GameFileLength;
using testsupport::ReadWholeFile;
using testsupport::TBytes;
using testsupport::TGameImage;
using testsupport::TTempDir;
using treasurytests::MakeGame;
using treasurytests::WithTreasury;

// Works the window through clicks, keys, the clipboard and dropped files, then checks the amount,
// the status line, the focus and the bytes on disk. Tests that save read the file beforehand and
// compare it with those bytes, in which only the four of the treasury may differ. State carries
// over between steps: a good save empties the amount but keeps FileName, so the next save goes to
// the same file, while a failed load clears both.
TEST_F(TreasuryEditor, OpensEmptyWithTheFocusOnOpen) {
  TForm1& F = Form();
  EXPECT_EQ(F.windowTitle(), "Tavrek Bucks");
  EXPECT_EQ(F.frameGeometry().size(), QSize(247, 136));
  EXPECT_EQ(F.AmtMaskEdit1->Text(), "");
  EXPECT_EQ(Status(), "Open a saved game...");
  EXPECT_EQ(F.focusWidget(), F.FileOpenButton1);
  EXPECT_TRUE(F.FileName.isEmpty());
}

// Each rectangle is in its parent's coordinates, which is why the parents are checked too.
// FileNameLabel at 2, 2 with size 221 by 17 leaves a border of two pixels all round inside Panel2,
// which is 225 by 21.
TEST_F(TreasuryEditor, ControlsFontsAndCaptions) {
  TForm1& F = Form();
  const std::pair<QWidget*, QRect> Layout[] = {
      {F.Panel1, {8, 12, 225, 41}},          {F.AmtMaskEdit1, {72, 8, 65, 22}},
      {F.Label1, {140, 12, 18, 16}},         {F.FileOpenButton1, {8, 80, 65, 25}},
      {F.FileSaveButton1, {88, 80, 65, 25}}, {F.CancelButton1, {168, 80, 65, 25}},
      {F.Panel2, {8, 56, 225, 21}},          {F.FileNameLabel, {2, 2, 221, 17}},
  };
  for (const auto& [Control, Bounds] : Layout) EXPECT_EQ(Control->geometry(), Bounds) << Control->metaObject()->className();
  EXPECT_EQ(F.AmtMaskEdit1->parentWidget(), F.Panel1);
  EXPECT_EQ(F.Label1->parentWidget(), F.Panel1);
  EXPECT_EQ(F.FileNameLabel->parentWidget(), F.Panel2);

  // QFontInfo names the font really in use, so where Arial is not installed both sides of the
  // comparison name the same substitute.
  const QString Arial = QFontInfo(window::Arial(12)).family();
  const QString System = QFontInfo(window::SystemFont(13)).family();
  const struct {
    QWidget* Control;
    int PixelSize;
    QString Family;
  } Fonts[] = {
      {F.Label1, 13, Arial},          {F.AmtMaskEdit1, 12, Arial},    {F.FileNameLabel, 11, Arial},
      {F.FileOpenButton1, 13, System}, {F.FileSaveButton1, 13, System}, {F.CancelButton1, 13, System},
  };
  for (const auto& Expected : Fonts) {
    SCOPED_TRACE(Expected.Control->metaObject()->className());
    const QFontInfo Font(Expected.Control->font());
    EXPECT_EQ(Font.pixelSize(), Expected.PixelSize);
    EXPECT_EQ(Font.family(), Expected.Family);
    EXPECT_FALSE(Font.bold());
  }
  EXPECT_EQ(F.FileNameLabel->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(F.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  EXPECT_TRUE(F.FileNameLabel->alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(F.FileNameLabel->wordWrap());
  EXPECT_EQ(F.AmtMaskEdit1->cursor().shape(), Qt::IBeamCursor);

  EXPECT_EQ(F.Label1->Text(), "BC");
  EXPECT_EQ(F.FileOpenButton1->text(), "&Open");
  EXPECT_EQ(F.FileSaveButton1->text(), "&Save");
  EXPECT_EQ(F.CancelButton1->text(), "&Quit");
}

// The fourth Tab comes back to the amount, which shows that the order is a closed ring.
TEST_F(TreasuryEditor, TabGoesFromTheAmountToSaveQuitAndOpen) {
  TForm1& F = Form();
  F.AmtMaskEdit1->setFocus();
  for (QWidget* Next : {static_cast<QWidget*>(F.FileSaveButton1), static_cast<QWidget*>(F.CancelButton1),
                        static_cast<QWidget*>(F.FileOpenButton1), static_cast<QWidget*>(F.AmtMaskEdit1)}) {
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(F.focusWidget(), Next) << Next->metaObject()->className();
  }
}

TEST_F(TreasuryEditor, OpenShowsTheAmountAndSavingItBackChangesNoByte) {
  TTempDir Dir;
  // The amount is stored as a signed 32-bit number, lowest byte first: 232 + 3 * 256 is 1000, and
  // 251, 255, 255, 255 is -5. The cases include both ends of the range.
  const struct {
    std::initializer_list<std::uint8_t> Stored;
    const char* Shown;
  } Cases[] = {
      {{232, 3, 0, 0}, "1000"},
      {{251, 255, 255, 255}, "-5"},
      {{0, 0, 0, 128}, "-2147483648"},
      {{255, 255, 255, 127}, "2147483647"},
      {{0, 0, 0, 0}, "0"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Shown);
    const std::string Path = MakeGame(Dir, Case.Stored);
    const TBytes Before = ReadWholeFile(Path);
    OpenFile(Path);
    TForm1& F = Form();
    EXPECT_EQ(F.AmtMaskEdit1->Text(), Case.Shown);
    EXPECT_EQ(F.focusWidget(), F.AmtMaskEdit1);
    EXPECT_EQ(Status(), QString::fromStdString(Path));
    EXPECT_EQ(F.FileName, QString::fromStdString(Path));

    // Nothing is typed before this save, so the loaded text itself must convert back, even
    // -2147483648, whose eleven characters are more than a user may type.
    Save();
    EXPECT_EQ(ReadWholeFile(Path), Before);
    EXPECT_EQ(Status(), "Game Saved!");
    // The empty field marks the amount as used up, while FileName stays so that another amount can
    // go to the same file.
    EXPECT_EQ(F.AmtMaskEdit1->Text(), "");
    EXPECT_EQ(F.focusWidget(), F.FileOpenButton1);
    EXPECT_EQ(F.FileName, QString::fromStdString(Path));
  }
}

TEST_F(TreasuryEditor, SaveWritesTheTypedAmountIntoItsFourBytesOnly) {
  TTempDir Dir;
  // Spaces around the number, a plus sign and leading zeros are all accepted. 99999999 is
  // 0x05F5E0FF, stored from its lowest byte up, and -0000001 fills all eight characters that can
  // be typed.
  const struct {
    const char* Typed;
    std::initializer_list<std::uint8_t> Stored;
  } Cases[] = {
      {"1000", {232, 3, 0, 0}},
      {"-5", {251, 255, 255, 255}},
      {" +7 ", {7, 0, 0, 0}},
      {"99999999", {0xFF, 0xE0, 0xF5, 0x05}},
      {"-0000001", {255, 255, 255, 255}},
  };
  const std::string Path = MakeGame(Dir, {1, 2, 3, 4});
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Typed);
    // Read anew in each round, because the file still holds the amount saved in the round before.
    const TBytes Before = ReadWholeFile(Path);
    OpenFile(Path);
    TypeAmount(Case.Typed);
    Save();
    EXPECT_EQ(Status(), "Game Saved!");
    EXPECT_EQ(ReadWholeFile(Path), WithTreasury(Before, Case.Stored));
  }
}

TEST_F(TreasuryEditor, TheAmountFieldTakesOnlyWhatANumberNeeds) {
  TTempDir Dir;
  OpenFile(MakeGame(Dir, {0, 0, 0, 128}));
  TForm1& F = Form();
  // The loaded number is longer than anything the user may type.
  QTest::keyClick(F.AmtMaskEdit1, Qt::Key_End);
  // The field already holds eleven characters, so the key is refused with one beep and the loaded
  // text stays whole.
  QTest::keyClick(F.AmtMaskEdit1, Qt::Key_1);
  EXPECT_EQ(F.AmtMaskEdit1->Text(), "-2147483648");
  EXPECT_EQ(Beeps, 1);

  Beeps = 0;
  QTest::keyClick(F.AmtMaskEdit1, Qt::Key_A, Qt::ControlModifier);
  // The first key replaces the selected text. The letter is refused, 12456789 then fills the eight
  // places, and the last 0 and 1 are refused too: three beeps.
  QTest::keyClicks(F.AmtMaskEdit1, "12a45678901");
  EXPECT_EQ(F.AmtMaskEdit1->Text(), "12456789");
  EXPECT_EQ(Beeps, 3);
}

// A paste that is too long is refused as a whole and not cut to fit: ten digits over the selected
// text leave the old amount standing and beep once.
TEST_F(TreasuryEditor, APasteCannotMakeALongLoadedAmountLongerThanEight) {
  TTempDir Dir;
  OpenFile(MakeGame(Dir, {0, 0, 0, 128}));
  TForm1& F = Form();
  QApplication::clipboard()->setText("9999999999");
  QTest::keyClick(F.AmtMaskEdit1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(F.AmtMaskEdit1, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(F.AmtMaskEdit1->Text(), "-2147483648");
  EXPECT_EQ(Beeps, 1);
  QTest::keyClick(F.AmtMaskEdit1, Qt::Key_End);
  QTest::keyClicks(F.AmtMaskEdit1, "99");
  EXPECT_EQ(F.AmtMaskEdit1->Text(), "-2147483648");
  // Deleting still shortens it, and then eight characters can be typed again.
  for (int I = 0; I < 4; ++I) QTest::keyClick(F.AmtMaskEdit1, Qt::Key_Backspace);
  // Four of the eleven characters are gone and seven are left, so there is room for just one more.
  EXPECT_EQ(F.AmtMaskEdit1->Text(), "-214748");
  // Only the 1 fits, as the eighth character; the 2 and the 3 are refused.
  QTest::keyClicks(F.AmtMaskEdit1, "123");
  EXPECT_EQ(F.AmtMaskEdit1->Text(), "-2147481");
}

// A long amount is shown whole: the field is drawn alike with its text
// scrolled to the start and to the end, which it would not be were any of
// it out of sight. It grows leftwards as far as the text needs, beside "BC".
// Also run on the Windows desktop, with its fonts (so the game is dropped:
// the system's Open dialog is not Qt's).
TEST_F(TreasuryEditor, TheLongestAmountsShowWhole) {
  TTempDir Dir;
  TForm1& F = Form();
  // Moving the cursor to either end scrolls the text there if it does not fit, so the two pictures
  // differ when some of it is hidden.
  const auto Drawn = [&](int Cursor) {
    F.AmtMaskEdit1->setCursorPosition(Cursor);
    return F.AmtMaskEdit1->grab().toImage();
  };
  // The last case is -999999999, or 0xC4653601, whose bytes from the lowest up are 1, 54, 101 and
  // 196. It has ten characters, the others eleven and ten.
  const struct {
    std::initializer_list<std::uint8_t> Stored;
    const char* Shown;
  } Cases[] = {
      {{0, 0, 0, 128}, "-2147483648"},
      {{255, 255, 255, 127}, "2147483647"},
      {{1, 54, 101, 196}, "-999999999"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Shown);
    const QUrl Game = QUrl::fromLocalFile(QString::fromStdString(MakeGame(Dir, Case.Stored)));
    ASSERT_TRUE(testsupport::DropOn(F.Panel2, {{Game}, {}}));
    ASSERT_EQ(F.AmtMaskEdit1->Text(), Case.Shown);
    F.FileOpenButton1->setFocus();  // no blinking cursor in the pictures
    EXPECT_TRUE(Drawn(0) == Drawn(static_cast<int>(F.AmtMaskEdit1->Text().size())));
    // QRect::right() is the last pixel inside, here 72 + 65 - 1 = 136. It must stay put while the
    // left edge moves, or the field would run into the label that starts at 140.
    EXPECT_EQ(F.AmtMaskEdit1->geometry().right(), 72 + 65 - 1);
    EXPECT_LT(F.AmtMaskEdit1->geometry().right(), F.Label1->geometry().left());
  }
  // Back to its own size once the text fits.
  TypeAmount("12345678");
  EXPECT_EQ(F.AmtMaskEdit1->geometry(), QRect(72, 8, 65, 22));
}

// A text that does not convert stops the save before anything is written. The amount and the
// status line stay as they were, so the user can correct the entry.
TEST_F(TreasuryEditor, AnAmountThatIsNotANumberTouchesNoFile) {
  TTempDir Dir;
  const std::string Path = MakeGame(Dir, {232, 3, 0, 0});
  const TBytes Before = ReadWholeFile(Path);
  const QString Shown = QString::fromStdString(Path);
  // What the user can type, and one text that only the program could put there.
  const char* const Typed[] = {"", "   ", "-", "+", "5 5", "+-5", "1-"};
  OpenFile(Path);
  TForm1& F = Form();
  for (const char* Text : Typed) {
    SCOPED_TRACE(Text);
    TypeAmount(Text);
    // The message quotes the text exactly as it stands in the field, spaces included.
    EXPECT_EQ(SaveExpectingConversionError(), QStringLiteral("'%1' is not a valid integer value.").arg(Text));
    EXPECT_EQ(F.AmtMaskEdit1->Text(), Text);
    EXPECT_EQ(Status(), Shown);
  }
  // SetText gets round the key filter, which would refuse the letter, so here the conversion alone
  // has to turn it down.
  F.AmtMaskEdit1->SetText("12a");
  EXPECT_EQ(SaveExpectingConversionError(), "'12a' is not a valid integer value.");
  // One comparison at the end covers all the refused saves, since any write among them would still
  // show.
  EXPECT_EQ(ReadWholeFile(Path), Before);
  EXPECT_EQ(F.FileName, Shown);
}

TEST_F(TreasuryEditor, SaveAfterSaveNeedsANewAmountAndGoesToTheSameFile) {
  TTempDir Dir;
  const std::string Path = MakeGame(Dir, {232, 3, 0, 0});
  const TBytes Before = ReadWholeFile(Path);
  OpenFile(Path);
  TypeAmount("-5");
  Save();
  // The first save emptied the field, so saving again at once fails on the empty text and must not
  // write a zero over the -5.
  EXPECT_EQ(SaveExpectingConversionError(), "'' is not a valid integer value.");
  EXPECT_EQ(ReadWholeFile(Path), WithTreasury(Before, {251, 255, 255, 255}));
  EXPECT_EQ(Status(), "Game Saved!");

  TypeAmount("2500");
  Save();
  // Before can still serve here, because the second amount replaces the same four bytes as the
  // first. 2500 is 0x09C4.
  EXPECT_EQ(ReadWholeFile(Path), WithTreasury(Before, {0xC4, 0x09, 0, 0}));
}

// Shows the order of the two checks: the amount is converted first, so an empty field gives the
// conversion error even with no file open. Only a valid amount gets as far as the missing file,
// and it then stays in the field.
TEST_F(TreasuryEditor, SaveBeforeAnyOpenWritesNothingAndSaysSo) {
  TForm1& F = Form();
  EXPECT_EQ(SaveExpectingConversionError(), "'' is not a valid integer value.");
  EXPECT_EQ(Status(), "Open a saved game...");
  TypeAmount("5");
  Save();
  EXPECT_EQ(Status(), "No saved game is open");
  EXPECT_EQ(F.AmtMaskEdit1->Text(), "5");
}

TEST_F(TreasuryEditor, AFailedLoadShowsWhyAndLeavesNoFileToSaveInto) {
  TTempDir Dir;
  const std::string Good = MakeGame(Dir, {232, 3, 0, 0});
  const std::vector<testsupport::TUnreadableGame> Cases =
      testsupport::MakeUnreadableGames(Dir, savedgame::TreasuryFileMinimumLength);
  const TBytes ShortBefore = ReadWholeFile(Cases[1].Path);
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Path);
    // A good game is opened first in each round, so that the failed load has an amount and a file
    // name to clear.
    OpenFile(Good);
    TForm1& F = Form();
    OpenFile(Case.Path);
    EXPECT_EQ(Status(), Case.Reason);
    // The label gives the reason, so the path is looked for in the tool tip, in its HTML-escaped
    // form.
    EXPECT_TRUE(F.FileNameLabel->toolTip().contains(QString::fromStdString(Case.Path).toHtmlEscaped()));
    EXPECT_EQ(F.AmtMaskEdit1->Text(), "");
    EXPECT_TRUE(F.FileName.isEmpty());
    EXPECT_EQ(F.focusWidget(), F.FileOpenButton1);

    // A valid number is needed here; with the field empty, the save would stop at the conversion
    // and prove nothing about the file.
    TypeAmount("5");
    Save();
    EXPECT_EQ(Status(), "No saved game is open");
  }
  // Neither the failed load nor the save after it may create the missing file or change the short
  // one.
  EXPECT_FALSE(std::filesystem::exists(Cases[0].Path));
  EXPECT_EQ(ReadWholeFile(Cases[1].Path), ShortBefore);
}

// One typed amount goes through two failed saves and then a good one. After each failure the text
// and the file name must still be there, and what stands at the path must be untouched.
TEST_F(TreasuryEditor, AFailedSaveKeepsTheAmountForAnotherTry) {
  TTempDir Dir;
  const std::string Path = MakeGame(Dir, {232, 3, 0, 0});
  const std::string Aside = Dir.File("ASIDE.GAM");
  const TBytes Before = ReadWholeFile(Path);
  OpenFile(Path);
  TForm1& F = Form();
  TypeAmount("77");

  // The file is moved away and a folder stands in its place: a real failure.
  std::filesystem::rename(Path, Aside);
  std::filesystem::create_directory(Path);
  Save();
  EXPECT_EQ(Status(), "Not saved: Not a regular file");
  EXPECT_EQ(F.AmtMaskEdit1->Text(), "77");
  EXPECT_EQ(F.FileName, QString::fromStdString(Path));
  // The folder must also be free of anything the failed save might have left inside it.
  EXPECT_TRUE(std::filesystem::is_empty(Path));

  // Back, but cut short in place: it is refused and left as it was. (Where
  // a file's creation time follows its writes, as under wine, another
  // program's write makes it another file, to be opened again.)
  const bool WritesMakeAnotherFile = testsupport::CreationTimeFollowsWrites();
  // This removes the folder, which has to be empty for it, and makes room for the original file to
  // come back under its own name.
  std::filesystem::remove(Path);
  std::filesystem::rename(Aside, Path);
  // Only two of the four treasury bytes are left, so a save that did not check the length would
  // make the file longer.
  std::filesystem::resize_file(Path, TreasuryField.Offset + 2);
  const TBytes Truncated = ReadWholeFile(Path);
  Save();
  // The replaced file is reported first where both reasons apply.
  EXPECT_EQ(Status(), WritesMakeAnotherFile ? "Not saved: The file was replaced"
                                            : "Not saved: Too short for a saved game");
  EXPECT_EQ(ReadWholeFile(Path), Truncated);
  EXPECT_EQ(F.AmtMaskEdit1->Text(), "77");

  // With its bytes back in the same file, the same Save goes through.
  TGameImage(Before.size()).Set(0, Before).WriteTo(Path);
  // Opening the file again puts its stored amount into the field, so 77 has to be typed once more.
  if (WritesMakeAnotherFile) {
    OpenFile(Path);
    TypeAmount("77");
  }
  Save();
  EXPECT_EQ(Status(), "Game Saved!");
  EXPECT_EQ(ReadWholeFile(Path), WithTreasury(Before, {77, 0, 0, 0}));
}

TEST_F(TreasuryEditor, CancellingOpenChangesNothing) {
  TTempDir Dir;
  const std::string Path = MakeGame(Dir, {232, 3, 0, 0});
  OpenFile(Path);
  TForm1& F = Form();
  // 12 differs from the 1000 in the file, so a reload would show up as a changed amount.
  TypeAmount("12");
  // This concerns the next dialog, so it has to come before the click that opens one.
  testsupport::CancelNextOpenDialog();
  Click(F.FileOpenButton1);
  EXPECT_EQ(F.AmtMaskEdit1->Text(), "12");
  EXPECT_EQ(Status(), QString::fromStdString(Path));
  EXPECT_EQ(F.FileName, QString::fromStdString(Path));
}

TEST_F(TreasuryEditor, AccessKeysOpenSaveAndQuit) {
  TTempDir Dir;
  const std::string Path = MakeGame(Dir, {232, 3, 0, 0});
  const TBytes Before = ReadWholeFile(Path);
  TForm1& F = Form();
  // As on Windows, each command has run by the time its key has been handled.
  testsupport::ChooseInNextOpenDialog(Path);
  PressKey(Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(F.AmtMaskEdit1->Text(), "1000");
  TypeAmount("1001");
  {
    // Lives only for this block, so it watches the save alone: a good save reports in the status
    // line and brings up no dialog.
    testsupport::TUnexpectedDialogs Unexpected;
    PressKey(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(Status(), "Game Saved!");
    EXPECT_TRUE(Unexpected.Seen().isEmpty());
  }
  // 1001 is 3 * 256 + 233, so only the lowest byte differs from the 1000 that was loaded.
  EXPECT_EQ(ReadWholeFile(Path), WithTreasury(Before, {233, 3, 0, 0}));
  PressKey(Qt::Key_Q, Qt::AltModifier);
  EXPECT_FALSE(F.isVisible());
}

TEST_F(TreasuryEditor, EveryControlHasANameForScreenReaders) {
  TForm1& F = Form();
  const auto Name = [](QObject* Control) {
    QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Control);
    // A control without an accessible interface gives an empty name, which fails the comparison
    // instead of crashing the test.
    return Accessible ? Accessible->text(QAccessible::Name) : QString();
  };
  EXPECT_EQ(Name(F.AmtMaskEdit1), "Amount in BC");
  // The names leave out the & that marks the access key in the captions.
  EXPECT_EQ(Name(F.FileOpenButton1), "Open");
  EXPECT_EQ(Name(F.FileSaveButton1), "Save");
  EXPECT_EQ(Name(F.CancelButton1), "Quit");
  // The status label is named by its own text, so a screen reader gets the message itself.
  EXPECT_EQ(Name(F.FileNameLabel), "Open a saved game...");
}
