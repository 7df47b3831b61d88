// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The race editor's window as it first appears, and the balance as the user
// works its pick controls with the mouse and the keyboard.
#include <QAccessible>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QImage>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolButton>

#include "Gestures.h"
#include "Look.h"
#include "RepeatTiming.h"
#include "QtPrinters.h"
#include "RaceEditorWindow.h"

// Compares the window's first state, geometry, fonts and captions with values written out here,
// then works its controls with mouse and key events. Each pick has to travel from the control
// through the form's balance into the "Pick Points" label, so gesture tests compare the label with
// a fixed text and often with the balance field too. Tables of steps run on one window without a
// reset: a row starts from the state the row before it left, and moving or removing one changes
// the expected values after it. Only one test builds a form of its own, to see it before
// activation.
TEST_F(RaceEditor, OpensResetWithTheFocusOnTheGovernmentList) {
  TForm1& F = Form();
  EXPECT_EQ(F.windowTitle(), "TAVREK2 Race Editor 1.2");
  EXPECT_EQ(F.frameGeometry().size(), QSize(570, 374));
  EXPECT_EQ(F.FilenameLabel->Text(), "No File Open");
  EXPECT_FALSE(F.FileIsOpen);
  EXPECT_EQ(PickPoints(), "Pick Points: 10");
  EXPECT_EQ(F.Balance, 10);
  EXPECT_EQ(F.GetRaceSettings(), savedgame::TRaceSettings{});
  EXPECT_EQ(F.GovtComboBox1->currentText(), "Dictatorship");
  EXPECT_EQ(F.IndustryMaskEdit->Text(), "0");
  EXPECT_EQ(F.ScienceMaskEdit->Text(), "0");
  EXPECT_EQ(QApplication::focusWidget(), F.GovtComboBox1);
}

// The form is built but not shown, so this is its state before the reset that the other tests
// start from: no government instead of Dictatorship, and empty counters instead of "0".
TEST(RaceEditorBeforeActivation, ShowsSecondChoicesNoGovernmentAndEmptyCounters) {
  TForm1 F;
  for (window::TRadioGroup* Group : {F.PopGrowRadioGroup, F.FoodRadioGroup, F.MoneyRadioGroup, F.ShipDefRadioGroup,
                                     F.ShipAttRadioGroup, F.GdCombatRadioGroup, F.SpiesRadioGroup,
                                     F.CharismaRadioGroup, F.CreativeRadioGroup})
    EXPECT_EQ(Group->ItemIndex(), 1) << Group->title().toStdString();
  // The one group that starts on its first choice, because "N/A" comes first there.
  EXPECT_EQ(F.CybLithRadioGroup->ItemIndex(), 0);
  EXPECT_EQ(F.GovtComboBox1->ItemIndex(), -1);
  EXPECT_EQ(F.IndustryMaskEdit->Text(), "");
  EXPECT_EQ(F.ScienceMaskEdit->Text(), "");
}

