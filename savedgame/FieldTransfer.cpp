// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldTransfer.h"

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

TFileStatus WriteInto(TSavedGameFile& File, const std::string& FileName, const TFileSeen& Loaded,
                      bool MustBeUnchanged, std::uint64_t MinimumLength, std::span<const TFieldWrite> Fields) {
  RETURN_IF_FAILED(File.OpenForWriting(FileName, Loaded, MustBeUnchanged));
  RETURN_IF_FAILED(File.RequireLength(MinimumLength));
  for (const TFieldWrite& Field : Fields) RETURN_IF_FAILED(File.WriteAt(Field.Offset, Field.Bytes));
  RETURN_IF_FAILED(File.Flush());
  return File.Close();
}

}  // namespace

TFileStatus ReadFields(const std::string& FileName, std::uint64_t MinimumLength, std::span<const TFieldRead> Fields,
                       TFileSeen& Seen) {
  TSavedGameFile File;
  const TFileStatus Status = ReadFrom(File, FileName, MinimumLength, Fields);
  Seen = Status.Ok() ? File.Seen() : TFileSeen{};
  return Status;
}

TFileStatus WriteFields(const std::string& FileName, TFileSeen& Loaded, bool MustBeUnchanged,
                        std::uint64_t MinimumLength, std::span<const TFieldWrite> Fields) {
  TSavedGameFile File;
  const TFileStatus Status = WriteInto(File, FileName, Loaded, MustBeUnchanged, MinimumLength, Fields);
  if (File.Left()) Loaded = *File.Left();
  return Status;
}

}  // namespace savedgame
