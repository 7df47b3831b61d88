// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two transfers that both editors make over a few fields at fixed
// offsets: a load reads each field, and a save writes each, as one unit. The
// fields a save checks and writes are put together with SaveFields.h.

#include <cstdint>
#include <span>
#include <string>

#include "FileIdentity.h"
#include "FileStatus.h"
#include "SaveFields.h"

namespace savedgame {

struct TFieldRead {
  std::uint32_t Offset;
  std::span<std::uint8_t> Into;
};

// Reads every field from a saved game at least MinimumLength bytes long, and
// says which file it was and how it stood (empty when the load failed).
TFileStatus ReadFields(const std::string& FileName, std::uint64_t MinimumLength, std::span<const TFieldRead> Fields,
                       TFileSeen& Seen);

// Writes every field, in order, into the file Loaded when FileName still
// leads to it, it is at least MinimumLength bytes long, and it still holds
// every field of MustHold as the load read it: read again under the save's
// hold, from the file the save writes, before anything is written (otherwise
// RaceChanged, with the parts that differ). How its times and its length
// stand does not matter. Success means the bytes are on the disk; a failure
// leaves the file as it was, unless the status says otherwise. After a save,
// and after a failure that left the file as it was, Loaded is the file as it
// is now, for the next save.
TFileStatus WriteFields(const std::string& FileName, TFileSeen& Loaded, std::uint64_t MinimumLength,
                        std::span<const TFieldCheck> MustHold, const TSaveWrites& Fields);

}  // namespace savedgame
