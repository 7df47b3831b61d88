// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game made to confuse the race editor where Linux allows it: line
// breaks in the folder's and the file's names.
#include <filesystem>

#include <QUrl>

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

namespace {

// A default race in its canonical bytes: saving it back changes nothing.
const TRaceRecordBytes DefaultRace = EncodeRaceRecord(TRaceSettings{});

}  // namespace

TEST_F(RaceEditor, LineBreaksInANameOrAPathShowOnOneLine) {
  TTempDir Dir;
  const std::string Folder = Dir.File("two\nlines");
  std::filesystem::create_directory(Folder);
  const std::string Path = MakeGameAt(Folder + "/A\r\nB.GAM", "Ab\ncd\re", DefaultRace);
  TForm1& F = Form();
  ASSERT_TRUE(testsupport::DropOn(F.Panel2, {{QUrl::fromLocalFile(QString::fromStdString(Path))}, {}}));
  EXPECT_EQ(F.FileName, QString::fromStdString(Path)) << "the path itself is kept as it is";
  EXPECT_EQ(F.RaceNameLabel->text(), QString::fromUtf8("Ab\u23CEcd\u23CEe"));
  EXPECT_EQ(F.FilenameLabel->text(), QString::fromStdString(Dir.Path()) + QString::fromUtf8("/two\u23CElines/A\u23CE\u23CEB.GAM"));
  for (window::TLabel* Label : {F.RaceNameLabel, F.FilenameLabel}) {
    window::TLabel Plain(nullptr, Label->geometry(), "Ab");
    Plain.setFont(Label->font());
    EXPECT_EQ(Label->sizeHint().height(), Plain.sizeHint().height()) << "one line";
  }
  // The race saves back into that very file, unchanged.
  const TBytes Before = ReadWholeFile(Path);
  Save();
  EXPECT_EQ(F.FilenameLabel->Text(), "File Saved!");
  EXPECT_EQ(ReadWholeFile(Path), Before);
}
