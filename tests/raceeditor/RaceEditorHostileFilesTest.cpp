// Saved games made to confuse the race editor: names with markup or odd
// bytes, on every system.
#include <filesystem>

#include <QUrl>

#include "FieldMap.h"
#include "GameFiles.h"
#include "Gestures.h"
#include "QtPrinters.h"
#include "RaceEditorWindow.h"
#include "RaceGames.h"
#include "RaceRecordCodec.h"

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
