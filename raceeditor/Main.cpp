// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Main.h"

#include <QMenu>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QToolButton>

#include "FileStatus.h"
#include "HomeWorldText.h"
#include "Look.h"
#include "MessageBoxes.h"
#include "PickPointBalance.h"
#include "RaceFile.h"

using savedgame::TRaceSettings;
using window::Arial;
using window::SystemFont;
using window::TEdge;

// Null until the code that makes the window points it there; the constructor does not set it.
TForm1* Form1 = nullptr;

namespace {

// These bounds hold for the arrows, not for a loaded race: SetRaceSettings takes a counter as it
// comes. With a loaded 200, an up click leaves 200 and a down click gives 199.
constexpr int CounterMinimum = -1;
constexpr int CounterMaximum = 15;

// "-1" for -1, otherwise the value's decimal digits.
QString CounterText(int Value) { return QString::number(Value); }

// The font of every control's text but the menu, the status lines, the
// balance and the Clear button.
const QFont& PickFont() {
  // Made at the first call and then shared. A font at namespace scope would be built before main
  // has made the application, which Qt fonts need.
  static const QFont Font = Arial(12);
  return Font;
}

}  // namespace

// The order matters: naming and tab order use the control pointers that CreateControls fills, and
// the activation handler comes last because FormActivate writes to those controls.
TForm1::TForm1() : editor::TSavedGameWindow(racelayout::OuterSize) {
  SetCaption(QStringLiteral("TAVREK2 Race Editor 1.2"));
  setFont(SystemFont(13));
  // Given once to the area that holds the controls, before they are made:
  // each takes it as it is made, instead of being measured and laid out in
  // the window's font first and again in a font of its own.
  Client()->setFont(PickFont());
  CreateMenu();
  CreateControls();
  NameControlsForScreenReaders();
  ArrangeTabOrder();
  OnActivate = [this] { FormActivate(); };
}

void TForm1::CreateMenu() {
  File1 = AddMenu(QStringLiteral("&File"));
  // Open and Save stay thin here: Save is not tied to FileIsOpen in the menu, so Save1Click itself
  // must refuse when no file is open.
  Open1 = AddMenuItem(File1, QStringLiteral("&Open"), QKeySequence(Qt::Key_F3), [this] { Open1Click(); });
  Save1 = AddMenuItem(File1, QStringLiteral("&Save"), QKeySequence(Qt::Key_F2), [this] { Save1Click(); });
  N1 = AddMenuSeparator(File1);
  Exit1 = AddMenuItem(File1, QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X), [this] { Exit1Click(); });
}

// --- Controls ---------------------------------------------------------------

window::TRadioGroup* TForm1::NewRadioGroup(QRect Bounds, const QString& Caption, const QStringList& Items) {
  auto* Group = new window::TRadioGroup(Client(), Bounds, Caption, Items);
  // One handler serves all the groups, since the balance is worked out afresh from the whole
  // window and need not know which pick changed.
  Group->OnClick = [this] { RadioGroupClick(); };
  return Group;
}

// Parent is a parameter because the boxes sit in two different panels, and Bounds is a place
// within that panel.
window::TCheckBox* TForm1::NewCheckBox(QWidget* Parent, QRect Bounds, const QString& Caption) {
  auto* Box = new window::TCheckBox(Parent, Bounds, Caption);
  // Also inside the options panel, whose own font is the system's.
  Box->setFont(PickFont());
  Box->OnClick = [this] { RadioGroupClick(); };
  return Box;
}

window::TLabel* TForm1::NewLabel(QRect Bounds, const QString& Caption) {
  auto* Label = new window::TLabel(Client(), Bounds, Caption);
  return Label;
}