TEST_F(RaceEditor, ControlsSitWhereTheyBelong) {
  TForm1& F = Form();
  // Written here apart from the table the window is built from
  // (RaceWindowLayout.h), so that a wrong number in that table shows.
  const std::pair<QWidget*, QRect> Layout[] = {
      {F.Panel1, {8, 4, 257, 41}},          {F.FilenameLabel, {5, 5, 152, 14}},
      {F.HomeWorldLabel, {4, 17, 233, 14}}, {F.Label2, {272, 4, 69, 15}},
      {F.RaceNameLabel, {344, 4, 133, 15}}, {F.Label1, {272, 28, 70, 15}},
      {F.GovtComboBox1, {344, 24, 133, 23}}, {F.PopGrowRadioGroup, {8, 52, 77, 105}},
      {F.FoodRadioGroup, {88, 52, 61, 105}}, {F.IndustryBevel, {160, 52, 93, 53}},
      {F.IndustryLabel, {168, 56, 43, 15}}, {F.IndustryMaskEdit, {180, 76, 25, 22}},
      {F.IndustrySpinButton, {208, 72, 20, 29}}, {F.ScienceBevel, {160, 108, 93, 53}},
      {F.ScienceLabel, {168, 112, 44, 15}}, {F.ScienceMaskEdit, {180, 132, 25, 22}},
      {F.ScienceSpinButton, {208, 128, 20, 29}}, {F.MoneyRadioGroup, {272, 52, 61, 105}},
      {F.ShipDefRadioGroup, {336, 52, 65, 105}}, {F.ShipAttRadioGroup, {404, 52, 65, 105}},
      {F.GdCombatRadioGroup, {472, 52, 77, 105}}, {F.SpiesRadioGroup, {8, 168, 61, 105}},
      {F.OptionsPanel, {76, 176, 109, 49}}, {F.AquaticCheckBox, {8, 8, 65, 17}},
      {F.SubterrCheckBox, {8, 24, 97, 17}}, {F.CybLithRadioGroup, {76, 228, 109, 77}},
      {F.CharismaRadioGroup, {196, 168, 97, 89}}, {F.CreativeRadioGroup, {296, 168, 93, 89}},
      {F.Panel2, {404, 172, 145, 149}},     {F.TolerantCheckBox, {8, 8, 69, 17}},
      {F.TraderCheckBox, {8, 24, 69, 17}},  {F.TelepathCheckBox, {8, 40, 77, 17}},
      {F.LuckyCheckBox, {8, 56, 69, 17}},   {F.OmniCheckBox, {8, 72, 89, 17}},
      {F.StealthCheckBox, {8, 88, 73, 17}}, {F.TransDimCheckBox, {8, 104, 133, 17}},
      {F.WarlordCheckBox, {8, 120, 73, 17}}, {F.ClearButton, {252, 292, 89, 25}},
  };
  // Rectangles are x, y, width and height within the parent widget, so a check box at 8, 8 is
  // measured from its panel's corner. The parents checked below are part of the position.
  for (const auto& [Control, Bounds] : Layout) EXPECT_EQ(Control->geometry(), Bounds) << Control->metaObject()->className();
  EXPECT_EQ(F.AquaticCheckBox->parentWidget(), F.OptionsPanel);
  EXPECT_EQ(F.WarlordCheckBox->parentWidget(), F.Panel2);
  EXPECT_EQ(F.FilenameLabel->parentWidget(), F.Panel1);
  // The client area starts below the menu and holds every control.
  EXPECT_GE(F.Client()->mapTo(&F, QPoint(0, 0)).y(), F.menuBar()->height());
  // The lowest control is Panel2, whose bottom edge is at 172 + 149 = 321.
  EXPECT_GE(F.Client()->height(), 321);
}

