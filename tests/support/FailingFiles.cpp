// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailingFiles.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

#include "SavedGameFile.h"
#include "SystemFile.h"

namespace testsupport {

using savedgame::TFileFailure;
using savedgame::TFileStatus;

// How a step is to fail.
struct TStepVerdict {
  // Built by SystemFailure from the kind of the step and the fault's Error, so a step can return
  // it as it is.
  TFileStatus Failure;
  // Read by WriteAt alone, which must tell a half write from a plain failure.
  TStepFault Kind;
};

// Shared by the TFailingFiles and the files its maker makes, so the counts run across files: a
// fault at Read 3 is reached by two reads of one file and then one of another. Faults stays as the
// constructor left it, which lets Next go on using Due after the lock is released; Counts and
// Reached change only under Lock.
struct TFailingFiles::TState {
  std::vector<TFileFault> Faults;
  mutable std::mutex Lock;
  // Indexed by the value of TStep, so another step needs a longer array.
  std::array<int, 6> Counts{};
  // Runs parallel to Faults: Reached[I] belongs to Faults[I].
  std::vector<bool> Reached;

  // Counts the step and says how it is to fail, if at all, once the fault's
  // Before has run (outside the lock: it may use files of its own).
  std::optional<TStepVerdict> Next(TStep Step, TFileFailure Failure) {
    const TFileFault* Due = nullptr;
    bool First = false;
    {
      const std::lock_guard<std::mutex> Guard(Lock);
      const int Number = ++Counts[static_cast<std::size_t>(Step)];
      // The first fault that fits ends the search, so the order of the list decides between two
      // that fit the same step, and only the one taken is marked as reached.
      for (std::size_t I = 0; I < Faults.size() && !Due; ++I) {
        const TFileFault& Fault = Faults[I];
        if (Fault.Step != Step) continue;
        First = Number == Fault.Occurrence;
        if (First) Reached[I] = true;
        // With FailsFromThenOn at Occurrence 2, step 1 passes, step 2 is due as First, and step 3
        // and later ones are due without being First.
        if (First || (Fault.Kind == TStepFault::FailsFromThenOn && Number > Fault.Occurrence)) Due = &Fault;
      }
    }
    if (!Due) return std::nullopt;
    // Runs for the exact occurrence only; the later failures of FailsFromThenOn do not repeat it.
    if (First && Due->Before) Due->Before();
    if (First && Due->Kind == TStepFault::RunsAsUsual) return std::nullopt;
    return TStepVerdict{savedgame::SystemFailure(Failure, Due->Error), First ? Due->Kind : TStepFault::Fails};
  }

  int Count(TStep Step) const {
    const std::lock_guard<std::mutex> Guard(Lock);
    return Counts[static_cast<std::size_t>(Step)];
  }
};

namespace {

// The system's own file, its times stopped.
class TFrozenClockFile final : public savedgame::TSystemFile {
 public:
  explicit TFrozenClockFile(std::unique_ptr<savedgame::TSystemFile> Inner) : Real(std::move(Inner)) {}

  savedgame::TSystemAnswer Open(const std::string& Path, savedgame::TAccess Access) override {
    return Real->Open(Path, Access);
  }
  savedgame::TFileSeen Seen() const override { return Frozen(Real->Seen()); }
  TFileStatus Look(savedgame::TFileSeen& Now) override {
    const TFileStatus Status = Real->Look(Now);
    Now = Frozen(Now);
    return Status;
  }
  savedgame::TSystemAnswer ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Buffer) override {
    return Real->ReadAt(Offset, Buffer);
  }
  TFileStatus WriteAt(std::uint64_t Offset, std::span<const std::uint8_t> Bytes, std::size_t& Done) override {
    return Real->WriteAt(Offset, Bytes, Done);
  }
  TFileStatus Flush() override { return Real->Flush(); }
  TFileStatus Close() override { return Real->Close(); }

 private:
  // A constant change time makes two looks at a changed file agree on it, and a zero Born is what
  // BirthTimeTells takes for no birth time. The other members pass through as the real file gave
  // them.
  static savedgame::TFileSeen Frozen(savedgame::TFileSeen Seen) {
    Seen.Identity.Born = 0;
    Seen.Version.Changed = 1;
    return Seen;
  }

  std::unique_ptr<savedgame::TSystemFile> Real;
};

// Wraps the native file itself and does not go through the installed maker, which would lead back
// here.
std::unique_ptr<savedgame::TSystemFile> NewFile(TFileClock Clock) {
  auto Native = savedgame::NewNativeFile();
  if (Clock == TFileClock::Frozen) return std::make_unique<TFrozenClockFile>(std::move(Native));
  return Native;
}

class TFailingFile final : public savedgame::TSystemFile {
 public:
  TFailingFile(std::shared_ptr<TFailingFiles::TState> Shared, TFileClock Clock)
      : Real(NewFile(Clock)), State(std::move(Shared)) {}

