// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaultInjection.h"

#include <array>
#include <cstdarg>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
// Stands between the file layer and the system calls, and makes one chosen call go wrong. The
// linker's --wrap sends each call of open and the others to its __wrap_ function, and the __real_
// names declared here lead to the system's own. A wrapper first asks Next, which counts the call
// and compares it with the fault in the one global State, and then fails with errno set or makes
// the real call. TArmedFault fills State when made and clears it when destroyed, so one fault can
// be armed at a time.
int __real_open(const char* Path, int Flags, ...);
int __real_fstat(int Fd, struct stat* Info);
#ifdef EDITORS_HAVE_STATX
int __real_statx(int Dir, const char* Path, int Flags, unsigned int Mask, struct statx* Info);
#endif
ssize_t __real_pread(int Fd, void* Buffer, size_t Count, off_t Offset);
ssize_t __real_pwrite(int Fd, const void* Buffer, size_t Count, off_t Offset);
#ifdef EDITORS_HAVE_FDATASYNC
int __real_fdatasync(int Fd);
#endif
int __real_close(int Fd);
}

namespace testsupport {
namespace {

// The default is disarmed, and assigning a fresh TState is how TArmedFault clears the counts and
// flags of an earlier fault.
struct TState {
  bool Armed = false;
  TFault Fault{TCall::Open, 0};
  std::array<int, 8> Counts{};
  bool Happened = false;
  bool FailNext = false;  // after ShortThenFail
};

TState State;

// What a call is to do: fail with Error, or go on, moving fewer bytes when Short.
struct TVerdict {
  int Error = 0;
  bool Short = false;
};

// Counts the call and says what it is to do.
TVerdict Next(TCall Call) {
  if (!State.Armed) return {};
  // Counted before the comparison with the fault, so that Calls can answer for the other kinds
  // too.
  const int Count = ++State.Counts[static_cast<std::size_t>(Call)];
  if (Call != State.Fault.Call) return {};
  // Looked at before Occurrence, as the call that must fail is the one after it: with
  // ShortThenFail at pread 3, calls 1 and 2 pass, call 3 is short, call 4 fails with Error and
  // call 5 passes again.
  if (State.FailNext) {
    State.FailNext = false;
    return {State.Fault.Error};
  }
  if (State.Fault.Kind == TFaultKind::FailFromThenOn && Count > State.Fault.Occurrence) return {State.Fault.Error};
  if (Count != State.Fault.Occurrence) return {};
  State.Happened = true;
  switch (State.Fault.Kind) {
    case TFaultKind::Fail: return {State.Fault.Error};
    // Uses EINTR whatever Error says. A retry is counted as a new call, so it no longer matches
    // Occurrence and goes through.
    case TFaultKind::Interrupt: return {EINTR};
    // Heeded by pread and pwrite only; the other wrappers look at Error alone and run as usual,
    // though Happened is then true.
    case TFaultKind::Short: return {0, true};
    case TFaultKind::ShortThenFail: State.FailNext = true; return {0, true};
    case TFaultKind::FailFromThenOn: return {State.Fault.Error};
  }
  return {};
}

int Failed(int Error) {
  errno = Error;
  return -1;
}

// Half of a transfer, but at least one byte.
size_t Shortened(size_t Count) { return Count > 1 ? Count / 2 : Count; }

const char* CallName(TCall Call) {
  switch (Call) {
    case TCall::OpenPath: return "open with O_PATH";
    case TCall::Open: return "open";
    case TCall::Fstat: return "fstat";
    case TCall::Statx: return "statx";
    case TCall::Pread: return "pread";
    case TCall::Pwrite: return "pwrite";
    case TCall::Fdatasync: return "fdatasync";
    case TCall::Close: return "close";
  }
  return "?";
}

}  // namespace

std::string Describe(const TFault& Fault) {
  // In the order of TFaultKind, whose value is the index. An Interrupt at the second pread reads
  // "pread #2 is interrupted".
  static const char* const Kinds[] = {"fails", "is interrupted", "is short", "is short, then the next fails",
                                      "and every later one fail"};
  return std::string(CallName(Fault.Call)) + " #" + std::to_string(Fault.Occurrence) + " " +
         Kinds[static_cast<int>(Fault.Kind)];
}

TArmedFault::TArmedFault(const TFault& Fault) {
  State = TState{};
  State.Fault = Fault;
  State.Armed = true;
}

TArmedFault::~TArmedFault() { State = TState{}; }

int TArmedFault::Calls(TCall Call) const { return State.Counts[static_cast<std::size_t>(Call)]; }
bool TArmedFault::Happened() const { return State.Happened; }

}  // namespace testsupport

using testsupport::Failed;
using testsupport::Next;
using testsupport::Shortened;
using testsupport::TCall;
using testsupport::TVerdict;

extern "C" {

int __wrap_open(const char* Path, int Flags, ...) {
  mode_t Mode = 0;
  if (Flags & (O_CREAT | O_TMPFILE)) {
    va_list Arguments;
    va_start(Arguments, Flags);
    Mode = static_cast<mode_t>(va_arg(Arguments, int));
    va_end(Arguments);
  }
#ifdef O_PATH
  // Counted apart, so that a fault at the first Open is not used up by an O_PATH open made before
  // it.
  const TCall Call = (Flags & O_PATH) ? TCall::OpenPath : TCall::Open;
#else
  const TCall Call = TCall::Open;
#endif
  if (const int Error = Next(Call).Error) return Failed(Error);
  // Mode is still 0 when the flags ask for no new file, and open ignores it then.
  return __real_open(Path, Flags, Mode);
}

int __wrap_fstat(int Fd, struct stat* Info) {
  if (const int Error = Next(TCall::Fstat).Error) return Failed(Error);
  return __real_fstat(Fd, Info);
}

#ifdef EDITORS_HAVE_STATX
int __wrap_statx(int Dir, const char* Path, int Flags, unsigned int Mask, struct statx* Info) {
  if (const int Error = Next(TCall::Statx).Error) return Failed(Error);
  return __real_statx(Dir, Path, Flags, Mask, Info);
}
#endif

ssize_t __wrap_pread(int Fd, void* Buffer, size_t Count, off_t Offset) {
  const TVerdict Verdict = Next(TCall::Pread);
  if (Verdict.Error) return Failed(Verdict.Error);
  return __real_pread(Fd, Buffer, Verdict.Short ? Shortened(Count) : Count, Offset);
}

ssize_t __wrap_pwrite(int Fd, const void* Buffer, size_t Count, off_t Offset) {
  const TVerdict Verdict = Next(TCall::Pwrite);
  if (Verdict.Error) return Failed(Verdict.Error);
  return __real_pwrite(Fd, Buffer, Verdict.Short ? Shortened(Count) : Count, Offset);
}

#ifdef EDITORS_HAVE_FDATASYNC
int __wrap_fdatasync(int Fd) {
  if (const int Error = Next(TCall::Fdatasync).Error) return Failed(Error);
  return __real_fdatasync(Fd);
}
#endif

int __wrap_close(int Fd) {
  const int Error = Next(TCall::Close).Error;
  // As Linux does: the descriptor is released even when close reports an error.
  const int Result = __real_close(Fd);
  // Failed comes after the real close, which could otherwise overwrite errno.
  return Error ? Failed(Error) : Result;
}

}  // extern "C"
