#include "FaultInjection.h"

#include <array>
#include <cstdarg>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
int __real_open(const char* Path, int Flags, ...);
int __real_fstat(int Fd, struct stat* Info);
ssize_t __real_pread(int Fd, void* Buffer, size_t Count, off_t Offset);
ssize_t __real_pwrite(int Fd, const void* Buffer, size_t Count, off_t Offset);
int __real_fdatasync(int Fd);
int __real_close(int Fd);
}

namespace testsupport {
namespace {

struct TState {
  bool Armed = false;
  TFault Fault{TCall::Open, 0};
  std::array<int, 6> Counts{};
  bool Happened = false;
  bool FailNext = false;  // after ShortThenFail
};

TState State;

enum class TAction { Real, Fail, Interrupt, Short };

// Counts the call and says what to do with it.
TAction Next(TCall Call) {
  if (!State.Armed) return TAction::Real;
  const int Count = ++State.Counts[static_cast<std::size_t>(Call)];
  if (Call != State.Fault.Call) return TAction::Real;
  if (State.FailNext) {
    State.FailNext = false;
    return TAction::Fail;
  }
  if (Count != State.Fault.Occurrence) return TAction::Real;
  State.Happened = true;
  switch (State.Fault.Kind) {
    case TFaultKind::Fail: return TAction::Fail;
    case TFaultKind::Interrupt: return TAction::Interrupt;
    case TFaultKind::Short: return TAction::Short;
    case TFaultKind::ShortThenFail: State.FailNext = true; return TAction::Short;
  }
  return TAction::Real;
}

int Failed(int Error) {
  errno = Error;
  return -1;
}

const char* CallName(TCall Call) {
  switch (Call) {
    case TCall::Open: return "open";
    case TCall::Fstat: return "fstat";
    case TCall::Pread: return "pread";
    case TCall::Pwrite: return "pwrite";
    case TCall::Fdatasync: return "fdatasync";
    case TCall::Close: return "close";
  }
  return "?";
}

}  // namespace

std::string Describe(const TFault& Fault) {
  static const char* const Kinds[] = {"fails", "is interrupted", "is short", "is short, then the next fails"};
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

using testsupport::Next;
using testsupport::TAction;
using testsupport::TCall;

extern "C" {

int __wrap_open(const char* Path, int Flags, ...) {
  mode_t Mode = 0;
  if (Flags & (O_CREAT | O_TMPFILE)) {
    va_list Arguments;
    va_start(Arguments, Flags);
    Mode = static_cast<mode_t>(va_arg(Arguments, int));
    va_end(Arguments);
  }
  switch (Next(TCall::Open)) {
    case TAction::Fail: return testsupport::Failed(testsupport::State.Fault.Error);
    case TAction::Interrupt: return testsupport::Failed(EINTR);
    default: return __real_open(Path, Flags, Mode);
  }
}

int __wrap_fstat(int Fd, struct stat* Info) {
  switch (Next(TCall::Fstat)) {
    case TAction::Fail: return testsupport::Failed(testsupport::State.Fault.Error);
    case TAction::Interrupt: return testsupport::Failed(EINTR);
    default: return __real_fstat(Fd, Info);
  }
}

ssize_t __wrap_pread(int Fd, void* Buffer, size_t Count, off_t Offset) {
  switch (Next(TCall::Pread)) {
    case TAction::Fail: return testsupport::Failed(testsupport::State.Fault.Error);
    case TAction::Interrupt: return testsupport::Failed(EINTR);
    case TAction::Short: return __real_pread(Fd, Buffer, Count > 1 ? Count / 2 : Count, Offset);
    default: return __real_pread(Fd, Buffer, Count, Offset);
  }
}

ssize_t __wrap_pwrite(int Fd, const void* Buffer, size_t Count, off_t Offset) {
  switch (Next(TCall::Pwrite)) {
    case TAction::Fail: return testsupport::Failed(testsupport::State.Fault.Error);
    case TAction::Interrupt: return testsupport::Failed(EINTR);
    case TAction::Short: return __real_pwrite(Fd, Buffer, Count > 1 ? Count / 2 : Count, Offset);
    default: return __real_pwrite(Fd, Buffer, Count, Offset);
  }
}

int __wrap_fdatasync(int Fd) {
  switch (Next(TCall::Fdatasync)) {
    case TAction::Fail: return testsupport::Failed(testsupport::State.Fault.Error);
    case TAction::Interrupt: return testsupport::Failed(EINTR);
    default: return __real_fdatasync(Fd);
  }
}

int __wrap_close(int Fd) {
  switch (Next(TCall::Close)) {
    case TAction::Fail:
      // As Linux does: the descriptor is released even though close reports an error.
      __real_close(Fd);
      return testsupport::Failed(testsupport::State.Fault.Error);
    case TAction::Interrupt:
      __real_close(Fd);
      return testsupport::Failed(EINTR);
    default: return __real_close(Fd);
  }
}

}  // extern "C"