TEST_F(RaceEditor, FontsColoursAndCaptions) {
  TForm1& F = Form();
  // QFontInfo tells which font is really used, whereas the QFont itself only tells which one was
  // asked for. Both sides of the later comparisons go through it.
  const QString Arial = QFontInfo(window::Arial(12)).family();
  EXPECT_EQ(Arial, "Liberation Sans") << "Arial must resolve to a metric-compatible face";
  const struct {
    QWidget* Control;
    int PixelSize;
    bool Bold;
    bool IsArial;
  } Fonts[] = {
      {F.FilenameLabel, 11, true, true}, {F.HomeWorldLabel, 11, true, true}, {F.Label2, 12, false, true},
      {F.RaceNameLabel, 12, false, true}, {F.GovtComboBox1, 12, false, true},
      {F.PopGrowRadioGroup->Buttons()[0], 12, false, true}, {F.TolerantCheckBox, 12, false, true},
      {F.PickPointLabel, 12, true, true}, {F.ClearButton, 13, false, false},
  };
  for (const auto& Expected : Fonts) {
    SCOPED_TRACE(Expected.Control->metaObject()->className());
    const QFontInfo Font(Expected.Control->font());
    EXPECT_EQ(Font.pixelSize(), Expected.PixelSize);
    EXPECT_EQ(Font.bold(), Expected.Bold);
    // The Clear button is the one entry not in Arial, so only its size and weight are checked.
    if (Expected.IsArial) {
      EXPECT_EQ(Font.family(), Arial);
    }
  }
  const QColor Purple(128, 0, 128);
  for (QWidget* Label : {static_cast<QWidget*>(F.FilenameLabel), static_cast<QWidget*>(F.HomeWorldLabel),
                         static_cast<QWidget*>(F.RaceNameLabel)})
    EXPECT_EQ(Label->palette().color(QPalette::WindowText), Purple);
  EXPECT_TRUE(F.PickPointLabel->alignment() & Qt::AlignHCenter);

  EXPECT_EQ(F.File1->title(), "&File");
  EXPECT_EQ(F.Open1->text(), "&Open");
  EXPECT_EQ(F.Open1->shortcut(), QKeySequence(Qt::Key_F3));
  EXPECT_EQ(F.Save1->text(), "&Save");
  EXPECT_EQ(F.Save1->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_TRUE(F.N1->isSeparator());
  EXPECT_EQ(F.Exit1->text(), "E&xit");
  EXPECT_EQ(F.Exit1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));

  // Puts the group's title before its choices, so that one comparison covers title, captions,
  // their number and their order.
  const auto Items = [](window::TRadioGroup* Group) {
    QStringList Captions{Group->title()};
    for (QRadioButton* Button : Group->Buttons()) Captions.append(Button->text());
    return Captions;
  };
  // The spaces inside the captions count: they are part of the text the user sees, and the
  // comparison is exact.
  EXPECT_EQ(Items(F.PopGrowRadioGroup), (QStringList{"Pop. Growth", "- 50%", "    0%", "+ 50%", "+100%"}));
  EXPECT_EQ(Items(F.FoodRadioGroup), (QStringList{"Food", "- 1/2", "+ 0 ", "+ 1 ", "+ 2 "}));
  EXPECT_EQ(Items(F.MoneyRadioGroup), (QStringList{"Money", "-  0.5", "+ 0", "+ 0.5", "+ 1.0"}));
  EXPECT_EQ(Items(F.ShipDefRadioGroup), (QStringList{"Ship Def", "- 20", "+0", "+20", "+40"}));
  EXPECT_EQ(Items(F.ShipAttRadioGroup), (QStringList{"Ship Att", "- 20", "+0", "+20", "+50"}));
  EXPECT_EQ(Items(F.GdCombatRadioGroup), (QStringList{"Grd Combat", "- 10", "+0", "+10", "+20"}));
  EXPECT_EQ(Items(F.SpiesRadioGroup), (QStringList{"Spies", "- 10", "+0", "+10", "+20"}));
  EXPECT_EQ(Items(F.CybLithRadioGroup), (QStringList{"", "N/A", "Cybernetic", "Lithovore"}));
  EXPECT_EQ(Items(F.CharismaRadioGroup), (QStringList{"Charisma", "Repulsive", "N/A", "Charismatic"}));
  EXPECT_EQ(Items(F.CreativeRadioGroup), (QStringList{"Creativity", "Uncreative", "N/A", "Creative"}));
  QStringList Governments;
  for (int I = 0; I < F.GovtComboBox1->count(); ++I) Governments.append(F.GovtComboBox1->itemText(I));
  // The order matters beyond looks, since governments are chosen by their index: 0 is Feudal, 2
  // the default Dictatorship, 4 Democracy.
  EXPECT_EQ(Governments, (QStringList{"Feudal", "Confederation", "Dictatorship", "Imperium", "Democracy",
                                      "Federation", "Unification", "Galactic Unification"}));
  EXPECT_EQ(F.ClearButton->text(), "&Clear");
  EXPECT_EQ(F.Label1->Text(), "Government:");
  EXPECT_EQ(F.Label2->Text(), "Race Name:");
  EXPECT_EQ(F.IndustryLabel->Text(), "Industry");
  EXPECT_EQ(F.ScienceLabel->Text(), "Science");
  // The fields only display the counters; their values change through the arrows beside them.
  EXPECT_FALSE(F.IndustryMaskEdit->isEnabled());
  EXPECT_FALSE(F.ScienceMaskEdit->isEnabled());
}

