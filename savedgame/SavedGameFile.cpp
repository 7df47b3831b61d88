// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedGameFile.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "FileSteps.h"

namespace savedgame {
namespace {

TSystemFileMaker& CurrentMaker() {
  static TSystemFileMaker Maker;
  return Maker;
}

std::unique_ptr<TSystemFile> NewSystemFile() {
  const TSystemFileMaker& Maker = CurrentMaker();
  return Maker ? Maker() : NewNativeFile();
}

TBusyPause& CurrentPause() {
  static TBusyPause Pause;
  return Pause;
}

void PauseBeforeTryingAgain(std::chrono::milliseconds Pause) {
  const TBusyPause& Taken = CurrentPause();
  if (Taken) Taken(Pause);
  else std::this_thread::sleep_for(Pause);
}

// Opens Path in File, trying again while it is busy: a save of these
// programs holds the file for a few milliseconds, another program for a
// moment. At the last try a busy file gives its system's refusal.
TFileStatus OpenWaiting(TSystemFile& File, const std::string& Path, TAccess Access) {
  for (int Attempt = 1;; ++Attempt) {
    const TSystemAnswer Answer = File.Open(Path, Access);
    if (Answer.End != TSystemEnd::Busy || Attempt >= NativeBusyWait.Attempts) return Answer.Status;
    PauseBeforeTryingAgain(NativeBusyWait.Pause);
  }
}

// What a read tells its caller: a file that ended early is IfEndedEarly.
TFileStatus Told(const TSystemAnswer& Answer, const TFileStatus& IfEndedEarly) {
  return Answer.End == TSystemEnd::EndedEarly ? IfEndedEarly : Answer.Status;
}

// TooShort unless the file still reaches End: a field is never written past
// the end of a file that was cut short after it was opened.
TFileStatus RequireReach(TSystemFile& File, std::uint64_t End) {
  TFileSeen Now;
  RETURN_IF_FAILED(File.Look(Now));
  if (Now.Version.Length < End) return {TFileFailure::TooShort, 0};
  return FileSuccess;
}

TFileStatus WithUndoFailure(TFileStatus Failure, const TFileStatus& UndoStatus) {
  Failure.UndoFailure = UndoStatus.Failure;
  Failure.UndoOsError = UndoStatus.OsError;
  Failure.UndoOsWords = UndoStatus.OsWords;
  return Failure;
}

}  // namespace

void SetSystemFileMaker(TSystemFileMaker Maker) { CurrentMaker() = std::move(Maker); }
void SetBusyPause(TBusyPause Pause) { CurrentPause() = std::move(Pause); }

TFileStatus TSavedGameFile::Open(const std::string& FileName, TAccess Access) {
  WrittenCount = 0;
  LeftAs.reset();
  System = NewSystemFile();
  return OpenWaiting(*System, FileName, Access);
}

TFileStatus TSavedGameFile::OpenForReading(const std::string& FileName) { return Open(FileName, TAccess::Read); }

TFileStatus TSavedGameFile::OpenForWriting(const std::string& FileName, const TFileSeen& Loaded) {
  RETURN_IF_FAILED(Open(FileName, TAccess::ReadWrite));
  // Another file now stands at the path (moved there, linked, or the game
  // wrote a new save): what the window shows is not from it. Nothing was
  // written, so its close can lose nothing.
  if (System->Seen().Identity != Loaded.Identity) {
    System->Close();
    return {TFileFailure::Replaced, 0};
  }
  Path = FileName;
  return FileSuccess;
}

TFileSeen TSavedGameFile::Seen() const { return System ? System->Seen() : TFileSeen{}; }

TFileStatus TSavedGameFile::RequireLength(std::uint64_t MinimumLength) const {
  if (Seen().Version.Length < MinimumLength) return {TFileFailure::TooShort, 0};
  return FileSuccess;
}

TFileStatus TSavedGameFile::ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Buffer,
                                   const TFileStatus& IfEndedEarly) {
  return Told(System->ReadAt(Offset, Buffer), IfEndedEarly);
}