// The first choices are set after every control exists. A pick's handler ends in ShowPickPoints,
// which reads all the picks and writes PickPointLabel, so one that ran halfway through would reach
// pointers not yet filled.
void TForm1::CreateControls() {
  CreateStatusPanel();
  CreateRaceNameAndGovernment();
  CreatePickGroups();
  CreateCounters();
  CreateAbilities();
  CreateBalanceAndClear();

  // Until the first activation resets them: the second choice of each group
  // (the first of CybLithRadioGroup), no government, empty counters.
  for (window::TRadioGroup* RadioGroup : {PopGrowRadioGroup, FoodRadioGroup, MoneyRadioGroup, ShipDefRadioGroup,
                                          ShipAttRadioGroup, GdCombatRadioGroup, SpiesRadioGroup,
                                          CharismaRadioGroup, CreativeRadioGroup})
    RadioGroup->SetItemIndex(1);
  CybLithRadioGroup->SetItemIndex(0);
}

void TForm1::CreateStatusPanel() {
  Panel1 = new window::TPanel(Client(), racelayout::Panel1, TEdge::Raised);
  Panel1->setFont(Arial(12, true));
  // This line carries the path of the open file, and also "No File Open" and "File Saved!".
  FilenameLabel = new window::TStatusLabel(Panel1, racelayout::FilenameLabel);
  HomeWorldLabel = new window::TLabel(Panel1, racelayout::HomeWorldLabel);
  for (window::TLabel* StatusLabel : {FilenameLabel, HomeWorldLabel}) {
    StatusLabel->setFont(Arial(11, true));
    StatusLabel->SetColor(window::Purple);
    // A long path or reason shows as far as the panel's edge.
    StatusLabel->SetGrow(window::TGrow::Rightwards);
  }
}

void TForm1::CreateRaceNameAndGovernment() {
  Label2 = NewLabel(racelayout::Label2, QStringLiteral("Race Name:"));
  RaceNameLabel = NewLabel(racelayout::RaceNameLabel, {});
  RaceNameLabel->SetColor(window::Purple);
  Label1 = NewLabel(racelayout::Label1, QStringLiteral("Government:"));
  // An item's place in this list is the value of Govt: 0 is Feudal, 3 is Imperium, and -1 leaves
  // nothing chosen. Moving or inserting an item would change the government that a stored race
  // shows and saves.
  GovtComboBox1 = new window::TComboBox(
      Client(), racelayout::GovtComboBox1,
      {QStringLiteral("Feudal"), QStringLiteral("Confederation"), QStringLiteral("Dictatorship"),
       QStringLiteral("Imperium"), QStringLiteral("Democracy"), QStringLiteral("Federation"),
       QStringLiteral("Unification"), QStringLiteral("Galactic Unification")},
      15);
  GovtComboBox1->OnChange = [this] { GovtComboBox1Change(); };
}

