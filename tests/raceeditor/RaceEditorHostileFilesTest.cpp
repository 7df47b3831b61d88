// Saved games made to confuse the race editor: names and paths with markup
// or odd bytes, and files that change under it between Open and Save.
#include <filesystem>

#include "FieldMap.h"
#include "GameFiles.h"
#include "QtPrinters.h"
#include "RaceEditorWindow.h"
#include "RaceRecordCodec.h"

using namespace savedgame;
using testsupport::GameFileLength;
using testsupport::ReadWholeFile;
using testsupport::TBytes;
using testsupport::TGameImage;
using testsupport::TTempDir;

namespace {

// A saved game with the given race name and a default race in its canonical
// bytes, so that saving it back changes nothing.
std::string MakeGameNamed(const std::string& Path, const TBytes& Name) {
  const TRaceRecordBytes Race = EncodeRaceRecord(TRaceSettings{});
  TGameImage(GameFileLength)
      .Set(RaceNameField.Offset, Name)
      .Set(RaceRecord.Offset, TBytes(Race.begin(), Race.end()))
      .WriteTo(Path);
  return Path;
}

TBytes Text(const std::string& Name) {
  TBytes Bytes(RaceNameField.Width, 0);
  std::copy(Name.begin(), Name.end(), Bytes.begin());
  return Bytes;
}

}  // namespace

TEST_F(RaceEditor, AnyRaceNameShowsAsItsOwnTextAndTheWindowCarriesOn) {
  TTempDir Dir;
  TBytes Controls, High, Low;
  for (std::uint8_t B = 1; B <= 12; ++B) Controls.push_back(B);           // \a, \b, \t, \n ...
  for (std::uint8_t B = 0x80; B < 0x8C; ++B) High.push_back(B);           // €, the unassigned 0x81 ...
  for (std::uint8_t B = 0xF4; B != 0; ++B) Low.push_back(B);              // ô ... ÿ
  const TBytes Names[] = {Text("<b>x</b>"), Text("<img src=x/>"), Text("&amp;&lt;"), Controls, High, Low};
  TForm1& F = Form();
  const QRect Laid = F.RaceNameLabel->geometry();
  for (const TBytes& Name : Names) {
    const std::string Path = MakeGameNamed(Dir.File("GAME.GAM"), Name);
    TRaceNameBytes Raw{};
    std::copy(Name.begin(), Name.end(), Raw.begin());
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

TEST_F(RaceEditor, APathWithMarkupShowsLiterally) {
  TTempDir Dir;
  // A path holds no "/" but its separators: markup without closing tags.
  const std::string Folder = Dir.File("<b><i>bold &amp;");
  std::filesystem::create_directory(Folder);
  const std::string Path = MakeGameNamed(Folder + "/<img src=x>&lt;.GAM", Text("Zorgon"));
  OpenFile(Path);
  TForm1& F = Form();
  EXPECT_EQ(F.FilenameLabel->Text(), QString::fromStdString(Path));
  EXPECT_EQ(F.FilenameLabel->textFormat(), Qt::PlainText);
  EXPECT_TRUE(F.FilenameLabel->toolTip().contains(QString::fromStdString(Path).toHtmlEscaped()));
  EXPECT_EQ(F.RaceNameLabel->Text(), "Zorgon");
}

TEST_F(RaceEditor, AFileReplacedBetweenOpenAndSaveIsRefusedAndLeftAsItIs) {
  for (const testsupport::TReplacement& Replacement : testsupport::NotRegularReplacements()) {
    SCOPED_TRACE(Replacement.Name);
    TTempDir Dir;
    const std::string Path = MakeGameNamed(Dir.File("GAME.GAM"), Text("Zorgon"));
    OpenFile(Path);
    TForm1& F = Form();
    std::filesystem::remove(Path);
    Replacement.Put(Path);
    Save();
    EXPECT_EQ(F.FilenameLabel->Text(), "Not saved: Not a regular file");
    EXPECT_TRUE(F.FileIsOpen);
    EXPECT_TRUE(Replacement.StillThere(Path));
  }
}
