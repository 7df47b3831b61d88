#include "FieldTransfer.h"

#include <optional>

#include "FileSteps.h"
#include "SavedGameFile.h"

namespace savedgame {
namespace {

TFileStatus ReadFrom(TSavedGameFile& File, const std::string& FileName, std::uint64_t MinimumLength,
                     std::span<const TFieldRead> Fields) {
  RETURN_IF_FAILED(File.OpenForReading(FileName));
  RETURN_IF_FAILED(File.RequireLength(MinimumLength));
  for (const TFieldRead& Field : Fields) RETURN_IF_FAILED(File.ReadAt(Field.Offset, Field.Into));
  return File.Close();
}

}  // namespace

TFileStatus ReadFields(const std::string& FileName, std::uint64_t MinimumLength, std::span<const TFieldRead> Fields,
                       TFileIdentity& Identity, TFileVersion& Version) {
  TSavedGameFile File;
  const TFileStatus Status = ReadFrom(File, FileName, MinimumLength, Fields);
  Identity = Status.Ok() ? File.Identity() : TFileIdentity{};
  Version = Status.Ok() ? File.Version() : TFileVersion{};
  return Status;
}

namespace {

TFileStatus WriteInto(TSavedGameFile& File, const std::string& FileName, const TFileIdentity& Loaded,
                      const TFileVersion* Unchanged, std::uint64_t MinimumLength, std::span<const TFieldWrite> Fields) {
  RETURN_IF_FAILED(
      File.OpenForWriting(FileName, Loaded, Unchanged ? std::optional<TFileVersion>(*Unchanged) : std::nullopt));
  RETURN_IF_FAILED(File.RequireLength(MinimumLength));
  for (const TFieldWrite& Field : Fields) RETURN_IF_FAILED(File.WriteAt(Field.Offset, Field.Bytes));
  RETURN_IF_FAILED(File.Flush());
  return File.Close();
}

}  // namespace

TFileStatus WriteFields(const std::string& FileName, const TFileIdentity& Loaded, TFileVersion* Unchanged,
                        std::uint64_t MinimumLength, std::span<const TFieldWrite> Fields) {
  TSavedGameFile File;
  const TFileStatus Status = WriteInto(File, FileName, Loaded, Unchanged, MinimumLength, Fields);
  if (Unchanged && File.Restored()) *Unchanged = *File.Restored();
  return Status;
}

}  // namespace savedgame
