#pragma once
// The outcome of a file operation: success, or what failed and the operating
// system's reason (errno) so that a window can show both.

#include <string>

namespace savedgame {

enum class TFileFailure {
  None,
  CannotOpen,
  NotRegularFile,
  TooShort,
  ReadError,
  WriteError,
  FlushError,
  CloseError,
};

struct TFileStatus {
  TFileFailure Failure = TFileFailure::None;
  int OsError = 0;  // errno, or 0 when the operating system gave none

  bool Ok() const { return Failure == TFileFailure::None; }
  bool operator==(const TFileStatus&) const = default;
};

inline constexpr TFileStatus FileSuccess{};

// A few words for a status line, e.g. "Cannot open the file".
std::string ShortReason(const TFileStatus& Status);
// The short reason followed by the operating system's own words, when it gave any.
std::string FullReason(const TFileStatus& Status);

}  // namespace savedgame
