// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games made to confuse the race editor: names with markup, line
// breaks or odd bytes, on every system. (Paths made to confuse both editors
// are in tests/editors/HostilePathTest.cpp.)
#include <filesystem>

#include <QUrl>

#include "FieldMap.h"
#include "GameFiles.h"
#include "Gestures.h"
#include "QtPrinters.h"
#include "RaceEditorWindow.h"
#include "RaceGames.h"
#include "RaceRecordCodec.h"
#include "ShownWhole.h"

using namespace savedgame;
using testsupport::ReadWholeFile;
using testsupport::TBytes;
using testsupport::TTempDir;

using racetests::MakeGameAt;
using racetests::NameBytes;

namespace {

// A default race in its canonical bytes: saving it back changes nothing.
const TRaceRecordBytes DefaultRace = EncodeRaceRecord(TRaceSettings{});

}  // namespace

TEST_F(RaceEditor, AnyRaceNameShowsAsItsOwnTextAndTheWindowCarriesOn) {
  TTempDir Dir;
  std::string Controls, High, Low;
  for (char B = 1; B <= 12; ++B) Controls += B;                                   // \a, \b, \t, \n ...
  for (int B = 0x80; B < 0x8C; ++B) High += static_cast<char>(B);                 // €, the unassigned 0x81 ...
  for (int B = 0xF4; B <= 0xFF; ++B) Low += static_cast<char>(B);                 // ô ... ÿ
  const std::string Names[] = {"<b>x</b>", "<img src=x/>", "&amp;&lt;", Controls, High, Low};
  TForm1& F = Form();
  const QRect Laid = F.RaceNameLabel->geometry();
  for (const std::string& Name : Names) {
    const std::string Path = MakeGameAt(Dir.File("GAME.GAM"), Name, DefaultRace);
    const TBytes Stored = NameBytes(Name);
    TRaceNameBytes Raw{};
    std::copy(Stored.begin(), Stored.end(), Raw.begin());
    const QString Expected = QString::fromStdString(DecodeRaceName(Raw));
    SCOPED_TRACE(Expected.toStdString());
    OpenFile(Path);
    EXPECT_EQ(F.RaceNameLabel->Text(), Expected);
    EXPECT_EQ(F.RaceNameLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(F.RaceNameLabel->geometry(), Laid);
    // The window still works: the race saves back unchanged.
    const TBytes Before = ReadWholeFile(Path);
    Save();
    EXPECT_EQ(F.FilenameLabel->Text(), "File Saved!");
    EXPECT_EQ(ReadWholeFile(Path), Before);
  }
}

TEST_F(RaceEditor, LineBreaksInARaceNameShowOnOneLine) {
  TTempDir Dir;
  const std::string Path = MakeGameAt(Dir.File("GAME.GAM"), "Ab\ncd\re", DefaultRace);
  TForm1& F = Form();
  ASSERT_TRUE(testsupport::DropOn(F.Panel2, {{QUrl::fromLocalFile(QString::fromStdString(Path))}, {}}));
  EXPECT_EQ(F.RaceNameLabel->text(), QString::fromUtf8("Ab\u23CEcd\u23CEe"));
  EXPECT_TRUE(testsupport::ShownOnOneLine(F.RaceNameLabel));
  // The race saves back into that very file, unchanged.
  const TBytes Before = ReadWholeFile(Path);
  Save();
  EXPECT_EQ(F.FilenameLabel->Text(), "File Saved!");
  EXPECT_EQ(ReadWholeFile(Path), Before);
}

// Bytes that no font draws (control characters, and the few that Windows-1252
// leaves unassigned) each show as one mark; the name keeps them, and so does
// the file.
TEST_F(RaceEditor, InvisibleBytesInARaceNameShowAsAMark) {
  TTempDir Dir;
  const QString Mark = QString(QChar(0xFFFD));
  const struct {
    const char* Kind;
    std::string Name;
    QString Shown;
  } Cases[] = {
      {"0x01 to 0x08", "A\x01\x02\x03\x04\x05\x06\x07\x08Z", "A" + Mark.repeated(8) + "Z"},
      {"0x0E to 0x13", "\x0E\x0F\x10\x11\x12\x13", Mark.repeated(6)},
      {"0x14 to 0x1F", "\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F", Mark.repeated(12)},
      {"0x7F", "Ka\x7Frn", "Ka" + Mark + "rn"},
      {"unassigned in Windows-1252", "\x81\x8D\x8F\x90\x9D", Mark.repeated(5)},
      {"a tab, a line break and letters stay as they show", "Te\tv\nol\x80", QString::fromUtf16(u"Te\tv\u23CEol\u20AC")},
  };
  TForm1& F = Form();
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Kind);
    const std::string Path = MakeGameAt(Dir.File("GAME.GAM"), Case.Name, DefaultRace);
    const TBytes Before = ReadWholeFile(Path);
    OpenFile(Path);
    EXPECT_EQ(F.RaceNameLabel->text(), Case.Shown);
    TRaceNameBytes Raw{};
    const TBytes Stored = NameBytes(Case.Name);
    std::copy(Stored.begin(), Stored.end(), Raw.begin());
    EXPECT_EQ(F.RaceNameLabel->Text(), QString::fromStdString(DecodeRaceName(Raw)));
    Save();
    EXPECT_EQ(ReadWholeFile(Path), Before);
  }
}
