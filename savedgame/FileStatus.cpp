#include "FileStatus.h"

#include <cstring>

namespace savedgame {

std::string ShortReason(const TFileStatus& Status) {
  switch (Status.Failure) {
    case TFileFailure::None: return "Done";
    case TFileFailure::CannotOpen: return "Cannot open the file";
    case TFileFailure::NotRegularFile: return "Not a regular file";
    case TFileFailure::TooShort: return "Too short for a saved game";
    case TFileFailure::ReadError: return "Read error";
    case TFileFailure::WriteError: return "Write error";
    case TFileFailure::FlushError: return "Could not write to disk";
    case TFileFailure::CloseError: return "Could not close the file";
  }
  return "Unknown file error";
}

std::string FullReason(const TFileStatus& Status) {
  std::string Reason = ShortReason(Status);
  if (Status.OsError != 0) {
    Reason += ": ";
    Reason += std::strerror(Status.OsError);
  }
  return Reason;
}

}  // namespace savedgame