TEST_F(RaceEditor, EveryRadioGroupAndTheOptionsPanelHaveTheirFonts) {
  TForm1& F = Form();
  const QString Arial = QFontInfo(window::Arial(12)).family();
  const QString System = QFontInfo(window::SystemFont(13)).family();
  const struct {
    QWidget* Control;
    int PixelSize;
    QString Family;
  } Fonts[] = {
      {F.PopGrowRadioGroup, 12, Arial},  {F.FoodRadioGroup, 12, Arial},     {F.MoneyRadioGroup, 12, Arial},
      {F.ShipDefRadioGroup, 12, Arial},  {F.ShipAttRadioGroup, 12, Arial},  {F.GdCombatRadioGroup, 12, Arial},
      {F.SpiesRadioGroup, 12, Arial},    {F.CybLithRadioGroup, 12, Arial},  {F.CharismaRadioGroup, 12, Arial},
      {F.CreativeRadioGroup, 12, Arial}, {F.OptionsPanel, 13, System},
      // The two check boxes in the panel have no font of their own: Arial 12, like all text.
      {F.AquaticCheckBox, 12, Arial},    {F.SubterrCheckBox, 12, Arial},
  };
  // A group stands for itself and all its choices. For the panel and the check boxes the cast
  // gives null, and only the control itself is checked.
  for (const auto& Expected : Fonts) {
    QList<QWidget*> Shown{Expected.Control};
    // A group's caption is drawn in the group's font, each choice in its own.
    if (auto* Group = dynamic_cast<window::TRadioGroup*>(Expected.Control))
      for (QRadioButton* Choice : Group->Buttons()) Shown.append(Choice);
    for (QWidget* Control : Shown) {
      // Class name and text together tell the choices of one group apart when a check fails.
      SCOPED_TRACE(QStringLiteral("%1 %2")
                       .arg(QString::fromLatin1(Control->metaObject()->className()), Control->property("text").toString())
                       .toStdString());
      const QFontInfo Font(Control->font());
      EXPECT_EQ(Font.pixelSize(), Expected.PixelSize);
      EXPECT_EQ(Font.family(), Expected.Family);
      EXPECT_FALSE(Font.bold());
    }
  }
}

TEST_F(RaceEditor, TheGovernmentListsItemsAre15PixelsHigh) {
  TForm1& F = Form();
  Click(F.GovtComboBox1);
  QAbstractItemView* List = F.GovtComboBox1->view();
  // The list may take a moment to appear, and its rows are only measured once it is visible.
  ASSERT_TRUE(QTest::qWaitFor([&] { return List->isVisible(); }));
  for (int Row = 0; Row < F.GovtComboBox1->count(); ++Row)
    EXPECT_EQ(List->visualRect(F.GovtComboBox1->model()->index(Row, 0)).height(), 15) << "row " << Row;
  QTest::keyClick(List, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !List->isVisible(); }));
  // Escape closes the list without choosing, so the starting Dictatorship stays.
  EXPECT_EQ(F.GovtComboBox1->ItemIndex(), 2);
}

TEST_F(RaceEditor, TheGovernmentListRecomputesTheBalanceForEveryWayOfChoosing) {
  TForm1& F = Form();
  // Keys go to the control that has the focus, so the list needs it before the first step.
  F.GovtComboBox1->setFocus();
  const struct {
    const char* Gesture;
    std::function<void()> Do;
    // Typing a letter looks onward from the current item: D on Dictatorship goes to Democracy, the
    // next name with that letter, instead of staying put.
    const char* Chosen;
    const char* Shown;
  } Steps[] = {
      {"the letter D", [&] { PressKey(Qt::Key_D); }, "Democracy", "Pick Points: 3"},
      {"Home", [&] { PressKey(Qt::Key_Home); }, "Feudal", "Pick Points: 14"},
      {"End", [&] { PressKey(Qt::Key_End); }, "Galactic Unification", "Pick Points: 4"},
      {"the letter I", [&] { PressKey(Qt::Key_I); }, "Imperium", "Pick Points: 10"},
      {"the wheel towards the user", [&] { testsupport::TurnWheel(F.GovtComboBox1, -1); }, "Democracy",
       "Pick Points: 3"},
      {"the wheel away from the user", [&] { testsupport::TurnWheel(F.GovtComboBox1, 1); }, "Imperium",
       "Pick Points: 10"},
      {"the letter C", [&] { PressKey(Qt::Key_C); }, "Confederation", "Pick Points: 14"},
  };
  for (const auto& Step : Steps) {
    SCOPED_TRACE(Step.Gesture);
    // Letters typed in quick succession would search for a longer name.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    Step.Do();
    EXPECT_EQ(F.GovtComboBox1->currentText(), Step.Chosen);
    EXPECT_EQ(PickPoints(), Step.Shown);
    // Compares the label with the form's own number, so the two cannot drift apart even where the
    // fixed text happens to match.
    EXPECT_EQ(PickPoints(), QStringLiteral("Pick Points: %1").arg(F.Balance));
  }
}