// In every group the place of a choice, counted from 0, is the value of its field, with no table
// between them: PopGrow 2 shows as "+ 50%" and Charisma 0 as "Repulsive". The captions can be
// reworded freely, but their order is part of the meaning of a saved race.
void TForm1::CreatePickGroups() {
  PopGrowRadioGroup = NewRadioGroup(racelayout::PopGrowRadioGroup, QStringLiteral("Pop. Growth"),
                                    {QStringLiteral("- 50%"), QStringLiteral("    0%"), QStringLiteral("+ 50%"),
                                     QStringLiteral("+100%")});
  FoodRadioGroup = NewRadioGroup(racelayout::FoodRadioGroup, QStringLiteral("Food"),
                                 {QStringLiteral("- 1/2"), QStringLiteral("+ 0 "), QStringLiteral("+ 1 "),
                                  QStringLiteral("+ 2 ")});
  MoneyRadioGroup = NewRadioGroup(racelayout::MoneyRadioGroup, QStringLiteral("Money"),
                                  {QStringLiteral("-  0.5"), QStringLiteral("+ 0"), QStringLiteral("+ 0.5"),
                                   QStringLiteral("+ 1.0")});
  ShipDefRadioGroup = NewRadioGroup(racelayout::ShipDefRadioGroup, QStringLiteral("Ship Def"),
                                    {QStringLiteral("- 20"), QStringLiteral("+0"), QStringLiteral("+20"),
                                     QStringLiteral("+40")});
  // The last step is +50 here and +40 for Ship Def, so the two lists can't be shared.
  ShipAttRadioGroup = NewRadioGroup(racelayout::ShipAttRadioGroup, QStringLiteral("Ship Att"),
                                    {QStringLiteral("- 20"), QStringLiteral("+0"), QStringLiteral("+20"),
                                     QStringLiteral("+50")});
  GdCombatRadioGroup = NewRadioGroup(racelayout::GdCombatRadioGroup, QStringLiteral("Grd Combat"),
                                     {QStringLiteral("- 10"), QStringLiteral("+0"), QStringLiteral("+10"),
                                      QStringLiteral("+20")});
  SpiesRadioGroup = NewRadioGroup(racelayout::SpiesRadioGroup, QStringLiteral("Spies"),
                                  {QStringLiteral("- 10"), QStringLiteral("+0"), QStringLiteral("+10"),
                                   QStringLiteral("+20")});
  // The neutral choice comes first here, at 0, while in the other groups it is at 1; that is why
  // CreateControls gives this group an index of its own. It has no caption, so its accessible name
  // is set separately.
  CybLithRadioGroup = NewRadioGroup(racelayout::CybLithRadioGroup, {},
                                    {QStringLiteral("N/A"), QStringLiteral("Cybernetic"), QStringLiteral("Lithovore")});
  CharismaRadioGroup = NewRadioGroup(racelayout::CharismaRadioGroup, QStringLiteral("Charisma"),
                                     {QStringLiteral("Repulsive"), QStringLiteral("N/A"), QStringLiteral("Charismatic")});
  CreativeRadioGroup = NewRadioGroup(racelayout::CreativeRadioGroup, QStringLiteral("Creativity"),
                                     {QStringLiteral("Uncreative"), QStringLiteral("N/A"), QStringLiteral("Creative")});
}

// Builds the four parts of one counter but connects no handlers: CreateCounters does that, since
// each counter has its own number and its own functions.
TForm1::TCounter TForm1::NewCounter(const racelayout::TCounter& Bounds, const QString& Caption) {
  TCounter Counter;
  Counter.Bevel = new window::TBevel(Client(), Bounds.Bevel, TEdge::Raised);
  Counter.Label = NewLabel(Bounds.Label, Caption);
  Counter.Field = new window::TNumericField(Client(), Bounds.Field);
  // Disabled so that nobody can type into it. The number lives in Industry or Science and the
  // field merely shows it; typed text would never reach GetRaceSettings, which reads the numbers.
  Counter.Field->setEnabled(false);
  Counter.Arrows = new window::TSpinButton(Client(), Bounds.Arrows);
  Counter.Arrows->setFont(SystemFont(13));
  return Counter;
}

void TForm1::CreateCounters() {
  const TCounter IndustryCounter = NewCounter(racelayout::Industry, QStringLiteral("Industry"));
  IndustryBevel = IndustryCounter.Bevel;
  IndustryLabel = IndustryCounter.Label;
  IndustryMaskEdit = IndustryCounter.Field;
  IndustrySpinButton = IndustryCounter.Arrows;
  // The arrow handlers change the number and its text but do not call ShowPickPoints themselves.
  // The balance follows through this change handler, so without it a click would leave the old
  // balance on screen and in Balance.
  IndustryMaskEdit->OnChange = [this] { IndustryMaskEditChange(); };
  IndustrySpinButton->OnUpClick = [this] { IndustrySpinButtonUpClick(); };
  IndustrySpinButton->OnDownClick = [this] { IndustrySpinButtonDownClick(); };

  const TCounter ScienceCounter = NewCounter(racelayout::Science, QStringLiteral("Science"));
  ScienceBevel = ScienceCounter.Bevel;
  ScienceLabel = ScienceCounter.Label;
  ScienceMaskEdit = ScienceCounter.Field;
  ScienceSpinButton = ScienceCounter.Arrows;
  ScienceMaskEdit->OnChange = [this] { ScienceMaskEditChange(); };
  ScienceSpinButton->OnUpClick = [this] { ScienceSpinButtonUpClick(); };
  ScienceSpinButton->OnDownClick = [this] { ScienceSpinButtonDownClick(); };
}

