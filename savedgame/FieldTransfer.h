#pragma once
// The two transfers that both editors make over a few fields at fixed
// offsets: a load reads each field, and a save writes each, as one unit.

#include <cstdint>
#include <span>
#include <string>

#include "FileIdentity.h"
#include "FileStatus.h"

namespace savedgame {

struct TFieldRead {
  std::uint32_t Offset;
  std::span<std::uint8_t> Into;
};

struct TFieldWrite {
  std::uint32_t Offset = 0;
  std::span<const std::uint8_t> Bytes;
};

// Reads every field from a saved game at least MinimumLength bytes long, and
// says which file it was and how it stood (both empty when the load failed).
TFileStatus ReadFields(const std::string& FileName, std::uint64_t MinimumLength, std::span<const TFieldRead> Fields,
                       TFileIdentity& Identity, TFileVersion& Version);

// Writes every field, in order, into the file Loaded when FileName still
// leads to it (and when Unchanged is given, only if it still stands so) and
// it is at least MinimumLength bytes long. Success means the bytes are on the
// disk; a failure leaves the file as it was, unless the status says otherwise.
// After a failure that left it as it was, Unchanged is how it stands now, so
// that the same save can be tried again.
TFileStatus WriteFields(const std::string& FileName, const TFileIdentity& Loaded, TFileVersion* Unchanged,
                        std::uint64_t MinimumLength, std::span<const TFieldWrite> Fields);

}  // namespace savedgame