TEST_F(RaceEditor, EveryPickControlRecomputesTheBalance) {
  TForm1& F = Form();
  // The rows add up. From Feudal's 14, growth takes 6, food gives 3, money takes 8, ship defence
  // gives 2 and ship attack takes 4, which leaves 1. Clear at the end must undo all of them at
  // once.
  const struct {
    const char* Gesture;
    std::function<void()> Do;
    const char* Shown;
  } Steps[] = {
      {"check Tolerant", [&] { Click(F.TolerantCheckBox); }, "Pick Points: 0"},
      {"uncheck Tolerant", [&] { Click(F.TolerantCheckBox); }, "Pick Points: 10"},
      {"choose Democracy", [&] { ChooseGovernment(4); }, "Pick Points: 3"},
      {"choose Feudal", [&] { ChooseGovernment(0); }, "Pick Points: 14"},
      {"population +100%", [&] { Choose(F.PopGrowRadioGroup, 3); }, "Pick Points: 8"},
      {"food -1/2", [&] { Choose(F.FoodRadioGroup, 0); }, "Pick Points: 11"},
      {"money +1.0", [&] { Choose(F.MoneyRadioGroup, 3); }, "Pick Points: 3"},
      {"ship defence -20", [&] { Choose(F.ShipDefRadioGroup, 0); }, "Pick Points: 5"},
      {"ship attack +50", [&] { Choose(F.ShipAttRadioGroup, 3); }, "Pick Points: 1"},
      {"ground combat +10", [&] { Choose(F.GdCombatRadioGroup, 2); }, "Pick Points: -1"},
      {"spies -10", [&] { Choose(F.SpiesRadioGroup, 0); }, "Pick Points: 2"},
      {"aquatic", [&] { Click(F.AquaticCheckBox); }, "Pick Points: -3"},
      {"subterranean", [&] { Click(F.SubterrCheckBox); }, "Pick Points: -9"},
      {"lithovore", [&] { Choose(F.CybLithRadioGroup, 2); }, "Pick Points: -19"},
      {"repulsive", [&] { Choose(F.CharismaRadioGroup, 0); }, "Pick Points: -13"},
      {"creative", [&] { Choose(F.CreativeRadioGroup, 2); }, "Pick Points: -19"},
      {"industry up", [&] { Click(F.IndustrySpinButton->UpArrow()); }, "Pick Points: -22"},
      {"science down", [&] { Click(F.ScienceSpinButton->DownArrow()); }, "Pick Points: -19"},
      {"Clear", [&] { Click(F.ClearButton); }, "Pick Points: 10"},
  };
  for (const auto& Step : Steps) {
    // Checked after each step rather than at the end, so a control that fails to recompute the
    // balance is named by its own gesture.
    Step.Do();
    EXPECT_EQ(PickPoints(), Step.Shown) << Step.Gesture;
    EXPECT_EQ(PickPoints(), QStringLiteral("Pick Points: %1").arg(F.Balance)) << Step.Gesture;
  }
}