void TForm1::CreateAbilities() {
  OptionsPanel = new window::TPanel(Client(), racelayout::OptionsPanel, TEdge::Raised);
  // This panel's font differs from the area's, and a box made in it would take that font;
  // NewCheckBox therefore sets the pick font outright.
  OptionsPanel->setFont(SystemFont(13));
  AquaticCheckBox = NewCheckBox(OptionsPanel, racelayout::AquaticCheckBox, QStringLiteral("Aquatic"));
  SubterrCheckBox = NewCheckBox(OptionsPanel, racelayout::SubterrCheckBox, QStringLiteral("Subterranean"));

  Panel2 = new window::TPanel(Client(), racelayout::Panel2, TEdge::Raised);
  TolerantCheckBox = NewCheckBox(Panel2, racelayout::TolerantCheckBox, QStringLiteral("Tolerant"));
  TraderCheckBox = NewCheckBox(Panel2, racelayout::TraderCheckBox, QStringLiteral("Traders"));
  TelepathCheckBox = NewCheckBox(Panel2, racelayout::TelepathCheckBox, QStringLiteral("Telepathic"));
  LuckyCheckBox = NewCheckBox(Panel2, racelayout::LuckyCheckBox, QStringLiteral("Lucky"));
  OmniCheckBox = NewCheckBox(Panel2, racelayout::OmniCheckBox, QStringLiteral("Omniscient"));
  StealthCheckBox = NewCheckBox(Panel2, racelayout::StealthCheckBox, QStringLiteral("Stealthy"));
  TransDimCheckBox = NewCheckBox(Panel2, racelayout::TransDimCheckBox, QStringLiteral("Trans-Dimensional"));
  WarlordCheckBox = NewCheckBox(Panel2, racelayout::WarlordCheckBox, QStringLiteral("Warlord"));
}

void TForm1::CreateBalanceAndClear() {
  PickPointLabel = new window::TLabel(Client(), racelayout::PickPointLabel);
  PickPointLabel->setFont(Arial(12, true));
  PickPointLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // "Pick Points: -29" is wider than the label's 73 pixels; it grows about its centre.
  PickPointLabel->SetGrow(window::TGrow::BothWays);

  ClearButton = new window::TButton(Client(), racelayout::ClearButton, QStringLiteral("&Clear"));
  ClearButton->setFont(SystemFont(13));
  ClearButton->OnClick = [this] { ClearButtonClick(); };
}

void TForm1::NameControlsForScreenReaders() {
  // Controls without a caption of their own take the label beside them: as
  // the label's buddy (what Linux screen readers follow) and by name.
  Label1->setBuddy(GovtComboBox1);
  IndustryLabel->setBuddy(IndustryMaskEdit);
  ScienceLabel->setBuddy(ScienceMaskEdit);
  GovtComboBox1->setAccessibleName(QStringLiteral("Government"));
  IndustryMaskEdit->setAccessibleName(QStringLiteral("Industry"));
  ScienceMaskEdit->setAccessibleName(QStringLiteral("Science"));
  // The arrows carry the counter's name too, since a bare "up" or "down" would not tell Industry
  // from Science.
  IndustrySpinButton->UpArrow()->setAccessibleName(QStringLiteral("Industry up"));
  IndustrySpinButton->DownArrow()->setAccessibleName(QStringLiteral("Industry down"));
  ScienceSpinButton->UpArrow()->setAccessibleName(QStringLiteral("Science up"));
  ScienceSpinButton->DownArrow()->setAccessibleName(QStringLiteral("Science down"));
  CybLithRadioGroup->setAccessibleName(QStringLiteral("Cybernetic or Lithovore"));
  // A description and not a name: an accessible name would be read in place of the label's text,
  // which is the race's name itself.
  RaceNameLabel->setAccessibleDescription(QStringLiteral("Race Name"));
}

