// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldTransfer.h"

#include <algorithm>
#include <array>

#include "FileSteps.h"
#include "SavedGameFile.h"

namespace savedgame {
namespace {

// The first failing step ends the load with its status. Fields read before that step have already
// filled their Into spans, so a caller must not use them unless the status is Ok.
TFileStatus ReadFrom(TSavedGameFile& File, const std::string& FileName, std::uint64_t MinimumLength,
                     std::span<const TFieldRead> Fields) {
  RETURN_IF_FAILED(File.OpenForReading(FileName));
  RETURN_IF_FAILED(File.RequireLength(MinimumLength));
  for (const TFieldRead& Field : Fields) RETURN_IF_FAILED(File.ReadAt(Field.Offset, Field.Into));
  // A failed close fails the whole load, even though every field was read.
  return File.Close();
}

// The parts of MustHold whose bytes in the open file differ from the load's.
TFileStatus RequireHeld(TSavedGameFile& File, std::span<const TFieldCheck> MustHold) {
  // Gathers the bits of every differing part instead of stopping at the first: a changed name (1)
  // and a changed marker (4) give 5, which FullReason words as "the name and the markers differ".
  unsigned Differ = 0;
  for (const TFieldCheck& Field : MustHold) {
    std::array<std::uint8_t, MaxWrite> Buffer{};  // as wide as any field checked (SaveFields.h)
    // A checked field must not be wider than MaxWrite, or first() would reach past Buffer.
    const std::span<std::uint8_t> Now = std::span(Buffer).first(Field.Bytes().size());
    // A file that ends before the field was cut short since it was opened.
    RETURN_IF_FAILED(File.ReadAt(Field.Offset(), Now, {TFileFailure::TooShort, 0}));
    if (!std::ranges::equal(Now, Field.Bytes())) Differ |= Field.Part();
  }
  if (Differ == 0) return FileSuccess;
  TFileStatus Changed{TFileFailure::RaceChanged, 0};
  Changed.ChangedParts = Differ;
  return Changed;
}

TFileStatus WriteInto(TSavedGameFile& File, const std::string& FileName, const TFileSeen& Loaded,
                      std::uint64_t MinimumLength, std::span<const TFieldCheck> MustHold,
                      const TSaveWrites& Fields) {
  RETURN_IF_FAILED(File.OpenForWriting(FileName, Loaded));
  RETURN_IF_FAILED(File.RequireLength(MinimumLength));
  RETURN_IF_FAILED(RequireHeld(File, MustHold));
  for (const TFieldWrite& Field : Fields.Each()) RETURN_IF_FAILED(File.WriteAt(Field));
  RETURN_IF_FAILED(File.Flush());
  return File.Close();
}

}  // namespace

TFileStatus ReadFields(const std::string& FileName, std::uint64_t MinimumLength, std::span<const TFieldRead> Fields,
                       TFileSeen& Seen) {
  TSavedGameFile File;
  const TFileStatus Status = ReadFrom(File, FileName, MinimumLength, Fields);
  // A failed load also clears what Seen held before the call.
  Seen = Status.Ok() ? File.Seen() : TFileSeen{};
  return Status;
}

TFileStatus WriteFields(const std::string& FileName, TFileSeen& Loaded, std::uint64_t MinimumLength,
                        std::span<const TFieldCheck> MustHold, const TSaveWrites& Fields) {
  // Declared here, not in WriteInto, so that Left() can still be asked after an early return
  // there.
  TSavedGameFile File;
  const TFileStatus Status = WriteInto(File, FileName, Loaded, MinimumLength, MustHold, Fields);
  // With nothing in Left(), Loaded keeps its earlier value.
  if (File.Left()) Loaded = *File.Left();
  return Status;
}

}  // namespace savedgame