TEST_F(RaceEditor, EverySpecialAbilityGivesMinus29ShownInFull) {
  TForm1& F = Form();
  for (window::TCheckBox* Box : {F.TolerantCheckBox, F.TraderCheckBox, F.TelepathCheckBox, F.LuckyCheckBox,
                                 F.OmniCheckBox, F.StealthCheckBox, F.TransDimCheckBox, F.WarlordCheckBox})
    Click(Box);
  // Together the eight abilities cost 39, so 10 falls to -29, a longer text than the label starts
  // with.
  EXPECT_EQ(PickPoints(), "Pick Points: -29");
  // The label keeps its centre (256 + 73 / 2) and is wide enough for its text.
  const QRect Bounds = F.PickPointLabel->geometry();
  // The label was laid out at 256 with a width of 73, so its centre is 256 + 36 = 292. One pixel
  // of tolerance allows for an odd width.
  EXPECT_NEAR(Bounds.center().x(), 292, 1);
  EXPECT_EQ(Bounds.top(), 264);
  EXPECT_EQ(Bounds.height(), 15);
  EXPECT_GE(Bounds.width(), F.PickPointLabel->fontMetrics().horizontalAdvance(PickPoints()));
  // Back at 10 it still is where it was laid out, or wider about the same centre.
  Click(F.ClearButton);
  // The width may stay larger after the longer text, but it must not fall below the laid-out 73.
  EXPECT_GE(F.PickPointLabel->width(), 73);
  EXPECT_NEAR(F.PickPointLabel->geometry().center().x(), 292, 1);
}

TEST_F(RaceEditor, TabVisitsEachControlOnceLandingOnTheSelectedChoice) {
  TForm1& F = Form();
  // These two groups are moved off their defaults, so that Tab landing on the first or the default
  // button of a group would show.
  Choose(F.FoodRadioGroup, 3);
  Choose(F.CharismaRadioGroup, 0);
  F.GovtComboBox1->setFocus();
  // The counters are missing because their fields are disabled and their arrows take no focus. The
  // list ends with the government control, where the walk began, which proves that Tab wraps
  // around.
  const QList<QWidget*> Expected = {
      F.PopGrowRadioGroup->Buttons()[1], F.FoodRadioGroup->Buttons()[3], F.MoneyRadioGroup->Buttons()[1],
      F.ShipDefRadioGroup->Buttons()[1], F.ShipAttRadioGroup->Buttons()[1], F.GdCombatRadioGroup->Buttons()[1],
      F.SpiesRadioGroup->Buttons()[1], F.AquaticCheckBox, F.SubterrCheckBox, F.CybLithRadioGroup->Buttons()[0],
      F.CharismaRadioGroup->Buttons()[0], F.CreativeRadioGroup->Buttons()[1], F.TolerantCheckBox,
      F.TraderCheckBox, F.TelepathCheckBox, F.LuckyCheckBox, F.OmniCheckBox, F.StealthCheckBox,
      F.TransDimCheckBox, F.WarlordCheckBox, F.ClearButton, F.GovtComboBox1,
  };
  for (QWidget* Next : Expected) {
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Next) << "after " << Expected.indexOf(Next) << " Tabs";
  }
  // One step back from the start has to wrap the other way, to the last control.
  PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), F.ClearButton);
}

TEST_F(RaceEditor, ArrowsSpaceAndAccessKeysWorkTheControls) {
  TForm1& F = Form();
  // The second button is the one already selected, so setting the focus there changes no pick and
  // the arrow keys start from a known place.
  F.PopGrowRadioGroup->Buttons()[1]->setFocus();
  PressKey(Qt::Key_Down);
  EXPECT_EQ(F.PopGrowRadioGroup->ItemIndex(), 2);
  // Growth of +50% costs 3, hence 7. The two Up presses below pass 0% and reach -50%, which gives
  // 4, hence 14.
  EXPECT_EQ(PickPoints(), "Pick Points: 7");
  PressKey(Qt::Key_Up);
  PressKey(Qt::Key_Up);
  EXPECT_EQ(F.PopGrowRadioGroup->ItemIndex(), 0);
  EXPECT_EQ(PickPoints(), "Pick Points: 14");

  F.LuckyCheckBox->setFocus();
  PressKey(Qt::Key_Space);
  EXPECT_TRUE(F.LuckyCheckBox->Checked());
  EXPECT_EQ(PickPoints(), "Pick Points: 11");

  F.GovtComboBox1->setFocus();
  PressKey(Qt::Key_Down);  // Dictatorship -> Imperium
  EXPECT_EQ(F.GovtComboBox1->ItemIndex(), 3);
  PressKey(Qt::Key_Down);  // Democracy
  // From the 11 above, Imperium costs nothing more than Dictatorship and Democracy costs 7, which
  // leaves 4.
  EXPECT_EQ(PickPoints(), "Pick Points: 4");

  // Alt+C comes from the "&Clear" caption and has to work while the focus is on the government
  // list, where a plain C would choose Confederation.
  PressKey(Qt::Key_C, Qt::AltModifier);
  // As on Windows, the access key has cleared the picks by the time it has been handled.
  EXPECT_EQ(F.GetRaceSettings(), savedgame::TRaceSettings{});
  EXPECT_EQ(PickPoints(), "Pick Points: 10");
}