void TForm1::ArrangeTabOrder() {
  // Listed outright because Qt would otherwise follow the order of creation. Aquatic and
  // Subterranean come right after Spies here, though CreateAbilities makes them after all the
  // groups.
  SetTabOrder({GovtComboBox1, PopGrowRadioGroup, FoodRadioGroup, MoneyRadioGroup, ShipDefRadioGroup,
               ShipAttRadioGroup, GdCombatRadioGroup, SpiesRadioGroup, AquaticCheckBox, SubterrCheckBox,
               CybLithRadioGroup, CharismaRadioGroup, CreativeRadioGroup, TolerantCheckBox, TraderCheckBox,
               TelepathCheckBox, LuckyCheckBox, OmniCheckBox, StealthCheckBox, TransDimCheckBox,
               WarlordCheckBox, ClearButton});
}

// --- Commands ---------------------------------------------------------------

void TForm1::FormActivate() {
  FilenameLabel->SetText(QStringLiteral("No File Open"));
  // From here on Save1Click refuses until ReadGameFile has loaded a file.
  FileIsOpen = false;
  // Which also shows the balance of the picks it resets to.
  ClearButtonClick();
}

void TForm1::Open1Click() { OpenWithDialog(); }

// The file chosen (with File > Open, or dropped on the window).
void TForm1::ReadGameFile() {
  // Its path shows while it loads; a failure takes its place.
  FilenameLabel->SetText(FileName);
  FilenameLabel->SetHint(FileName);
  // Set ahead of the load and taken back below if the load fails.
  FileIsOpen = true;
  const savedgame::TLoadedRace Loaded = savedgame::LoadRace(window::PathForTheSystem(FileName));
  LoadedFile = Loaded.File;  // none when the load failed
  // The record as read is kept beside the file's identity, because SaveRace is given both together
  // with the new picks.
  LoadedRace = Loaded.Bytes;
  if (!Loaded.Status.Ok()) {
    // Nothing was read: no race is shown, Save stays refused, and the picks
    // on screen stay as they were. The home world, which shows only in its
    // line, goes with that line, so that the balance counts what is shown.
    ShowLoadFailure(Loaded.Status);
    FileIsOpen = false;
    // Cleared after ShowLoadFailure, which still needs the path for its text.
    FileName.clear();
    RaceNameLabel->SetText({});
    HomeWorldLabel->SetText({});
    // GetRaceSettings starts from HomeWorld, so a Large or Rich left over from the race before
    // would still go into the balance.
    HomeWorld = {};
    ShowPickPoints();
    return;
  }
  // Puts the race into the controls and HomeWorld without showing the balance for the counters;
  // the ShowPickPoints below reads them back once everything is in place.
  SetRaceSettings(Loaded.Settings);
  RaceNameLabel->SetText(QString::fromStdString(Loaded.RaceName));
  HomeWorldLabel->SetText(QString::fromStdString(racerules::HomeWorldText(Loaded.Settings)));
  ShowPickPoints();
}

