// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the race editor's controls sit: each one's left, top, width and
// height in pixels inside its parent (the window's client area unless said).
// The window is built from this table, and so is the start-up benchmark's
// plain Qt copy of it; the layout test holds its own expected bounds.

#include <QRect>
#include <QSize>

namespace racelayout {

// The window's outer size, frame and title bar included.
inline constexpr QSize OuterSize{570, 374};

// The status panel and the two lines inside it.
inline constexpr QRect Panel1{8, 4, 257, 41};
inline constexpr QRect FilenameLabel{5, 5, 152, 14};
inline constexpr QRect HomeWorldLabel{4, 17, 233, 14};

inline constexpr QRect Label2{272, 4, 69, 15};
inline constexpr QRect RaceNameLabel{344, 4, 133, 15};
inline constexpr QRect Label1{272, 28, 70, 15};
inline constexpr QRect GovtComboBox1{344, 24, 133, 23};

inline constexpr QRect PopGrowRadioGroup{8, 52, 77, 105};
inline constexpr QRect FoodRadioGroup{88, 52, 61, 105};
inline constexpr QRect MoneyRadioGroup{272, 52, 61, 105};
inline constexpr QRect ShipDefRadioGroup{336, 52, 65, 105};
inline constexpr QRect ShipAttRadioGroup{404, 52, 65, 105};
inline constexpr QRect GdCombatRadioGroup{472, 52, 77, 105};
inline constexpr QRect SpiesRadioGroup{8, 168, 61, 105};
inline constexpr QRect CybLithRadioGroup{76, 228, 109, 77};
inline constexpr QRect CharismaRadioGroup{196, 168, 97, 89};
inline constexpr QRect CreativeRadioGroup{296, 168, 93, 89};

// A counter: a bevel around its label, its value's field and its arrows.
struct TCounter {
  QRect Bevel;
  QRect Label;
  QRect Field;
  QRect Arrows;
};
inline constexpr TCounter Industry{{160, 52, 93, 53}, {168, 56, 43, 15}, {180, 76, 25, 22}, {208, 72, 20, 29}};
inline constexpr TCounter Science{{160, 108, 93, 53}, {168, 112, 44, 15}, {180, 132, 25, 22}, {208, 128, 20, 29}};

// The environment panel and its two check boxes.
inline constexpr QRect OptionsPanel{76, 176, 109, 49};
inline constexpr QRect AquaticCheckBox{8, 8, 65, 17};
inline constexpr QRect SubterrCheckBox{8, 24, 97, 17};

// The special abilities' panel and its eight check boxes, top to bottom.
inline constexpr QRect Panel2{404, 172, 145, 149};
inline constexpr QRect TolerantCheckBox{8, 8, 69, 17};
inline constexpr QRect TraderCheckBox{8, 24, 69, 17};
inline constexpr QRect TelepathCheckBox{8, 40, 77, 17};
inline constexpr QRect LuckyCheckBox{8, 56, 69, 17};
inline constexpr QRect OmniCheckBox{8, 72, 89, 17};
inline constexpr QRect StealthCheckBox{8, 88, 73, 17};
inline constexpr QRect TransDimCheckBox{8, 104, 133, 17};
inline constexpr QRect WarlordCheckBox{8, 120, 73, 17};

// The balance, laid out this wide; a longer text widens it about its centre.
inline constexpr QRect PickPointLabel{256, 264, 73, 15};
inline constexpr QRect ClearButton{252, 292, 89, 25};

}  // namespace racelayout