  savedgame::TSystemAnswer Open(const std::string& Path, savedgame::TAccess Access) override {
    if (auto Failure = State->Next(TStep::Open, TFileFailure::CannotOpen)) return Failure->Failure;
    return Real->Open(Path, Access);
  }
  // Neither counted nor made to fail, as it returns no status that could carry an error.
  savedgame::TFileSeen Seen() const override { return Real->Seen(); }
  TFileStatus Look(savedgame::TFileSeen& Now) override {
    if (auto Failure = State->Next(TStep::Look, TFileFailure::ReadError)) return Failure->Failure;
    return Real->Look(Now);
  }
  savedgame::TSystemAnswer ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Buffer) override {
    if (auto Failure = State->Next(TStep::Read, TFileFailure::ReadError)) return Failure->Failure;
    return Real->ReadAt(Offset, Buffer);
  }
  TFileStatus WriteAt(std::uint64_t Offset, std::span<const std::uint8_t> Bytes, std::size_t& Done) override {
    // Cleared before the verdict, so that a write that fails outright reports no bytes moved.
    Done = 0;
    const std::optional<TStepVerdict> Failure = State->Next(TStep::Write, TFileFailure::WriteError);
    if (!Failure) return Real->WriteAt(Offset, Bytes, Done);
    if (Failure->Kind == TStepFault::WritesHalfThenFails) {
      // Of 7 bytes this asks for 3, and of a single byte for that one; Done tells the caller how
      // many were moved before the failure.
      const TFileStatus Half = Real->WriteAt(Offset, Bytes.first(std::max<std::size_t>(1, Bytes.size() / 2)), Done);
      // A real error takes precedence, as the planned one would hide it.
      if (!Half.Ok()) return Half;
    }
    return Failure->Failure;
  }
  TFileStatus Flush() override {
    if (auto Failure = State->Next(TStep::Flush, TFileFailure::FlushError)) return Failure->Failure;
    return Real->Flush();
  }
  TFileStatus Close() override {
    // Asked for before the real close, so that Before acts while the file is still open.
    const std::optional<TStepVerdict> Failure = State->Next(TStep::Close, TFileFailure::CloseError);
    // As the systems do: the file is let go even when its close fails.
    const TFileStatus Closed = Real->Close();
    return Failure ? Failure->Failure : Closed;
  }

 private:
  std::unique_ptr<savedgame::TSystemFile> Real;
  std::shared_ptr<TFailingFiles::TState> State;
};

const char* StepName(TStep Step) {
  switch (Step) {
    case TStep::Open: return "open";
    case TStep::Look: return "look at the file";
    case TStep::Read: return "read";
    case TStep::Write: return "write";
    case TStep::Flush: return "flush";
    case TStep::Close: return "close";
  }
  return "?";
}

}  // namespace

std::string Describe(const TFileFault& Fault) {
  // In the order of TStepFault, whose value is the index. The second write with
  // WritesHalfThenFails reads "write #2 writes half, then fails".
  static const char* const Kinds[] = {"fails", "writes half, then fails", "and every later one fail",
                                      "runs as usual"};
  return std::string(StepName(Fault.Step)) + " #" + std::to_string(Fault.Occurrence) + " " +
         Kinds[static_cast<int>(Fault.Kind)];
}

TFailingFiles::TFailingFiles(std::vector<TFileFault> Faults, TFileClock Clock) : State(std::make_shared<TState>()) {
  // Sized before the move on the next line, which takes the faults out of the parameter.
  State->Reached.assign(Faults.size(), false);
  State->Faults = std::move(Faults);
  // The maker holds its own reference to the state, so a file that outlives this object can still
  // count its steps.
  savedgame::SetSystemFileMaker([Shared = State, Clock] { return std::make_unique<TFailingFile>(Shared, Clock); });
}

// Leaves an empty maker, not the one set before, so this does not nest with TFrozenFileClock; a
// test that needs both passes TFileClock::Frozen here.
TFailingFiles::~TFailingFiles() { savedgame::SetSystemFileMaker({}); }

TFrozenFileClock::TFrozenFileClock() {
  savedgame::SetSystemFileMaker([] { return NewFile(TFileClock::Frozen); });
}

TFrozenFileClock::~TFrozenFileClock() { savedgame::SetSystemFileMaker({}); }

TPausesAtOnce::TPausesAtOnce() {
  // The callback keeps a pointer to this object, which therefore must stay where it is until the
  // destructor has replaced the callback.
  savedgame::SetBusyPause([this](std::chrono::milliseconds Pause) {
    const std::lock_guard<std::mutex> Guard(Lock);
    Taken.push_back(Pause);
  });
}

TPausesAtOnce::~TPausesAtOnce() { savedgame::SetBusyPause({}); }

std::vector<std::chrono::milliseconds> TPausesAtOnce::Pauses() const {
  const std::lock_guard<std::mutex> Guard(Lock);
  return Taken;
}

int TFailingFiles::Steps(TStep Step) const { return State->Count(Step); }

bool TFailingFiles::Happened() const {
  const std::lock_guard<std::mutex> Guard(State->Lock);
  // True for an empty list of faults, with which a TFailingFiles only counts steps.
  return std::all_of(State->Reached.begin(), State->Reached.end(), [](bool Reached) { return Reached; });
}

}  // namespace testsupport
