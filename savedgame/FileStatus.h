// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outcome of a file operation: success, or what failed with the operating
// system's error number and its own words for it, taken at the moment of the
// failure, so that a window can show both. A failed save also says whether
// its old bytes could be put back.

#include <string>

namespace savedgame {

// What of the race a save found changed since the load (RaceChanged), as bits.
enum TRacePart : unsigned {
  RaceNamePart = 1,
  RacePicksPart = 2,    // the race record
  RaceMarkersPart = 4,  // either marker byte
};

enum class TFileFailure {
  None,
  CannotOpen,
  NotRegularFile,
  DevicePath,  // a path in the system's device namespace (\\.\ on Windows), not a file's
  Replaced,
  Changed,      // written since this save left it (seen by the undo after a failed close)
  RaceChanged,  // the race editor's race in the file is not the one it loaded (ChangedParts says how)
  BeingSaved,  // another save of the same file did not end within a short wait
  TooShort,
  ReadError,
  WriteError,
  FlushError,
  CloseError,
};

struct TFileStatus {
  TFileFailure Failure = TFileFailure::None;
  int OsError = 0;  // the system's error number (errno on Linux), or 0 when it gave none
  // After a failed save: what went wrong while putting the old bytes back,
  // None when they are all back (or nothing had been written).
  TFileFailure UndoFailure = TFileFailure::None;
  int UndoOsError = 0;
  // After RaceChanged: the TRacePart bits of what differs.
  unsigned ChangedParts = 0;
  // The system's own words for OsError and UndoOsError (empty for 0).
  std::string OsWords{};
  std::string UndoOsWords{};

  bool Ok() const { return Failure == TFileFailure::None; }
  // The file may hold some of the new bytes.
  bool PartlyChanged() const { return UndoFailure != TFileFailure::None; }
  // The same outcome: the words follow from the numbers.
  bool operator==(const TFileStatus& Other) const {
    return Failure == Other.Failure && OsError == Other.OsError && UndoFailure == Other.UndoFailure &&
           UndoOsError == Other.UndoOsError && ChangedParts == Other.ChangedParts;
  }
};

inline const TFileStatus FileSuccess{};

// A few words for a status line, e.g. "Cannot open the file": short enough
// to be read whole in either editor's status line after "Not saved: ".
std::string ShortReason(const TFileStatus& Status);
// The short reason followed by the operating system's own words, when it gave any.
std::string FullReason(const TFileStatus& Status);

// A failure as a window shows it: a few words on its status line after
// Prefix (such as "Not saved: "), and the whole reason, what to do where
// there is one thing to do, and the path, for when the mouse rests there.
struct TFailureText {
  std::string Line;
  std::string Hint;
};
TFailureText FailureText(const std::string& Prefix, const TFileStatus& Status, const std::string& Path);

}  // namespace savedgame