TEST_F(RaceEditor, TheCountersAreWorkedWithTheMouseOnly) {
  TForm1& F = Form();
  for (window::TSpinButton* Arrows : {F.IndustrySpinButton, F.ScienceSpinButton}) {
    // With no focus policy, clicking an arrow leaves the keyboard focus where it was and Tab
    // passes it by.
    EXPECT_EQ(Arrows->UpArrow()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Arrows->DownArrow()->focusPolicy(), Qt::NoFocus);
  }
  // The rows build on each other. The second click down shows the floor at -1, from which 16
  // clicks up reach 15, and one more shows the ceiling.
  const struct {
    const char* Gesture;
    window::TSpinButton* Arrows;
    bool Up;
    int Clicks;
    const char* Shown;
  } Steps[] = {
      {"industry down from 0", F.IndustrySpinButton, false, 1, "-1"},
      {"industry down at -1", F.IndustrySpinButton, false, 1, "-1"},
      {"industry up to 15", F.IndustrySpinButton, true, 16, "15"},
      {"industry up at 15", F.IndustrySpinButton, true, 1, "15"},
      {"science up to 2", F.ScienceSpinButton, true, 2, "2"},
  };
  for (const auto& Step : Steps) {
    for (int I = 0; I < Step.Clicks; ++I) Click(Step.Up ? Step.Arrows->UpArrow() : Step.Arrows->DownArrow());
    // Finds the field belonging to the arrows of this row, as the table names only the arrows.
    window::TNumericField* Field = Step.Arrows == F.IndustrySpinButton ? F.IndustryMaskEdit : F.ScienceMaskEdit;
    EXPECT_EQ(Field->Text(), Step.Shown) << Step.Gesture;
  }
  EXPECT_EQ(F.Industry, 15);
  EXPECT_EQ(F.Science, 2);
  // The two counters together take 12 from the starting 10. Fifteen steps of industry thus cost
  // far less than fifteen times the 3 points of the first.
  EXPECT_EQ(PickPoints(), "Pick Points: -2");
}

// Disabled, the counters still show their values legibly: their digits in
// the grey of disabled text on the window's face colour.
TEST_F(RaceEditor, TheDisabledCountersDigitsAreGreyOnTheFace) {
  TForm1& F = Form();
  // Leaves "15" in one field and "-1" in the other, so that digits and a minus sign are both
  // drawn.
  for (int I = 0; I < 15; ++I) Click(F.IndustrySpinButton->UpArrow());
  Click(F.ScienceSpinButton->DownArrow());
  for (window::TNumericField* Field : {F.IndustryMaskEdit, F.ScienceMaskEdit}) {
    SCOPED_TRACE(Field->Text().toStdString());
    // The colours below hold for a disabled field only, so an enabled one stops the test here.
    ASSERT_FALSE(Field->isEnabled());
    const QImage Drawn = Field->grab().toImage();
    // The inside of the field, within its frame: the face, and the digits
    // drawn over it, at their darkest in the grey itself.
    const QRect Inside = Drawn.rect().adjusted(3, 3, -3, -3);
    // Smoothed edges blend the digit's colour with the face and come out lighter, so the darkest
    // pixel is taken as the true text colour. Starting from white lets any darker pixel replace
    // it.
    QColor Darkest = Qt::white;
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
      for (int X = Inside.left(); X <= Inside.right(); ++X)
        if (qGray(Drawn.pixel(X, Y)) < qGray(Darkest.rgb())) Darkest = Drawn.pixelColor(X, Y);
    // The inner corner lies clear of the digits, so it shows the bare background.
    EXPECT_EQ(Drawn.pixelColor(Inside.topLeft()).name(), "#efefef");
    EXPECT_EQ(Darkest.name(), "#808080");
  }
}

