// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HomeWorldText.h"

namespace racerules {

std::string HomeWorldText(const savedgame::TRaceSettings& S) {
  // The gravity pieces carry no leading space and the others do: "Large"
  // alone reads "Home World:  Large", with two spaces after the colon.
  std::string Pieces;
  if (S.LowG) Pieces += "Low G";
  if (S.HiG) Pieces += "Hi G";
  if (S.Large) Pieces += " Large";
  if (S.Poor) Pieces += " Poor";
  if (S.Rich) Pieces += " Rich";
  if (S.Artifact) Pieces += " Artifact";
  return "Home World: " + (Pieces.empty() ? std::string("Normal") : Pieces);
}

}  // namespace racerules