// A successful save closes the file: the picks go back to their defaults, and the path, the
// identity and the record are dropped, so a second Save is refused until a file is opened again. A
// failed one returns before any of this.
void TForm1::Save1Click() {
  if (!FileIsOpen) {
    window::ShowMessageDialog(this, QStringLiteral("Error"), QStringLiteral("No File is currently open"),
                              QMessageBox::Critical, QStringLiteral("&OK"));
    return;
  }
  // Balance is the number from the last ShowPickPoints, not worked out here, while the picks are
  // read afresh. Any new way to change a pick must therefore end in ShowPickPoints, or the two
  // would disagree in the file.
  const savedgame::TFileStatus Saved = savedgame::SaveRace(window::PathForTheSystem(FileName), LoadedFile,
                                                           LoadedRace, GetRaceSettings(), Balance);
  if (!Saved.Ok()) {
    // The picks, the file and the open state stay, so the user can try again.
    ShowSaveFailure(Saved);
    return;
  }
  ClearButtonClick();
  HomeWorldLabel->SetText({});
  // Written after the save has succeeded, in place of the path; the hint goes too, since it still
  // held that path.
  FilenameLabel->SetText(QStringLiteral("File Saved!"));
  FilenameLabel->SetHint({});
  FileIsOpen = false;
  FileName.clear();
  LoadedFile = {};
  LoadedRace = {};
  RaceNameLabel->SetText({});
  ShowPickPoints();
}

// Resets the picks but leaves FileIsOpen, FileName and the loaded record alone, so with a file
// open the user can clear, pick anew and save into it.
void TForm1::ClearButtonClick() {
  SetRaceSettings(TRaceSettings{});
  ShowPickPoints();
}

void TForm1::Exit1Click() { close(); }

// Callers change the number first and then call this; the new text in turn sets off the field's
// change handler.
void TForm1::ShowIndustry() { IndustryMaskEdit->SetText(CounterText(Industry)); }
void TForm1::ShowScience() { ScienceMaskEdit->SetText(CounterText(Science)); }

void TForm1::IndustrySpinButtonUpClick() {
  // At the limit the click changes nothing: 14 becomes 15, and 15 stays 15.
  if (Industry < CounterMaximum) ++Industry;
  ShowIndustry();
}

void TForm1::IndustrySpinButtonDownClick() {
  // Stops at -1, the lowest value a counter takes: 0 becomes -1, and -1 stays.
  if (Industry > CounterMinimum) --Industry;
  ShowIndustry();
}

void TForm1::ScienceSpinButtonUpClick() {
  if (Science < CounterMaximum) ++Science;
  ShowScience();
}

void TForm1::ScienceSpinButtonDownClick() {
  if (Science > CounterMinimum) --Science;
  ShowScience();
}

// --- The balance ------------------------------------------------------------

void TForm1::RadioGroupClick() { ShowPickPoints(); }
void TForm1::GovtComboBox1Change() { ShowPickPoints(); }
// While SetRaceSettings shows a whole race, its caller shows the balance once it is all set.
void TForm1::IndustryMaskEditChange() {
  // SetRaceSettings shows the counters before it stores HomeWorld. Without this check, loading a
  // race over another would work out a balance from the new picks and the old home world.
  if (!SettingRace) ShowPickPoints();
}
void TForm1::ScienceMaskEditChange() {
  if (!SettingRace) ShowPickPoints();
}

// Works the balance out from the whole window each time rather than adding a difference, so it
// can't drift from the picks. The result stays in Balance for Save1Click.
void TForm1::ShowPickPoints() {
  Balance = racerules::PickPointBalance(GetRaceSettings());
  PickPointLabel->SetText(QStringLiteral("Pick Points: %1").arg(Balance));
}