TEST_F(RaceEditor, AHeldCounterArrowRepeats) {
  TForm1& F = Form();
  QToolButton* Up = F.IndustrySpinButton->UpArrow();
  testsupport::TClickTimes Clicks;
  // textChanged also fires when the program sets the text, which is how the arrows change this
  // disabled field. One change stands for one click only while the value stays below its limit of
  // 15.
  QObject::connect(F.IndustryMaskEdit, &QLineEdit::textChanged, [&] { Clicks.Clicked(); });
  // Noted before the press, so that the first delay is measured from the press itself.
  Clicks.Pressed();
  QTest::mousePress(Up, Qt::LeftButton);
  QTest::qWait(1000);  // ticks at about 400, 500, ... 1000 ms
  // About 400 ms before the first repeat, then one every 100 ms. The wait of 1000 ms gives some
  // seven ticks, well under the counter's limit.
  testsupport::ExpectRepeatTiming(Clicks, 400, 100);
  // Read before the release, which adds a click of its own.
  const int WhileHeld = Clicks.Count();
  QTest::mouseRelease(Up, Qt::LeftButton);
  EXPECT_EQ(Clicks.Count(), WhileHeld + 1) << "once more on release";
  // The counter starts at 0 and moves by one, so its value equals the number of changes seen.
  EXPECT_EQ(F.Industry, Clicks.Count());
  EXPECT_EQ(F.IndustryMaskEdit->Text(), QString::number(F.Industry));
  // One step up costs 3 and leaves 7; the higher values reached here cost 6 in all and leave 4.
  EXPECT_EQ(F.Balance, F.Industry == 1 ? 7 : 4);
}

TEST_F(RaceEditor, ExitClosesTheWindow) {
  PressKey(Qt::Key_X, Qt::ControlModifier);
  // The form is asked after it was closed, so closing may hide it but must not destroy it.
  EXPECT_FALSE(Form().isVisible());
}

TEST_F(RaceEditor, EveryControlHasANameForScreenReaders) {
  TForm1& F = Form();
  const auto Name = [](QObject* Control) {
    QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Control);
    // A control without an accessible interface gives an empty name and so fails the check below
    // instead of crashing it.
    return Accessible ? Accessible->text(QAccessible::Name) : QString();
  };
  for (QWidget* Control : F.findChildren<QWidget*>()) {
    // Only controls that a user works or reads as a group need a name; plain panels, labels and
    // frames are passed over.
    if (!qobject_cast<QAbstractButton*>(Control) && !qobject_cast<QComboBox*>(Control) &&
        !qobject_cast<QLineEdit*>(Control) && !qobject_cast<QGroupBox*>(Control))
      continue;
    // Asks whether the control would show with the window itself showing, which leaves out hidden
    // helper widgets inside other controls.
    if (!Control->isVisibleTo(&F)) continue;
    // Trimmed, so a name made of spaces counts as missing. The position is printed because many
    // controls share a class.
    EXPECT_FALSE(Name(Control).trimmed().isEmpty()) << Control->metaObject()->className() << " "
                                                    << Control->geometry().x() << "," << Control->geometry().y();
  }
  // A drop-down list reads out its choice; its label comes as a relation.
  bool Labelled = false;
  // Looks for Label1, the "Government:" text, among the objects that label the list.
  for (const auto& [Other, Relation] :
       QAccessible::queryAccessibleInterface(F.GovtComboBox1)->relations(QAccessible::Label))
    Labelled = Labelled || Other->object() == F.Label1;
  EXPECT_TRUE(Labelled);
  // The field shows only a number and the arrows have no caption to read, so their names have to
  // say which counter they belong to.
  EXPECT_EQ(Name(F.IndustryMaskEdit), "Industry");
  EXPECT_EQ(Name(F.ScienceSpinButton->UpArrow()), "Science up");
  // The name is the caption without its "&", which only marks the access key and must not be read
  // out.
  EXPECT_EQ(Name(F.ClearButton), "Clear");
  EXPECT_EQ(Name(F.PopGrowRadioGroup), "Pop. Growth");
  EXPECT_EQ(Name(F.TransDimCheckBox), "Trans-Dimensional");
}
