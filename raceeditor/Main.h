// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The race editor's window: its controls hold the picks of one race, and a
// few plain values hold the rest (the home world, the two counters, the
// balance last shown, the file chosen).

#include <QString>
#include <cstdint>

#include "Buttons.h"
#include "Choices.h"
#include "Dialogs.h"
#include "FileIdentity.h"
#include "FileStatus.h"
#include "MainWindow.h"
#include "NumericField.h"
#include "RaceFile.h"
#include "RaceSettings.h"
#include "RaceWindowLayout.h"
#include "Static.h"

class QAction;
class QMenu;

class TForm1 : public window::TMainWindow {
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
  window::TOpenDialog OpenDialog1;

  // Commands
  void FormActivate();
  void Open1Click();
  void FormDropFile(const QString& Path);
  void OpenChosenFile(const QString& Path);
  void ReadGameFile();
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
  // A failed load or save on the status line, the whole reason in its hint.
  void ShowLoadFailure(const savedgame::TFileStatus& Status);
  void ShowSaveFailure(const savedgame::TFileStatus& Status);

  // The race as the controls and the home-world flags hold it, and back.
  // Setting it leaves the balance as it was: the caller shows it once after.
  savedgame::TRaceSettings GetRaceSettings() const;
  void SetRaceSettings(const savedgame::TRaceSettings& Settings);

  // The home world, shown only inside the home-world text.
  bool LowG = false;
  bool HiG = false;
  bool Large = false;
  bool Poor = false;
  bool Rich = false;
  bool Artifact = false;
  // The two counters' values, shown in IndustryMaskEdit and ScienceMaskEdit.
  int Industry = 0;
  int Science = 0;
  // The balance last shown; a save hands it to the file.
  std::int16_t Balance = 0;
  QString FileName;
  // Which file FileName led to when it was loaded, and the race's own bytes
  // as read from it: a save writes into that file only, and only while it
  // still holds those bytes (the race on screen is the one in the file).
  savedgame::TFileSeen LoadedFile;
  savedgame::TRaceBytes LoadedRace;
  bool FileIsOpen = false;

 private:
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
  void ShowFileFailure(const char* Prefix, const savedgame::TFileStatus& Status);
  // True while SetRaceSettings sets the controls.
  bool SettingRace = false;
};

// The one race editor window, created at start-up.
extern TForm1* Form1;
