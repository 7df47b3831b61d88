#include "GameFiles.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "SystemFile.h"

namespace testsupport {

TTempDir::~TTempDir() {
  std::error_code Ignored;
  std::filesystem::permissions(FileSystemPath(DirPath), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, Ignored);
  std::filesystem::remove_all(FileSystemPath(DirPath), Ignored);
}

savedgame::TFileIdentity IdentityOf(const std::string& Path) {
  const auto File = savedgame::NewNativeFile();
  if (!File->Open(Path, savedgame::TAccess::Read).Ok()) return {};
  return File->Identity();
}

savedgame::TFileVersion VersionOf(const std::string& Path) {
  const auto File = savedgame::NewNativeFile();
  if (!File->Open(Path, savedgame::TAccess::Read).Ok()) return {};
  return File->Version();
}

bool WriteAnewUnderTheSameNumber(const std::string& Path, const TGameImage& Image) {
  const std::uint64_t Number = IdentityOf(Path).File;
  WaitForTheFileClockToTick();
  // Where other programs make files at the same time, one may take the
  // number first; it is free again once the newest file is deleted.
  for (int Attempt = 0; Attempt < 50; ++Attempt) {
    std::filesystem::remove(FileSystemPath(Path));
    Image.WriteTo(Path);
    if (IdentityOf(Path).File == Number) return true;
  }
  return false;
}

TGameImage::TGameImage(std::size_t Length) : Data(Length) {
  for (std::size_t I = 0; I < Length; ++I) Data[I] = static_cast<std::uint8_t>((I * 7 + 3) % 251);
}

TGameImage& TGameImage::Set(std::size_t Offset, std::initializer_list<std::uint8_t> Values) {
  return Set(Offset, TBytes(Values));
}

TGameImage& TGameImage::Set(std::size_t Offset, const TBytes& Values) {
  if (Offset + Values.size() > Data.size()) throw std::out_of_range("TGameImage::Set");
  std::copy(Values.begin(), Values.end(), Data.begin() + static_cast<std::ptrdiff_t>(Offset));
  return *this;
}

void TGameImage::WriteTo(const std::string& Path) const {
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
