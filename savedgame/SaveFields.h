// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fields one save checks and writes, as the build puts them together
// from the field map: a field's bytes are as wide as the map says, no field
// is wider than a single write, and no save writes more fields than it
// holds, or the build fails. A save keeps the old and the new bytes of every
// field it writes, and reads every field it checks, in room of these sizes.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>

#include "FieldMap.h"

namespace savedgame {

// More than any field of a saved game, and the fields one save may write.
inline constexpr std::size_t MaxWrite = 32;
inline constexpr std::size_t MaxFields = 4;

// A field that a save writes, and the bytes it writes there (WriteOf).
class TFieldWrite {
 public:
  std::uint32_t Offset() const { return At; }
  std::span<const std::uint8_t> Bytes() const { return Written; }

 private:
  friend class TSaveWrites;
  template <TField Where>
  friend constexpr TFieldWrite WriteOf(std::span<const std::uint8_t, Where.Width> Bytes);
  constexpr TFieldWrite() = default;
  constexpr TFieldWrite(std::uint32_t Offset, std::span<const std::uint8_t> Bytes) : At(Offset), Written(Bytes) {}

  std::uint32_t At = 0;
  std::span<const std::uint8_t> Written;
};

template <TField Where>
constexpr TFieldWrite WriteOf(std::span<const std::uint8_t, Where.Width> Bytes) {
  static_assert(Where.Width <= MaxWrite, "a field wider than a single write of a save");
  return {Where.Offset, Bytes};
}

// The fields one save writes, in the order given.
class TSaveWrites {
 public:
  template <std::same_as<TFieldWrite>... TWrites>
  constexpr explicit TSaveWrites(const TWrites&... Writes) : Fields{Writes...}, Count(sizeof...(TWrites)) {
    static_assert(sizeof...(TWrites) <= MaxFields, "more fields than one save writes");
  }

  std::span<const TFieldWrite> Each() const { return std::span(Fields).first(Count); }

 private:
  std::array<TFieldWrite, MaxFields> Fields;
  std::size_t Count;
};

// A field as the load read it, which the file must still hold for a save to
// go on (what the window shows came from there); Part names it in the
// refusal, as a TRacePart (CheckOf).
class TFieldCheck {
 public:
  std::uint32_t Offset() const { return At; }
  std::span<const std::uint8_t> Bytes() const { return Held; }
  unsigned Part() const { return Named; }

 private:
  template <TField Where>
  friend constexpr TFieldCheck CheckOf(std::span<const std::uint8_t, Where.Width> Bytes, unsigned Part);
  constexpr TFieldCheck(std::uint32_t Offset, std::span<const std::uint8_t> Bytes, unsigned Part)
      : At(Offset), Held(Bytes), Named(Part) {}

  std::uint32_t At;
  std::span<const std::uint8_t> Held;
  unsigned Named;
};

template <TField Where>
constexpr TFieldCheck CheckOf(std::span<const std::uint8_t, Where.Width> Bytes, unsigned Part) {
  static_assert(Where.Width <= MaxWrite, "a field wider than a save reads in one go");
  return {Where.Offset, Bytes, Part};
}

}  // namespace savedgame
