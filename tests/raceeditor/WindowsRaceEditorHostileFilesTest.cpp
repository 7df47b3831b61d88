// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game made to confuse the race editor on Windows, whose names hold no
// line break: line breaks in the race's name, in a path with the characters
// Windows allows that others may not.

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

TEST_F(RaceEditor, LineBreaksInANameShowOnOneLine) {
  TTempDir Dir;
  const std::string Path = MakeGameAt(Dir.File("Gr\xC3\xBC\xC3\x9F & Sons' #1.GAM"), "Ab\ncd\re", DefaultRace);
  TForm1& F = Form();
  ASSERT_TRUE(testsupport::DropOn(F.Panel2, {{QUrl::fromLocalFile(QString::fromStdString(Path))}, {}}));
  EXPECT_EQ(F.FileName, QString::fromStdString(Path));
  EXPECT_EQ(F.RaceNameLabel->text(), QString::fromUtf8("Ab\u23CEcd\u23CEe"));
  EXPECT_EQ(F.FilenameLabel->text(), QString::fromStdString(Path));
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
