// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Failing system calls, for tests of the POSIX file layer itself (an
// interrupted call, a short transfer, a call of its own that fails); the
// faults of a file as the library sees it are in FailingFiles.h, on every
// system. Test programs built with it are linked with --wrap for each system
// call below that the file layer makes as it was built (statx and fdatasync
// where it uses them), so that the library's calls pass through here; with
// no fault armed they go straight to the real calls. Only where the linker
// wraps calls (not Apple's): add_fault_injection of tests/CMakeLists.txt
// defines EDITORS_FAULT_INJECTION there.

#include <cerrno>
#include <string>

namespace testsupport {

// OpenPath is an open with O_PATH, which opens nothing; Open any other.
enum class TCall { OpenPath, Open, Fstat, Statx, Pread, Pwrite, Fdatasync, Close };

enum class TFaultKind {
  Fail,           // the call fails with Error and does nothing
  Interrupt,      // the call fails with EINTR once, doing nothing; a retry works
  Short,          // a transfer moves half of its bytes (at least one) and succeeds
  ShortThenFail,  // a transfer moves half of its bytes, and the next call of the kind fails
  FailFromThenOn, // this call and every later one of the kind fail with Error
};

struct TFault {
  TCall Call;
  int Occurrence;  // 1 for the first call of that kind after arming
  TFaultKind Kind = TFaultKind::Fail;
  int Error = EIO;
};

std::string Describe(const TFault& Fault);

// While it lives, counts the calls of each kind and makes Fault happen.
class TArmedFault {
 public:
  explicit TArmedFault(const TFault& Fault);
  ~TArmedFault();
  TArmedFault(const TArmedFault&) = delete;
  TArmedFault& operator=(const TArmedFault&) = delete;

  // How many calls of that kind were made since arming.
  int Calls(TCall Call) const;
  // Whether the fault was made (the operation reached that call).
  bool Happened() const;
};

}  // namespace testsupport