TFileStatus TSavedGameFile::WriteAt(const TFieldWrite& Write) {
  // The fields of a save are put together by the build, no more than a save
  // holds (SaveFields.h); this keeps the room of the old bytes whatever a
  // caller of its own does.
  if (WrittenCount == MaxFields) return Undo({TFileFailure::WriteError, 0});
  const std::uint64_t Offset = Write.Offset();
  const std::span<const std::uint8_t> Bytes = Write.Bytes();
  TWrittenField& Field = Written[WrittenCount];
  Field.Offset = Offset;
  Field.Width = 0;
  std::copy(Bytes.begin(), Bytes.end(), Field.NewBytes.begin());
  // A file that ends before the field's old bytes do was cut short since it was opened.
  const TFileStatus Kept =
      Told(System->ReadAt(Offset, std::span(Field.OldBytes).first(Bytes.size())), {TFileFailure::TooShort, 0});
  if (!Kept.Ok()) return Undo(Kept);
  const TFileStatus Reach = RequireReach(*System, Offset + Bytes.size());
  if (!Reach.Ok()) return Undo(Reach);

  // From here on the field counts as written, as far as its bytes went in.
  ++WrittenCount;
  const TFileStatus Status = System->WriteAt(Offset, Bytes, Field.Width);
  if (!Status.Ok()) return Undo(Status);
  return FileSuccess;
}

TFileStatus TSavedGameFile::Flush() {
  const TFileStatus Status = System->Flush();
  if (!Status.Ok()) return Undo(Status);
  return FileSuccess;
}

TFileStatus TSavedGameFile::Close() {
  if (!System) return FileSuccess;
  const bool Saving = WrittenCount > 0;
  if (Saving) {
    const TFileStatus Looked = System->Look(Saved);
    if (!Looked.Ok()) return Undo(Looked);
  }
  const TFileStatus Status = System->Close();
  if (!Status.Ok() && Saving) return UndoAfterClose(Status);
  if (Saving) LeftAs = Saved;
  WrittenCount = 0;
  return Status;
}

TFileStatus TSavedGameFile::PutBackOldBytes(TSystemFile& File) {
  while (WrittenCount > 0) {
    const TWrittenField& Field = Written[WrittenCount - 1];
    if (Field.Width > 0) {
      RETURN_IF_FAILED(RequireReach(File, Field.Offset + Field.Width));
      std::size_t Done = 0;
      RETURN_IF_FAILED(File.WriteAt(Field.Offset, std::span(Field.OldBytes).first(Field.Width), Done));
    }
    --WrittenCount;
  }
  RETURN_IF_FAILED(File.Flush());
  TFileSeen Now;
  if (File.Look(Now).Ok()) LeftAs = Now;
  return FileSuccess;
}

TFileStatus TSavedGameFile::RequireAsWritten(TSystemFile& File) const {
  for (std::size_t I = 0; I < WrittenCount; ++I) {
    const TWrittenField& Field = Written[I];
    std::array<std::uint8_t, MaxWrite> Now{};
    const auto Held = std::span(Now).first(Field.Width);
    // A file cut short since does not hold them.
    RETURN_IF_FAILED(Told(File.ReadAt(Field.Offset, Held), {TFileFailure::Changed, 0}));
    if (!std::ranges::equal(Held, std::span(Field.NewBytes).first(Field.Width))) return {TFileFailure::Changed, 0};
  }
  return FileSuccess;
}

TFileStatus TSavedGameFile::Undo(TFileStatus Failure) {
  if (WrittenCount == 0) return Failure;
  return WithUndoFailure(Failure, PutBackOldBytes(*System));
}

TFileStatus TSavedGameFile::UndoAfterClose(TFileStatus Failure) {
  // The system has let the file go, and with it this save's lock: open it
  // again, and put the old bytes back only into the same file, as this save
  // left it (not after another save, or the game, wrote it meanwhile).
  const std::unique_ptr<TSystemFile> Again = NewSystemFile();
  TFileStatus Reopened = OpenWaiting(*Again, Path, TAccess::ReadWrite);
  if (Reopened.Ok() && Again->Seen().Identity != Saved.Identity) Reopened = {TFileFailure::Replaced, 0};
  else if (Reopened.Ok() && Again->Seen().Version != Saved.Version) Reopened = {TFileFailure::Changed, 0};
  else if (Reopened.Ok()) Reopened = RequireAsWritten(*Again);
  if (!Reopened.Ok()) return WithUndoFailure(Failure, Reopened);
  TFileStatus UndoStatus = PutBackOldBytes(*Again);
  const TFileStatus Closed = Again->Close();
  if (UndoStatus.Ok()) UndoStatus = Closed;
  return WithUndoFailure(Failure, UndoStatus);
}

}  // namespace savedgame
