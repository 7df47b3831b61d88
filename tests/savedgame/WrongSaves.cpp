// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves put together wrongly, one for each reason a save's fields must fail
// the build; WrongSavesFailTheBuild.cmake compiles this file once for each,
// and once with none chosen: a save put together rightly, which builds.
#include <array>
#include <cstdint>

#include "SaveFields.h"

namespace {

using namespace savedgame;

inline constexpr TField WiderThanAWrite{200000, MaxWrite + 1};
const std::array<std::uint8_t, MaxWrite + 1> Wide{};
const std::array<std::uint8_t, 4> Amount{};

#if defined(A_FIELD_WIDER_THAN_A_WRITE)
const TSaveWrites Save(WriteOf<WiderThanAWrite>(Wide));
#elif defined(A_CHECK_WIDER_THAN_A_READ)
const TFieldCheck Check = CheckOf<WiderThanAWrite>(Wide, 1);
#elif defined(MORE_FIELDS_THAN_A_SAVE_WRITES)
const TFieldWrite Field = WriteOf<TreasuryField>(Amount);
const TSaveWrites Save(Field, Field, Field, Field, Field);
#else
const TFieldWrite Field = WriteOf<TreasuryField>(Amount);
const TSaveWrites Save(Field, Field, Field, Field);
const TFieldCheck Check = CheckOf<TreasuryField>(Amount, 1);
#endif

}  // namespace
