// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RaceGames.h"

#include <algorithm>

#include "FieldMap.h"

namespace racetests {

using namespace savedgame;
using testsupport::TBytes;

// Builds saved-game images in memory and writes them to disk on request. Game places a padded name
// and a race record in an image of full file length; MakeGame and MakeGameAt write that image and
// return its path.
TBytes NameBytes(const std::string& Name) {
  TBytes Bytes(RaceNameField.Width, 0);
  // A name longer than the field is cut at its width, with no terminating zero; a shorter one
  // keeps the zeros behind it.
  std::copy_n(Name.begin(), std::min(Name.size(), Bytes.size()), Bytes.begin());
  return Bytes;
}

TBytes Bytes(const TRaceRecordBytes& Record) { return TBytes(Record.begin(), Record.end()); }

TRaceRecordBytes Record(std::initializer_list<std::pair<int, std::uint8_t>> Values) {
  TRaceRecordBytes R{};
  // If a position is listed twice, the later value wins.
  for (auto [Position, Value] : Values) R[static_cast<std::size_t>(Position)] = Value;
  return R;
}

testsupport::TGameImage Game(const std::string& RaceName, const TRaceRecordBytes& Race) {
  testsupport::TGameImage Image(testsupport::GameFileLength);
  Image.Set(RaceNameField.Offset, NameBytes(RaceName)).Set(RaceRecord.Offset, Bytes(Race));
  return Image;
}

std::string MakeGameAt(const std::string& Path, const std::string& RaceName, const TRaceRecordBytes& Race) {
  Game(RaceName, Race).WriteTo(Path);
  return Path;
}

std::string MakeGame(const testsupport::TTempDir& Dir, const std::string& RaceName, const TRaceRecordBytes& Race,
                     const std::string& FileName) {
  return MakeGameAt(Dir.File(FileName), RaceName, Race);
}

}  // namespace racetests
