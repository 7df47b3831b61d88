// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFiles.h"

#include <algorithm>
#include <chrono>
#include <span>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "SystemFile.h"

// Gives the tests their files: it builds saved-game images, writes and reads them, and tells how a
// file stands on disk. A TGameImage starts as a fixed pattern, takes chosen bytes through Set and
// reaches the disk through WriteTo. SeenOf and RaceBytesOf read a file back through the native
// file layer, past any maker that a test has installed, so they use up none of its faults.
// WriteAnewUnderTheSameNumber joins the two, writing images until the identity on disk shows the
// number it wants.
void savedgame::PrintTo(const TFileStatus& Status, std::ostream* Out) {
  *Out << (Status.Ok() ? std::string("success") : FullReason(Status));
  // Either error brings out both numbers, so an OsError of 5 with nothing wrong in the undo shows
  // as "(5, 0)".
  if (Status.OsError != 0 || Status.UndoOsError != 0) *Out << " (" << Status.OsError << ", " << Status.UndoOsError << ")";
}

namespace testsupport {

TTempDir::~TTempDir() {
  std::error_code Ignored;
  // A test may have taken away its own right to change the folder, and without that right the
  // files in it could not be removed. Errors go into Ignored because a destructor must not throw.
  std::filesystem::permissions(FileSystemPath(DirPath), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, Ignored);
  std::filesystem::remove_all(FileSystemPath(DirPath), Ignored);
}

savedgame::TFileSeen SeenOf(const std::string& Path) {
  const auto File = savedgame::NewNativeFile();
  if (!File->Open(Path, savedgame::TAccess::Read).Ok()) return {};
  return File->Seen();
}

savedgame::TFileIdentity IdentityOf(const std::string& Path) { return SeenOf(Path).Identity; }

bool BirthTimeTells() {
  // Probed once and kept for the whole run.
  static const bool Tells = [] {
    TTempDir Dir;
    TGameImage(16).WriteTo(Dir.File("PROBE"));
    return IdentityOf(Dir.File("PROBE")).Born != 0;
  }();
  return Tells;
}

savedgame::TRaceBytes RaceBytesOf(const std::string& Path) {
  using namespace savedgame;
  // Through the system's own file, which refuses what is not a regular file unopened.
  const auto File = NewNativeFile();
  TRaceBytes Race;
  if (!File->Open(Path, TAccess::Read).Ok()) return Race;
  const auto Read = [&File](const TField& Field, std::span<std::uint8_t> Into) {
    // Each field is read on its own, so a file that ends early still gives the fields before its
    // end, and a failed read leaves zeros, not part of a field.
    if (!File->ReadAt(Field.Offset, Into).Ok()) std::fill(Into.begin(), Into.end(), std::uint8_t{0});
  };
  Read(RaceNameField, Race.Name);
  Read(NegativeBalanceMarkerA, std::span(&Race.MarkerA, 1));
  Read(RaceRecord, Race.Record);
  Read(NegativeBalanceMarkerB, std::span(&Race.MarkerB, 1));
  return Race;
}

bool WriteAnewUnderTheSameNumber(const std::string& Path, const TGameImage& Image) {
  // Taken first, as the number can no longer be asked for once the file is removed.
  const std::uint64_t Number = IdentityOf(Path).File;
  WaitForTheFileClockToTick();
  // The system gives a new file the lowest free number near its folder's.
  // Where other programs free files meanwhile, a lower number may be free
  // too: the new file keeps it, under another name, until the old number
  // comes (or, taken by another program, is given back).
  std::vector<std::string> Holding;
  bool Reused = false;
  for (int Attempt = 0; Attempt < 200 && !Reused; ++Attempt) {
    std::filesystem::remove(FileSystemPath(Path));
    Image.WriteTo(Path);
    const std::uint64_t Got = IdentityOf(Path).File;
    Reused = Got == Number;
    // If the old number is 120 and the new file gets 117, renaming keeps 117 in use, so the next
    // file must get another. A file with a higher number stays at Path and is removed in the next
    // round, after a pause for the old number to come free.
    if (Got < Number) {
      Holding.push_back(Path + ".held" + std::to_string(Attempt));
      std::filesystem::rename(FileSystemPath(Path), FileSystemPath(Holding.back()));
    } else if (!Reused) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // Only after the loop, as removing them sooner would offer their low numbers again.
  for (const std::string& Held : Holding) std::filesystem::remove(FileSystemPath(Held));
  // The last attempt may have renamed its file away, so Image is written once more to be at Path
  // in either case.
  if (!Reused) Image.WriteTo(Path);
  return Reused;
}

TGameImage::TGameImage(std::size_t Length) : Data(Length) {
  // Starts 3, 10, 17 and wraps at index 36, where 255 becomes 4. As 7 and 251 share no factor, no
  // value comes back within 251 bytes.
  for (std::size_t I = 0; I < Length; ++I) Data[I] = static_cast<std::uint8_t>((I * 7 + 3) % 251);
}

TGameImage& TGameImage::Set(std::size_t Offset, std::initializer_list<std::uint8_t> Values) {
  return Set(Offset, TBytes(Values));
}

TGameImage& TGameImage::Set(std::size_t Offset, const TBytes& Values) {
  // Checked before the copy, so a refused Set changes nothing and the image never grows: 6 bytes
  // fit at offset 10 of 16, but not at 11.
  if (Offset + Values.size() > Data.size()) throw std::out_of_range("TGameImage::Set");
  std::copy(Values.begin(), Values.end(), Data.begin() + static_cast<std::ptrdiff_t>(Offset));
  return *this;
}

void TGameImage::WriteTo(const std::string& Path) const {
  // Truncating keeps an existing file and its number, which is why WriteAnewUnderTheSameNumber
  // removes the file first. Binary mode keeps Windows from turning a byte 10 into two.
  std::ofstream Out(FileSystemPath(Path), std::ios::binary | std::ios::trunc);
  Out.write(reinterpret_cast<const char*>(Data.data()), static_cast<std::streamsize>(Data.size()));
  if (!Out) throw std::runtime_error("cannot write " + Path);
}

TBytes ReadWholeFile(const std::string& Path) {
  std::ifstream In(FileSystemPath(Path), std::ios::binary);
  if (!In) throw std::runtime_error("cannot read " + Path);
  return TBytes(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

}  // namespace testsupport
