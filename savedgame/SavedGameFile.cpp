#include "SavedGameFile.h"

#include "FileSteps.h"

namespace savedgame {

TFileStatus TSavedGameFile::OpenForReading(const std::string& FileName) {
  WrittenCount = 0;
  Position = 0;
  return System.Open(FileName, TAccess::Read);
}

TFileStatus TSavedGameFile::OpenForWriting(const std::string& FileName, const TFileIdentity& LoadedFile) {
  WrittenCount = 0;
  Position = 0;
  RETURN_IF_FAILED(System.Open(FileName, TAccess::ReadWrite));
  if (System.Identity() != LoadedFile) {
    // Another file now stands at the path (moved there, linked, or the game
    // wrote a new save): what the window shows is not from it. Nothing was
    // written, so its close can lose nothing.
    System.Close();
    return {TFileFailure::Replaced, 0};
  }
  Path = FileName;
  Loaded = LoadedFile;
  return FileSuccess;
}

TFileStatus TSavedGameFile::RequireLength(std::uint64_t MinimumLength) const {
  if (System.Length() < MinimumLength) return {TFileFailure::TooShort, 0};
  return FileSuccess;
}

TFileStatus TSavedGameFile::Read(std::span<std::uint8_t> Buffer) {
  RETURN_IF_FAILED(System.ReadAt(Position, Buffer));
  Position += Buffer.size();
  return FileSuccess;
}

TFileStatus TSavedGameFile::Write(std::span<const std::uint8_t> Bytes) {
  // More than a field of a saved game: a mistake of the caller, with no system error.
  if (Bytes.size() > MaxWrite || WrittenCount == MaxFields) return Undo({TFileFailure::WriteError, 0});
  TWrittenField& Field = Written[WrittenCount];
  Field.Offset = Position;
  Field.Width = 0;
  const TFileStatus Kept = System.ReadAt(Position, std::span(Field.OldBytes).first(Bytes.size()));
  if (!Kept.Ok()) return Undo(Kept);

  // From here on the field counts as written, as far as its bytes went in.
  ++WrittenCount;
  const TFileStatus Status = System.WriteAt(Position, Bytes, Field.Width);
  if (!Status.Ok()) return Undo(Status);
  Position += Bytes.size();
  return FileSuccess;
}

TFileStatus TSavedGameFile::Flush() {
  const TFileStatus Status = System.Flush();
  if (!Status.Ok()) return Undo(Status);
  return FileSuccess;
}

TFileStatus TSavedGameFile::Close() {
  const TFileStatus Status = System.Close();
  if (!Status.Ok() && WrittenCount > 0) return UndoAfterClose(Status);
  WrittenCount = 0;
  return Status;
}

TFileStatus TSavedGameFile::PutBackOldBytes(TSystemFile& File) {
  while (WrittenCount > 0) {
    const TWrittenField& Field = Written[WrittenCount - 1];
    std::size_t Done = 0;
    RETURN_IF_FAILED(File.WriteAt(Field.Offset, std::span(Field.OldBytes).first(Field.Width), Done));
    --WrittenCount;
  }
  return File.Flush();
}

namespace {

TFileStatus WithUndoFailure(TFileStatus Failure, const TFileStatus& UndoStatus) {
  Failure.UndoFailure = UndoStatus.Failure;
  Failure.UndoOsError = UndoStatus.OsError;
  return Failure;
}

}  // namespace

TFileStatus TSavedGameFile::Undo(TFileStatus Failure) {
  if (WrittenCount == 0) return Failure;
  return WithUndoFailure(Failure, PutBackOldBytes(System));
}

TFileStatus TSavedGameFile::UndoAfterClose(TFileStatus Failure) {
  // The system has let the file go: open it again, only if it is the same file.
  TSystemFile Again;
  TFileStatus Reopened = Again.Open(Path, TAccess::ReadWrite);
  if (Reopened.Ok() && Again.Identity() != Loaded) Reopened = {TFileFailure::Replaced, 0};
  if (!Reopened.Ok()) return WithUndoFailure(Failure, Reopened);
  TFileStatus UndoStatus = PutBackOldBytes(Again);
  const TFileStatus Closed = Again.Close();
  if (UndoStatus.Ok()) UndoStatus = Closed;
  return WithUndoFailure(Failure, UndoStatus);
}

}  // namespace savedgame
