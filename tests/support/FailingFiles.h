// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A failing file under the real save code, on every system: while a
// TFailingFiles lives, every file that the library opens is the system's own
// with one step made to fail, or something done just before it, put in place
// through the library's maker of system files. For the faults that a real
// file cannot be made to show on demand (an I/O error at the flush, a close
// that fails, a reopen that fails), and for moments a test must act in; and
// pauses between the tries at a busy file that take no time.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

// The steps of a system file, counted over every file opened while armed.
enum class TStep { Open, Look, Read, Write, Flush, Close };

enum class TStepFault {
  Fails,               // the step fails with Error and does nothing (a close still lets the file go)
  WritesHalfThenFails, // a write moves half of its bytes (at least one), then fails with Error
  FailsFromThenOn,     // this step and every later one of its kind fail with Error
  RunsAsUsual,         // only Before runs
};

// This system's error numbers for an I/O error and for a full disk.
extern const int IoError;
extern const int DiskFullError;

struct TFileFault {
  TStep Step;
  int Occurrence;  // 1 for the first such step after arming
  TStepFault Kind = TStepFault::Fails;
  int Error = IoError;
  // Runs just before the step, on the test's side of the file: it may change
  // the file at its path, or save into it as another program would.
  std::function<void()> Before = {};
};

std::string Describe(const TFileFault& Fault);

// How the files' times run: as the system says, or never moving (FrozenClock).
enum class TFileClock { AsTheSystemSays, Frozen };

class TFailingFiles {
 public:
  explicit TFailingFiles(std::vector<TFileFault> Faults, TFileClock Clock = TFileClock::AsTheSystemSays);
  explicit TFailingFiles(TFileFault Fault) : TFailingFiles(std::vector<TFileFault>{std::move(Fault)}) {}
  ~TFailingFiles();
  TFailingFiles(const TFailingFiles&) = delete;
  TFailingFiles& operator=(const TFailingFiles&) = delete;

  // How many steps of that kind were made since arming.
  int Steps(TStep Step) const;
  // Whether every fault was made (the operation reached each step).
  bool Happened() const;

  struct TState;

 private:
  std::shared_ptr<TState> State;
};

// While it lives, every file that the library opens is the system's own
// with a clock that never moves: its change time and its birth time are the
// same whatever happens to it, as on a file system with coarse times (a
// write within the same tick) that keeps no birth time. Its length, and the
// number that tells it from another file, stay true.
class TFrozenFileClock {
 public:
  TFrozenFileClock();
  ~TFrozenFileClock();
  TFrozenFileClock(const TFrozenFileClock&) = delete;
  TFrozenFileClock& operator=(const TFrozenFileClock&) = delete;
};

// While it lives, the pauses between the tries at a busy file take no time:
// they are only counted, each with the time it would have waited.
class TPausesAtOnce {
 public:
  TPausesAtOnce();
  ~TPausesAtOnce();
  TPausesAtOnce(const TPausesAtOnce&) = delete;
  TPausesAtOnce& operator=(const TPausesAtOnce&) = delete;

  std::vector<std::chrono::milliseconds> Pauses() const;

 private:
  mutable std::mutex Lock;
  std::vector<std::chrono::milliseconds> Taken;
};

}  // namespace testsupport