namespace {

// Which control of the window holds which field of a race. Govt and the two
// counters, which are not a plain choice or flag, come apart; the home world,
// which has no control, is the window's HomeWorld.
struct TChoiceBinding {
  // A pointer to a member that is itself a pointer: this->*Control gives the window's group, and
  // S.*Field the matching number. No window is needed to form either, so the tables can be
  // constants.
  window::TRadioGroup* TForm1::*Control;
  int TRaceSettings::*Field;
};
// The same pairing for a check box and a bool.
struct TFlagBinding {
  window::TCheckBox* TForm1::*Control;
  bool TRaceSettings::*Field;
};

// GetRaceSettings and SetRaceSettings both walk this table, so one row covers reading and showing.
// A choice without a row would still compile, but GetRaceSettings would return the value last kept
// in HomeWorld instead of the one on screen.
constexpr TChoiceBinding ChoiceBindings[] = {
    {&TForm1::PopGrowRadioGroup, &TRaceSettings::PopGrow},   {&TForm1::FoodRadioGroup, &TRaceSettings::Food},
    {&TForm1::MoneyRadioGroup, &TRaceSettings::Money},       {&TForm1::ShipDefRadioGroup, &TRaceSettings::ShipDef},
    {&TForm1::ShipAttRadioGroup, &TRaceSettings::ShipAtt},   {&TForm1::GdCombatRadioGroup, &TRaceSettings::GdCombat},
    {&TForm1::SpiesRadioGroup, &TRaceSettings::Spies},       {&TForm1::CybLithRadioGroup, &TRaceSettings::CybLith},
    {&TForm1::CharismaRadioGroup, &TRaceSettings::Charisma}, {&TForm1::CreativeRadioGroup, &TRaceSettings::Creative},
};

// LowG, HiG, Large, Poor, Rich and Artifact have no rows because no control shows them; they pass
// through HomeWorld.
constexpr TFlagBinding FlagBindings[] = {
    {&TForm1::AquaticCheckBox, &TRaceSettings::Aquatic},   {&TForm1::SubterrCheckBox, &TRaceSettings::Subterr},
    {&TForm1::TolerantCheckBox, &TRaceSettings::Tolerant}, {&TForm1::TraderCheckBox, &TRaceSettings::Trader},
    {&TForm1::TelepathCheckBox, &TRaceSettings::Telepath}, {&TForm1::LuckyCheckBox, &TRaceSettings::Lucky},
    {&TForm1::OmniCheckBox, &TRaceSettings::Omni},         {&TForm1::StealthCheckBox, &TRaceSettings::Stealth},
    {&TForm1::TransDimCheckBox, &TRaceSettings::TransDim}, {&TForm1::WarlordCheckBox, &TRaceSettings::Warlord},
};

}  // namespace

// Example: a race loaded with Rich set and PopGrow 2, then changed to "+100%" by the user, comes
// back with Rich still true from HomeWorld and PopGrow 3 from its group.
TRaceSettings TForm1::GetRaceSettings() const {
  // The home world as set; every pick from its control.
  TRaceSettings S = HomeWorld;
  // With no government chosen this is -1, a value that Govt may hold.
  S.Govt = GovtComboBox1->ItemIndex();
  S.Industry = Industry;
  S.Science = Science;
  // The first row, for instance, sets S.PopGrow from PopGrowRadioGroup.
  for (const auto& [Control, Field] : ChoiceBindings) S.*Field = (this->*Control)->ItemIndex();
  for (const auto& [Control, Field] : FlagBindings) S.*Field = (this->*Control)->Checked();
  return S;
}

void TForm1::SetRaceSettings(const TRaceSettings& S) {
  // Puts SettingRace back to its former value on leaving the function by any way, so the counters'
  // handlers can't stay silenced.
  const QScopedValueRollback<bool> Setting(SettingRace, true);
  GovtComboBox1->SetItemIndex(S.Govt);
  for (const auto& [Control, Field] : ChoiceBindings) (this->*Control)->SetItemIndex(S.*Field);
  for (const auto& [Control, Field] : FlagBindings) (this->*Control)->SetChecked(S.*Field);
  // Both numbers are stored before either is shown, so a handler that reads them meets the new
  // pair.
  Industry = S.Industry;
  Science = S.Science;
  ShowIndustry();
  ShowScience();
  // Keeps the whole race, though just the fields without a control matter later: GetRaceSettings
  // overwrites the others from the window.
  HomeWorld = S;
}
