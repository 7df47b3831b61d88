// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The race editor's window: its controls hold the picks of one race, and a
// few plain values hold the rest (the home world, the two counters, the
// balance last shown, whether a file is open and the race read from it).
// The file chosen, Open and a dropped file are every editor's
// (SavedGameWindow.h).

#include <QString>
#include <cstdint>

#include "Buttons.h"
#include "Choices.h"
#include "NumericField.h"
#include "RaceFile.h"
#include "RaceSettings.h"
#include "RaceWindowLayout.h"
#include "SavedGameWindow.h"
#include "Static.h"

class QAction;
class QMenu;

class TForm1 : public editor::TSavedGameWindow {
 public:
  TForm1();

  // Menu
  QMenu* File1;
  QAction* Open1;
  QAction* Save1;
  QAction* N1;
  QAction* Exit1;

  // Controls
  window::TPanel* Panel1;
  window::TLabel* FilenameLabel;
  window::TLabel* HomeWorldLabel;
  window::TLabel* Label2;
  window::TLabel* RaceNameLabel;
  window::TLabel* Label1;
  window::TComboBox* GovtComboBox1;
  window::TRadioGroup* PopGrowRadioGroup;
  window::TRadioGroup* FoodRadioGroup;
  window::TBevel* IndustryBevel;
  window::TLabel* IndustryLabel;
  window::TNumericField* IndustryMaskEdit;
  window::TSpinButton* IndustrySpinButton;
  window::TBevel* ScienceBevel;
  window::TLabel* ScienceLabel;
  window::TNumericField* ScienceMaskEdit;
  window::TSpinButton* ScienceSpinButton;
  window::TRadioGroup* MoneyRadioGroup;
  window::TRadioGroup* ShipDefRadioGroup;
  window::TRadioGroup* ShipAttRadioGroup;
  window::TRadioGroup* GdCombatRadioGroup;
  window::TRadioGroup* SpiesRadioGroup;
  window::TPanel* OptionsPanel;
  window::TCheckBox* AquaticCheckBox;
  window::TCheckBox* SubterrCheckBox;
  window::TRadioGroup* CybLithRadioGroup;
  window::TRadioGroup* CharismaRadioGroup;
  window::TRadioGroup* CreativeRadioGroup;
  window::TPanel* Panel2;
  window::TCheckBox* TolerantCheckBox;
  window::TCheckBox* TraderCheckBox;
  window::TCheckBox* TelepathCheckBox;
  window::TCheckBox* LuckyCheckBox;
  window::TCheckBox* OmniCheckBox;
  window::TCheckBox* StealthCheckBox;
  window::TCheckBox* TransDimCheckBox;
  window::TCheckBox* WarlordCheckBox;
  window::TLabel* PickPointLabel;
  window::TButton* ClearButton;

  // Commands
  void FormActivate();
  void Open1Click();
  void ReadGameFile() override;
  void Save1Click();
  void ClearButtonClick();
  void Exit1Click();
  void IndustrySpinButtonUpClick();
  void IndustrySpinButtonDownClick();
  void ScienceSpinButtonUpClick();
  void ScienceSpinButtonDownClick();

  // Recomputing the balance
  void RadioGroupClick();
  void GovtComboBox1Change();
  void IndustryMaskEditChange();
  void ScienceMaskEditChange();
  void ShowPickPoints();

  // The race as the controls and the home-world flags hold it, and back.
  // Setting it leaves the balance as it was: the caller shows it once after.
  savedgame::TRaceSettings GetRaceSettings() const;
  void SetRaceSettings(const savedgame::TRaceSettings& Settings);

  // The home world, shown only inside the home-world text: the six
  // home-world flags of this race (its picks are the controls').
  savedgame::TRaceSettings HomeWorld;
  // The two counters' values, shown in IndustryMaskEdit and ScienceMaskEdit.
  int Industry = 0;
  int Science = 0;
  // The balance last shown; a save hands it to the file.
  std::int16_t Balance = 0;
  // The race's own bytes as read from the file loaded (LoadedFile): a save
  // writes only while the file still holds them (the race on screen is the
  // one in the file).
  savedgame::TRaceBytes LoadedRace;
  bool FileIsOpen = false;

 private:
  window::TLabel* StatusLine() const override { return FilenameLabel; }
  void CreateMenu();
  void CreateControls();
  void CreateStatusPanel();
  void CreateRaceNameAndGovernment();
  void CreatePickGroups();
  void CreateCounters();
  void CreateAbilities();
  void CreateBalanceAndClear();
  // The controls of one counter: a bevel around a label, the value's field and its arrows.
  struct TCounter {
    window::TBevel* Bevel = nullptr;
    window::TLabel* Label = nullptr;
    window::TNumericField* Field = nullptr;
    window::TSpinButton* Arrows = nullptr;
  };
  TCounter NewCounter(const racelayout::TCounter& Bounds, const QString& Caption);
  // A pick control in the window's text font whose click recomputes the balance.
  window::TRadioGroup* NewRadioGroup(QRect Bounds, const QString& Caption, const QStringList& Items);
  window::TCheckBox* NewCheckBox(QWidget* Parent, QRect Bounds, const QString& Caption);
  window::TLabel* NewLabel(QRect Bounds, const QString& Caption);
  void NameControlsForScreenReaders();
  void ArrangeTabOrder();
  void ShowIndustry();
  void ShowScience();
  // True while SetRaceSettings sets the controls.
  bool SettingRace = false;
};

// The one race editor window, created at start-up.
extern TForm1* Form1;
