// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer on its own, driven headless through real Qt events.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QGuiApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QHeaderView>
#include <QStyle>
#include <QTreeView>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <QMenu>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <functional>
#include <memory>

#include "Application.h"
#include "Beep.h"
#include "Buttons.h"
#include "Choices.h"
#include "Conversion.h"
#include "Dialogs.h"
#include "Event.h"
#include "GameFiles.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "Modal.h"
#include "Gestures.h"
#include "QtPrinters.h"
#include "NumericField.h"
#include "RepeatTiming.h"
#include "Static.h"

using testsupport::AnswerNextModal;
using testsupport::TMessageBoxSeen;

namespace {

// A shown, active main window to put controls in.
class WindowLayer : public testing::Test {
 protected:
  // The handler is set before show(), so the activation that showing brings is counted. The wait
  // lets each test start with an active window, without which focus and keys would not reach its
  // controls.
  void SetUp() override {
    Window.OnActivate = [this] { ++Activations; };
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  }

  window::TMainWindow Window{QSize(300, 200)};
  int Activations = 0;
};

}  // namespace

TEST_F(WindowLayer, FixedOuterSizeCentredOnTheScreen) {
  EXPECT_EQ(Window.frameGeometry().size(), QSize(300, 200));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(Window.minimumSize(), Window.maximumSize());
  const QPoint ScreenCentre = Window.screen()->availableGeometry().center();
  // manhattanLength() adds the distances across and down, so 2 leaves room for a pixel of rounding
  // in each direction.
  EXPECT_LE((Window.frameGeometry().center() - ScreenCentre).manhattanLength(), 2);
}

TEST(MainWindowPlace, AWindowLargerThanTheScreenKeepsItsCaptionAndMenuOnIt) {
  // The sizes are worked out from the real screen, so the cases hold whatever screen the tests run
  // on.
  const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
  const struct {
    const char* Name;
    QSize Outer;
    bool LeftOnTheEdge, TopOnTheEdge;
  } Cases[] = {
      {"wider and taller", Screen.size() + QSize(200, 100), true, true},
      {"wider", QSize(Screen.width() + 61, 200), true, false},
      {"taller", QSize(300, Screen.height() + 1), false, true},
      {"just as large", Screen.size(), true, true},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    window::TMainWindow Window(Case.Outer);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    const QRect Frame = Window.frameGeometry();
    EXPECT_EQ(Frame.size(), Case.Outer);
    // A side that does not fit starts at the screen's edge and hangs over the far one, while a
    // side that fits stays centred. On a screen 800 wide, the frame of 861 starts at the left edge
    // and runs 61 pixels past the right.
    if (Case.LeftOnTheEdge) EXPECT_EQ(Frame.left(), Screen.left());
    else EXPECT_LE(std::abs(Frame.center().x() - Screen.center().x()), 1);
    if (Case.TopOnTheEdge) EXPECT_EQ(Frame.top(), Screen.top());
    else EXPECT_LE(std::abs(Frame.center().y() - Screen.center().y()), 1);
  }
}

TEST_F(WindowLayer, ActivationRunsOnceNotAgainAfterADialog) {
  EXPECT_EQ(Activations, 1);
  TMessageBoxSeen Seen;
  testsupport::RecordNextMessageBoxAndPressEscape(Seen);
  // The box takes the activation from the window and gives it back on closing, which must not run
  // OnActivate a second time.
  window::ShowMessageDialog(&Window, "Caption", "Text", QMessageBox::Information, "&OK");
  Window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  // Leaves time for a late activation event to be counted before the check.
  QTest::qWait(50);
  EXPECT_EQ(Activations, 1);
}

TEST(MainWindowActivation, TheFirstActivationsWorkComesBeforeAnythingTheUserDoes) {
  // A desktop that prevents focus stealing shows a new window without
  // activating it; a file dropped on it then must not be undone later.
  window::TMainWindow Window{QSize(300, 200)};
  QStringList Happened;
  Window.OnActivate = [&] { Happened.append("activation"); };
  Window.AcceptFileDrops([&](const QString&) { Happened.append("drop"); });
  Window.show();
  // If the window were active already, the drop would come after the activation anyway and the
  // test would prove nothing.
  ASSERT_FALSE(Window.isActiveWindow()) << "the platform activated the window at once";
  testsupport::TTempDir Dir;
  const QUrl File = QUrl::fromLocalFile(QString::fromStdString(Dir.File("GAME1.GAM")));
  ASSERT_TRUE(testsupport::DropOn(Window.Client(), {{File}, {}}));
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  // The drop reached an inactive window, yet its entry has to come second, and the real activation
  // that follows must not add a third.
  EXPECT_EQ(Happened, (QStringList{"activation", "drop"}));
}

TEST_F(WindowLayer, EveryMessageBoxIsCentredOnTheScreenWhereverItsWindowIs) {
  window::TApplication::SetTitle("Layer Test");
  const QRect Screen = Window.screen()->availableGeometry();
  // The two ways to a box: Fire, which is handed no window and turns an exception into a box, and
  // a direct call with Window as the parent.
  const std::function<void()> Boxes[] = {
      [] { window::Fire([] { throw window::TConversionError("12a"); }); },
      [this] { window::ShowMessageDialog(&Window, "Error", "No File is currently open", QMessageBox::Critical, "&OK"); },
  };
  // The last place is the screen's corner less the window's own 300 x 200, which puts the window
  // in the bottom right of the screen.
  for (const QPoint Place : {Screen.topLeft(), Screen.center(), Screen.bottomRight() - QPoint(300, 200)}) {
    Window.move(Place);
    for (const auto& Show : Boxes) {
      TMessageBoxSeen Seen;
      // Covers one box only, so it is arranged anew, with a fresh Seen, for each box shown.
      testsupport::RecordNextMessageBoxAndPressEscape(Seen);
      Show();
      ASSERT_TRUE(Seen.Seen);
      SCOPED_TRACE(Seen.Text.toStdString());
      // Its middle within a pixel of the screen's, frame and title bar included.
      EXPECT_LE(std::abs(Seen.Frame.center().x() - Screen.center().x()), 1)
          << Seen.Frame.x() << "," << Seen.Frame.y() << " " << Seen.Frame.width() << "x" << Seen.Frame.height();
      EXPECT_LE(std::abs(Seen.Frame.center().y() - Screen.center().y()), 1)
          << Seen.Frame.x() << "," << Seen.Frame.y() << " " << Seen.Frame.width() << "x" << Seen.Frame.height();
    }
  }
}

TEST_F(WindowLayer, ConversionErrorIsShownAndTheProgramCarriesOn) {
  window::TApplication::SetTitle("Layer Test");
  TMessageBoxSeen Seen;
  testsupport::RecordNextMessageBoxAndPressEscape(Seen);
  bool After = false;
  // If Fire let the exception out, the test would end here. The <b> in the text shows below that
  // the box does not read it as markup.
  window::Fire([] { throw window::TConversionError("12a<b>"); });
  // A second handler has to run as usual after the first one failed.
  window::Fire([&] { After = true; });
  ASSERT_TRUE(Seen.Seen);
  EXPECT_EQ(Seen.Caption, "Layer Test");
  EXPECT_EQ(Seen.Text, "'12a<b>' is not a valid integer value.");
  EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
  EXPECT_EQ(Seen.Buttons, QStringList{"OK"});
  EXPECT_EQ(Seen.Format, Qt::PlainText);
  EXPECT_TRUE(After);
}

TEST_F(WindowLayer, OtherExceptionsNeverReachTheEventLoop) {
  TMessageBoxSeen Seen;
  testsupport::RecordNextMessageBoxAndPressEscape(Seen);
  window::TButton Button(Window.Client(), {10, 10, 80, 25}, "Go");
  Button.show();
  // Qt does not support exceptions that pass through its event handling, so this one must be
  // caught between the click and Qt. It is no TConversionError, and its what() text becomes the
  // text of the box.
  Button.OnClick = [] { throw std::runtime_error("disk on fire"); };
  QTest::mouseClick(&Button, Qt::LeftButton);
  EXPECT_TRUE(Seen.Seen);
  EXPECT_EQ(Seen.Text, "disk on fire");
}

TEST_F(WindowLayer, AnAccessKeyClicksItsButtonAtOnce) {
  window::TButton Button(Window.Client(), {10, 10, 80, 25}, "&Go");
  Button.show();
  int Clicks = 0;
  Button.OnClick = [&] { ++Clicks; };
  testsupport::PressKey(&Window, Qt::Key_G, Qt::AltModifier);
  // As on Windows: the command has run by the time the key has been handled.
  EXPECT_EQ(Clicks, 1);
  // Qt's animated click releases the button about 100 ms after pressing it, so 150 ms is long
  // enough for a second click to show itself.
  QTest::qWait(150);
  EXPECT_EQ(Clicks, 1) << "no second click after Qt's animated press";
  EXPECT_FALSE(Button.isDown());
}

TEST(MainMenu, ItemsHaveAccessKeysAndShortcuts) {
  window::TMainWindow Window(QSize(300, 200));
  int Opened = 0;
  QMenu* File = Window.AddMenu("&File");
  // The shortcut and the access key lead to the same handler, so Opened goes to 1 with F3 and to 2
  // with Alt+F, O.
  QAction* Open = Window.AddMenuItem(File, "&Open", QKeySequence(Qt::Key_F3), [&] { ++Opened; });
  QAction* Separator = Window.AddMenuSeparator(File);
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  EXPECT_EQ(File->title(), "&File");
  EXPECT_EQ(Open->text(), "&Open");
  EXPECT_TRUE(Separator->isSeparator());
  // Sent to the native window's handle, as the platform delivers keys, so that Qt looks for a
  // shortcut before any control gets the key.
  QTest::keyClick(Window.windowHandle(), Qt::Key_F3);
  EXPECT_EQ(Opened, 1);
  // Alt+F opens the menu; O then runs its item.
  QTest::keyClick(Window.windowHandle(), Qt::Key_F, Qt::AltModifier);
  // O goes to the menu itself, which has to be open by then to take it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return File->isVisible(); }));
  QTest::keyClick(File, Qt::Key_O);
  EXPECT_EQ(Opened, 2);
}

TEST_F(WindowLayer, LabelsShowMarkupAsPlainText) {
  window::TLabel Label(Window.Client(), {0, 0, 200, 20}, "<b>x</b>");
  EXPECT_EQ(Label.textFormat(), Qt::PlainText);
  Label.SetHint("<img src=y>");
  // Qt guesses from a tooltip's text whether it is markup, and a tooltip has no plain text setting
  // like the label's. The hint therefore has to be escaped.
  EXPECT_TRUE(Label.toolTip().contains("&lt;img src=y&gt;"));
  EXPECT_FALSE(Label.toolTip().contains("<img"));
}

TEST_F(WindowLayer, LabelsShowEveryLineBreakOnOneLineAsASymbolAndControlCharactersAsAMark) {
  // Each character is replaced on its own: a carriage return and a line feed give two U+23CE
  // symbols, not one, and five control characters give five U+FFFD marks.
  const struct {
    const char* Name;
    QString Given;
    QString Shown;
  } Cases[] = {
      {"line feed", "Ab\ncd", QString::fromUtf8("Ab\u23CEcd")},
      {"carriage return and line feed", "/tmp/a\r\nb.GAM", QString::fromUtf8("/tmp/a\u23CE\u23CEb.GAM")},
      {"vertical tab and form feed", "a\vb\fc", QString::fromUtf8("a\u23CEb\u23CEc")},
      {"next line, line and paragraph separators", QString::fromUtf16(u"a\u0085b\u2028c\u2029d"),
       QString::fromUtf8("a\u23CEb\u23CEc\u23CEd")},
      {"a tab is no line break", "a\tb", "a\tb"},
      {"control characters show as a mark", QString::fromUtf16(u"a\u0001\u001F\u007F\u0081\u009Fb"),
       QString::fromUtf16(u"a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDb")},
  };
  // Plain, growing with its text, and wrapping as the treasury's status line does.
  window::TLabel Plain(Window.Client(), {0, 0, 200, 20});
  window::TLabel Growing(Window.Client(), {0, 20, 200, 20});
  window::TLabel Wrapping(Window.Client(), {0, 40, 200, 20});
  Growing.SetGrow(window::TGrow::Rightwards);
  Wrapping.setWordWrap(true);
  for (window::TLabel* Label : {&Plain, &Growing, &Wrapping}) {
    Label->show();
    Label->SetText("Ab");
    // The height of a text without breaks is the measure: a line break left in any case below
    // would make the label taller than this.
    const int OneLine = Label->sizeHint().height();
    for (const auto& Case : Cases) {
      SCOPED_TRACE(Case.Name);
      Label->SetText(Case.Given);
      EXPECT_EQ(Label->Text(), Case.Given) << "the label keeps the text it was given";
      // text() is QLabel's own and holds what is drawn, while Text() above gives back what the
      // program set.
      EXPECT_EQ(Label->text(), Case.Shown);
      EXPECT_EQ(Label->sizeHint().height(), OneLine);
    }
  }
}

TEST_F(WindowLayer, PanelsAndBevelsDrawTheirEdgesInTheFacesLightAndDarkShades) {
  using window::TEdge;
  enum TShade { Face, Light, Dark };
  // Where the bevels of a 40 x 30 control lie: its outermost corners, the
  // corners one pixel in, and its middle.
  const struct {
    const char* Name;
    std::function<QWidget*(QWidget*)> Make;
    // A raised edge is light at the top left and dark at the bottom right, and a lowered one the
    // other way round. The inner corners show the face unless there is a second edge, which a
    // bevel has by itself, in the opposite shades.
    TShade TopLeft, BottomRight, InnerTopLeft, InnerBottomRight;
  } Cases[] = {
      {"raised panel", [](QWidget* P) { return new window::TPanel(P, {10, 10, 40, 30}, TEdge::Raised); },
       Light, Dark, Face, Face},
      {"lowered panel", [](QWidget* P) { return new window::TPanel(P, {10, 10, 40, 30}, TEdge::Lowered); },
       Dark, Light, Face, Face},
      {"panel, raised outer and lowered inner edge",
       [](QWidget* P) { return new window::TPanel(P, {10, 10, 40, 30}, TEdge::Raised, TEdge::Lowered); },
       Light, Dark, Dark, Light},
      {"panel, lowered outer and raised inner edge",
       [](QWidget* P) { return new window::TPanel(P, {10, 10, 40, 30}, TEdge::Lowered, TEdge::Raised); },
       Dark, Light, Light, Dark},
      {"panel, an inner edge only: on the border",
       [](QWidget* P) { return new window::TPanel(P, {10, 10, 40, 30}, TEdge::None, TEdge::Raised); },
       Light, Dark, Face, Face},
      {"plain panel", [](QWidget* P) { return new window::TPanel(P, {10, 10, 40, 30}, TEdge::None); },
       Face, Face, Face, Face},
      {"raised bevel", [](QWidget* P) { return new window::TBevel(P, {10, 10, 40, 30}, TEdge::Raised); },
       Light, Dark, Dark, Light},
      {"lowered bevel", [](QWidget* P) { return new window::TBevel(P, {10, 10, 40, 30}, TEdge::Lowered); },
       Dark, Light, Light, Dark},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Deleted at the end of each round, which also takes it out of the client area, so no earlier
    // control lies under the next one at the same place.
    std::unique_ptr<QWidget> Control(Case.Make(Window.Client()));
    Control->show();
    const QImage Drawn = Window.Client()->grab(Control->geometry()).toImage();
    const QPalette Colors = Control->palette();
    // As the picture holds them: eight bits a channel.
    const auto Colour = [&](TShade Shade) {
      return QColor(
          Colors.color(Shade == Light ? QPalette::Light : Shade == Dark ? QPalette::Dark : QPalette::Window).rgb());
    };
    // The picture starts at the control's own corner, so a 40 x 30 control ends at (39, 29), and
    // (1, 1) and (38, 28) are one pixel in. This needs a screen with one device pixel to each
    // logical one.
    EXPECT_EQ(Drawn.pixelColor(0, 0), Colour(Case.TopLeft));
    EXPECT_EQ(Drawn.pixelColor(39, 29), Colour(Case.BottomRight));
    EXPECT_EQ(Drawn.pixelColor(1, 1), Colour(Case.InnerTopLeft));
    EXPECT_EQ(Drawn.pixelColor(38, 28), Colour(Case.InnerBottomRight));
    EXPECT_EQ(Drawn.pixelColor(20, 15), Colour(Face));
  }
}

TEST_F(WindowLayer, ScreenReadersHearOfPanelsAndBevelsAsPlainAreas) {
  // A frame would be a "frame" to a Linux screen reader, the word for a window.
  window::TPanel Panel(Window.Client(), {10, 10, 40, 30}, window::TEdge::Raised, window::TEdge::Lowered);
  window::TBevel Bevel(Window.Client(), {60, 10, 40, 30}, window::TEdge::Raised);
  // The casts give both addresses one type; the list could not be deduced from a TPanel* and a
  // TBevel*.
  for (QWidget* Control : {static_cast<QWidget*>(&Panel), static_cast<QWidget*>(&Bevel)}) {
    QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Control);
    ASSERT_NE(Accessible, nullptr);
    EXPECT_EQ(Accessible->role(), QAccessible::Client);
  }
}

TEST_F(WindowLayer, RadioGroupSelectsAndReportsUserClicksOnly) {
  window::TRadioGroup Group(Window.Client(), {10, 10, 100, 105}, "Caption", {"a", "b", "c", "d"});
  Group.show();
  int Clicks = 0;
  Group.OnClick = [&] { ++Clicks; };
  // An index out of range ends at the nearest button: with four items, 4 and 99 give 3, and -1
  // gives 0.
  for (auto [Set, Shown] : {std::pair{1, 1}, {3, 3}, {4, 3}, {99, 3}, {-1, 0}, {0, 0}}) {
    Group.SetItemIndex(Set);
    EXPECT_EQ(Group.ItemIndex(), Shown) << "set " << Set;
  }
  // Six settings by the program must not have called OnClick.
  EXPECT_EQ(Clicks, 0);
  // Top to bottom, inside the frame.
  for (int I = 1; I < 4; ++I) EXPECT_GT(Group.Buttons()[I]->y(), Group.Buttons()[I - 1]->y());
  EXPECT_LE(Group.Buttons()[3]->geometry().bottom(), Group.height());

  QTest::mouseClick(Group.Buttons()[2], Qt::LeftButton);
  EXPECT_EQ(Group.ItemIndex(), 2);
  EXPECT_EQ(Clicks, 1);
  // An arrow key moves the choice to the next button, which counts as a click by the user.
  QTest::keyClick(Group.Buttons()[2], Qt::Key_Down);
  EXPECT_EQ(Group.ItemIndex(), 3);
  EXPECT_EQ(Clicks, 2);
}

TEST_F(WindowLayer, ComboBoxIndexIsMinusOneWhenNothingIsSelected) {
  window::TComboBox Combo(Window.Client(), {10, 10, 120, 23}, {"a", "b", "c"}, 15);
  Combo.show();
  int Changes = 0;
  Combo.OnChange = [&] { ++Changes; };
  EXPECT_EQ(Combo.ItemIndex(), -1);
  EXPECT_FALSE(Combo.isEditable());
  // Unlike the radio group, an index out of range selects nothing: with three items, both 3 and 7
  // give -1, not the last item.
  for (auto [Set, Shown] : {std::pair{2, 2}, {3, -1}, {0, 0}, {-1, -1}, {7, -1}}) {
    Combo.SetItemIndex(Set);
    EXPECT_EQ(Combo.ItemIndex(), Shown) << "set " << Set;
  }
  EXPECT_EQ(Changes, 0);
  // Setting 0 is again no change by the user; it gives the Down key a place to move on from, and
  // only that key is counted.
  Combo.SetItemIndex(0);
  Combo.setFocus();
  QTest::keyClick(&Combo, Qt::Key_Down);
  EXPECT_EQ(Combo.ItemIndex(), 1);
  EXPECT_EQ(Changes, 1);
}

TEST_F(WindowLayer, NumericFieldShowsAnyTextInFullAndReportsEveryChange) {
  window::TNumericField Field(Window.Client(), {10, 10, 25, 22});
  int Changes = 0;
  Field.OnChange = [&] { ++Changes; };
  // The field is only 25 pixels wide, far too narrow for these eleven characters, but Text() must
  // still give them all.
  Field.SetText("-2147483648");
  EXPECT_EQ(Field.Text(), "-2147483648");
  Field.setEnabled(false);
  Field.SetText("254");
  EXPECT_EQ(Field.Text(), "254");
  // A text set by the program counts as a change here, unlike in the combo box and the radio
  // group, and it does so in a disabled field too.
  EXPECT_EQ(Changes, 2);
}

namespace {

// A field with the treasury's rule, focused, counting the beeps it makes.
class TypingRule : public WindowLayer {
 protected:
  // The base has to come first: the field can take the focus only in a window that is already
  // active.
  void SetUp() override {
    WindowLayer::SetUp();
    window::BeepSound = [this] { ++Beeps; };
    // The client area is the field's parent and deletes it, so the fixture keeps only a plain
    // pointer.
    Field = new window::TNumericField(Window.Client(), {10, 10, 65, 22});
    // Takes the characters that may be typed and the greatest length that an insertion may leave.
    Field->SetTypingRule("0123456789 +-", 8);
    Field->show();
    Field->setFocus();
  }
  // BeepSound outlives the test and its handler holds this fixture's address, so it is cleared
  // before the fixture goes.
  void TearDown() override { window::BeepSound = nullptr; }

  window::TNumericField* Field = nullptr;
  int Beeps = 0;
};

}  // namespace

TEST_F(TypingRule, TakesDigitsSpacesAndSignsUpToEightAndBeepsAtTheRest) {
  // The rule looks at characters and length, not at whether the text is a number. In "1a2.3,4" the
  // three refused characters beep once each and the digits around them stay. In "--------9X" the
  // dashes fill all eight places, so the 9 beeps for length and the X for being no allowed
  // character.
  const struct {
    const char* Typed;
    const char* Shown;
    int Beeps;
  } Cases[] = {
      {"12 +-34", "12 +-34", 0},
      {"1a2.3,4", "1234", 3},
      {"123456789", "12345678", 1},
      {"--------9X", "--------", 2},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Typed);
    Field->SetText({});
    // Reset after the field is emptied, so that only the typing is counted.
    Beeps = 0;
    QTest::keyClicks(Field, Case.Typed);
    EXPECT_EQ(Field->Text(), Case.Shown);
    EXPECT_EQ(Beeps, Case.Beeps);
  }
}

TEST_F(TypingRule, ALongerTextShownByTheProgramCanOnlyBeShortened) {
  // Eleven characters, over the limit of eight: the rule does not hold for a text set by the
  // program.
  Field->SetText("-2147483648");
  EXPECT_EQ(Field->Text(), "-2147483648");
  EXPECT_EQ(Beeps, 0);
  QTest::keyClick(Field, Qt::Key_End);
  QTest::keyClick(Field, Qt::Key_5);
  EXPECT_EQ(Field->Text(), "-2147483648");
  EXPECT_EQ(Beeps, 1);
  QTest::keyClick(Field, Qt::Key_Backspace);
  EXPECT_EQ(Field->Text(), "-214748364");
  // Ten characters are left after the Backspace, still over eight, so this key is refused as well.
  QTest::keyClick(Field, Qt::Key_1);
  EXPECT_EQ(Field->Text(), "-214748364");
  EXPECT_EQ(Beeps, 2);
  QTest::keyClick(Field, Qt::Key_A, Qt::ControlModifier);
  // With everything selected the 7 replaces the text, and the one character left is within the
  // limit.
  QTest::keyClick(Field, Qt::Key_7);
  EXPECT_EQ(Field->Text(), "7");
  EXPECT_EQ(Beeps, 2);
}

// An edit has to be judged by whether it inserts, not by comparing the texts before and after.
// Typing a zero over two zeros of 1000000000 would leave the same nine characters as deleting one
// zero, yet the first must be refused and the second allowed.
TEST_F(TypingRule, AnEditThatInsertsLeavesAtMostEightEvenInALongerText) {
  const auto Select = [this](int From, int Count) {
    // Home also drops any selection, so From counts from the start of the text, and the shifted
    // steps after it select Count characters.
    QTest::keyClick(Field, Qt::Key_Home);
    for (int I = 0; I < From; ++I) QTest::keyClick(Field, Qt::Key_Right);
    for (int I = 0; I < Count; ++I) QTest::keyClick(Field, Qt::Key_Right, Qt::ShiftModifier);
  };
  const auto Paste = [this](const QString& Text) {
    QApplication::clipboard()->setText(Text);
    QTest::keyClick(Field, Qt::Key_V, Qt::ControlModifier);
  };
  const auto Undo = [this] { QTest::keyClick(Field, Qt::Key_Z, Qt::ControlModifier); };
  // The field's context menu, its item whose caption begins with Caption chosen with the keyboard.
  const auto FromTheMenu = [this](const QString& Caption) {
    // Queued before the event below is sent, so that it runs while the menu is open. The cases
    // read the field as soon as sendEvent returns, so the item must have been chosen by then.
    QTimer::singleShot(0, [Caption] {
      auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(Menu, nullptr);
      for (QAction* Item : Menu->actions())
        if (Item->text().startsWith(Caption)) Menu->setActiveAction(Item);
      // Return runs whichever item is active, so the match is confirmed first.
      ASSERT_TRUE(Menu->activeAction() && Menu->activeAction()->text().startsWith(Caption)) << Caption.toStdString();
      QTest::keyClick(Menu, Qt::Key_Return);
    });
    QContextMenuEvent Event(QContextMenuEvent::Keyboard, Field->rect().center(), Field->mapToGlobal(Field->rect().center()));
    QApplication::sendEvent(Field, &Event);
  };
  // The length left is the old one less the selection plus what is inserted. Typing one digit over
  // four of eleven leaves 8 and is taken; pasting two over three leaves 10, so the text stays and
  // the field beeps once. Edits that only remove are taken at any length, and undo may bring back
  // all eleven characters.
  const struct {
    const char* Edit;
    const char* Loaded;
    std::function<void()> Do;
    const char* Shown;
    int Beeps;
  } Cases[] = {
      {"type a zero over two zeros", "1000000000", [&] { Select(1, 2); QTest::keyClicks(Field, "0"); },
       "1000000000", 1},
      {"type a one over \"21\"", "-2147483648", [&] { Select(1, 2); QTest::keyClicks(Field, "1"); },
       "-2147483648", 1},
      {"paste a digit over two alike", "1000000000", [&] { Select(3, 2); Paste("0"); }, "1000000000", 1},
      {"delete, then undo", "-2147483648",
       [&] { Select(1, 3); QTest::keyClick(Field, Qt::Key_Delete); Undo(); }, "-2147483648", 0},
      {"delete, undo and redo", "-2147483648",
       [&] {
         // Selects "214", so the deletion leaves "-7483648"; undo restores the eleven characters
         // and redo takes the three out again.
         Select(1, 3);
         QTest::keyClick(Field, Qt::Key_Delete);
         Undo();
         QTest::keyClick(Field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
       },
       "-7483648", 0},
      {"delete from the menu, then undo from the menu", "-2147483648",
       [&] {
         // Position 4 holds the 7 of "-2147483648".
         Select(4, 1);
         FromTheMenu("Delete");
         EXPECT_EQ(Field->Text(), "-214483648");
         // The caption includes its access key mark, and Qt may add a tab and the shortcut after
         // it, which is why only the beginning is compared.
         FromTheMenu("&Undo");
       },
       "-2147483648", 0},
      {"delete a word backwards", "-2147483648",
       [&] { QTest::keyClick(Field, Qt::Key_End); QTest::keyClick(Field, Qt::Key_Backspace, Qt::ControlModifier); },
       "-", 0},
      {"paste ten digits over it all", "-2147483648", [&] { Select(0, 11); Paste("9999999999"); }, "-2147483648", 1},
      {"paste two digits over three", "-2147483648", [&] { Select(0, 3); Paste("99"); }, "-2147483648", 1},
      {"type a digit over two", "-2147483648", [&] { Select(0, 2); QTest::keyClicks(Field, "5"); }, "-2147483648", 1},
      {"type a digit over four, leaving eight", "-2147483648", [&] { Select(0, 4); QTest::keyClicks(Field, "5"); }, "57483648", 0},
      {"paste eight digits over it all", "-2147483648", [&] { Select(0, 11); Paste("12345678"); }, "12345678", 0},
      {"delete three", "-2147483648", [&] { Select(1, 3); QTest::keyClick(Field, Qt::Key_Delete); }, "-7483648", 0},
      {"delete one from the middle", "-2147483648", [&] { Select(5, 1); QTest::keyClick(Field, Qt::Key_Delete); }, "-214783648", 0},
      {"cut two", "-2147483648", [&] { Select(9, 2); QTest::keyClick(Field, Qt::Key_X, Qt::ControlModifier); }, "-21474836", 0},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Edit);
    Field->SetText(Case.Loaded);
    // Reset after loading, so that only the edit's own beeps count.
    Beeps = 0;
    Case.Do();
    EXPECT_EQ(Field->Text(), QString(Case.Shown));
    EXPECT_EQ(Beeps, Case.Beeps);
    // Whatever it left, nothing more can be typed into a text over eight.
    QTest::keyClick(Field, Qt::Key_End);
    QTest::keyClick(Field, Qt::Key_1);
    const QString After = Field->Text();
    // A text that was still over eight must be unchanged, while a shorter one may have taken the
    // 1. So "-" may become "-1", but the ten characters of "-214783648" must stay.
    EXPECT_TRUE(After.size() <= 8 || After == Case.Shown) << After.toStdString();
  }
}

TEST_F(TypingRule, PastedTextFollowsTheSameRule) {
  // A paste is taken whole or not at all: "12ab" leaves the field empty with one beep, where
  // typing it would keep the 12 and beep twice.
  const struct {
    const char* Pasted;
    const char* Shown;
    int Beeps;
  } Cases[] = {
      {"-250", "-250", 0},
      {"12ab", "", 1},
      {"123456789", "", 1},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Pasted);
    Field->SetText({});
    Beeps = 0;
    QApplication::clipboard()->setText(Case.Pasted);
    QTest::keyClick(Field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Field->Text(), Case.Shown);
    EXPECT_EQ(Beeps, Case.Beeps);
  }
}

namespace {

class SpinButton : public WindowLayer {
 protected:
  void SetUp() override {
    WindowLayer::SetUp();
    // Owned by the client area, like the field in TypingRule.
    Arrows = new window::TSpinButton(Window.Client(), {10, 10, 20, 29});
    Arrows->show();
    Arrows->OnUpClick = [this] { ++Ups; };
    Arrows->OnDownClick = [this] { ++Downs; };
  }
  window::TSpinButton* Arrows = nullptr;
  int Ups = 0;
  int Downs = 0;
};

}  // namespace

TEST_F(SpinButton, ClicksOnReleaseAndNeverTakesTheFocus) {
  QTest::mouseClick(Arrows->UpArrow(), Qt::LeftButton);
  QTest::mouseClick(Arrows->DownArrow(), Qt::LeftButton);
  QTest::mouseClick(Arrows->DownArrow(), Qt::LeftButton);
  EXPECT_EQ(Ups, 1);
  EXPECT_EQ(Downs, 2);
  EXPECT_FALSE(Arrows->UpArrow()->hasFocus());
  // Without a focus policy a click on an arrow leaves the keyboard with the control that had it.
  EXPECT_EQ(Arrows->UpArrow()->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(Arrows->DownArrow()->focusPolicy(), Qt::NoFocus);
  // The upper arrow lies above the lower one.
  EXPECT_LT(Arrows->UpArrow()->geometry().bottom(), Arrows->DownArrow()->geometry().top());
}

TEST_F(SpinButton, HeldDownItRepeatsAfter400msThenEvery100ms) {
  QToolButton* Up = Arrows->UpArrow();
  testsupport::TClickTimes Clicks;
  // Replaces the fixture's handler, so it has to count Ups itself besides noting the time.
  Arrows->OnUpClick = [&] {
    ++Ups;
    Clicks.Clicked();
  };
  // Noted just before the press, so that the first delay is measured from its start.
  Clicks.Pressed();
  QTest::mousePress(Up, Qt::LeftButton);
  QTest::qWait(250);
  EXPECT_EQ(Ups, 0) << "no click before the delay";
  QTest::qWait(1050);  // 1300 ms held: ticks at about 400, 500, ... 1300 ms
  // About ten ticks are due by now, but a busy machine may deliver fewer. The count is therefore
  // taken as it comes, and the recorded times are checked instead.
  const int WhileHeld = Ups;
  testsupport::ExpectRepeatTiming(Clicks, 400, 100);
  QTest::mouseRelease(Up, Qt::LeftButton);
  EXPECT_EQ(Ups, WhileHeld + 1) << "once more on release";
  // Three repeat intervals, enough to show a timer that went on running.
  QTest::qWait(300);
  EXPECT_EQ(Ups, WhileHeld + 1) << "nothing after release";
}

TEST_F(SpinButton, ReleasedAwayFromTheArrowItDoesNotClick) {
  QToolButton* Down = Arrows->DownArrow();
  QTest::mousePress(Down, Qt::LeftButton);
  // A pressed button goes on receiving the mouse wherever the pointer moves, so the release is
  // sent to the arrow itself with a point far outside its 20 x 29 control.
  QMouseEvent Away(QEvent::MouseButtonRelease, QPointF(200, 200), Down->mapToGlobal(QPointF(200, 200)),
                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(Down, &Away);
  EXPECT_EQ(Downs, 0);
}

TEST_F(WindowLayer, OpenDialogAcceptsANewNameAndCancelChangesNothing) {
  testsupport::TTempDir Dir;
  window::TOpenDialog Dialog(&Window, "Saved Games (*.GAM)");
  const QString Wanted = QString::fromStdString(Dir.File("NEW.GAM"));

  QStringList FiltersShown, TypesListed;
  // Set up before Execute(), which returns only when the dialog has closed; the lambda runs while
  // it is open and copies out what is checked afterwards.
  AnswerNextModal([&](QWidget* Modal) {
    auto* Files = qobject_cast<QFileDialog*>(Modal);
    ASSERT_NE(Files, nullptr);
    FiltersShown = Files->nameFilters();
    auto* Types = Files->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(Types, nullptr);
    for (int Type = 0; Type < Types->count(); ++Type) TypesListed.append(Types->itemText(Type));
    auto* Name = Files->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(Name, nullptr);
    // The test has written no file of this name, and the dialog must accept it all the same.
    Name->setText(Wanted);
    QTest::keyClick(Name, Qt::Key_Return);
  });
  ASSERT_TRUE(Dialog.Execute());
  EXPECT_EQ(Dialog.FileName(), Wanted);
  EXPECT_EQ(FiltersShown, QStringList{"Saved Games (*.GAM)"});
  // The type by its name alone: the pattern is the dialog's business.
  EXPECT_EQ(TypesListed, QStringList{"Saved Games"});

  AnswerNextModal([](QWidget* Modal) { QTest::keyClick(Modal, Qt::Key_Escape); });
  EXPECT_FALSE(Dialog.Execute());
  // After Esc the name from the first run is still there.
  EXPECT_EQ(Dialog.FileName(), Wanted);
}

TEST_F(WindowLayer, OpenDialogCanNeitherDeleteNorRenameNorMakeFolders) {
  namespace fs = std::filesystem;
  testsupport::TTempDir Dir;
  const std::string Game = Dir.File("GAME.GAM");
  testsupport::TGameImage(100).WriteTo(Game);
  fs::create_directory(Dir.File("SAVES"));
  window::TOpenDialog Dialog(&Window, "Saved Games (*.GAM)");

  // Whatever the dialog asks (such as "Are you sure you want to delete"), the answer is yes.
  QTimer SayYes;
  QObject::connect(&SayYes, &QTimer::timeout, [] {
    if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      if (QAbstractButton* Yes = Box->button(QMessageBox::Yes)) Yes->click();
  });
  // Looks every 10 ms, because a question would open on top of the file dialog and hold up the
  // test until answered. Saying yes makes sure that a deletion the dialog offers is really carried
  // out and noticed.
  SayYes.start(10);

  AnswerNextModal([&](QWidget* Modal) {
    auto* Files = qobject_cast<QFileDialog*>(Modal);
    ASSERT_NE(Files, nullptr);
    auto* Name = Files->findChild<QLineEdit*>("fileNameEdit");
    auto* List = Files->findChild<QListView*>("listView");
    ASSERT_TRUE(Name && List);
    Name->setText(QString::fromStdString(Dir.Path()));
    QTest::keyClick(Name, Qt::Key_Return);
    auto* Model = qobject_cast<QFileSystemModel*>(List->model());
    ASSERT_NE(Model, nullptr);
    for (const std::string& Path : {Game, Dir.File("SAVES")}) {
      const QModelIndex Item = Model->index(QString::fromStdString(Path));
      // The model reads the folder in the background, so the entry has no place in the list at
      // first.
      ASSERT_TRUE(QTest::qWaitFor([&] { return Item.isValid() && List->visualRect(Item).isValid(); }));
      List->setFocus();
      List->setCurrentIndex(Item);
      QTest::keyClick(List, Qt::Key_Delete);
      // Several rounds of the timer above, time enough for a question to open and be answered.
      QTest::qWait(50);
      EXPECT_TRUE(fs::exists(Path)) << Path << " was deleted";
    }
    // These are Qt's internal object names; should one change, the ASSERT below fails instead of
    // letting the check pass unseen.
    for (const char* Action : {"qt_rename_action", "qt_delete_action"}) {
      auto* Found = Files->findChild<QAction*>(Action);
      ASSERT_NE(Found, nullptr) << Action;
      EXPECT_FALSE(Found->isEnabled()) << Action;
    }
    auto* NewFolder = Files->findChild<QToolButton*>("newFolderButton");
    ASSERT_NE(NewFolder, nullptr);
    EXPECT_FALSE(NewFolder->isEnabled());
    QTest::keyClick(Modal, Qt::Key_Escape);
  });
  EXPECT_FALSE(Dialog.Execute());
  // Exactly the game and the SAVES folder: nothing was removed and no folder was added.
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir.Path()), fs::directory_iterator()), 2);
}

TEST_F(WindowLayer, OpenDialogOpensWithEveryColumnWhole) {
  testsupport::TTempDir Dir;
  testsupport::TGameImage(115000).WriteTo(Dir.File("LOOK.GAM"));
  // Changed at one of the widest times to write: a 12-hour clock's 10 PM has
  // two digits for the hour and PM.
  const qint64 LateInTheYear = QDateTime(QDate(2026, 12, 28), QTime(22, 58, 58)).toSecsSinceEpoch();
  // The file clock may count from another epoch than Unix time, so the seconds are converted with
  // from_sys rather than used directly.
  std::filesystem::last_write_time(testsupport::FileSystemPath(Dir.File("LOOK.GAM")),
                                   std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(LateInTheYear))));
  std::filesystem::create_directory(testsupport::FileSystemPath(Dir.File("SAVES")));
  window::TOpenDialog Dialog(&Window, "Saved Games (*.GAM)");
  AnswerNextModal([&](QWidget* Modal) {
    auto* List = Modal->findChild<QTreeView*>("treeView");
    auto* Name = Modal->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(List && Name);
    Name->setText(QString::fromStdString(Dir.Path()));
    QTest::keyClick(Name, Qt::Key_Return);
    auto* Model = qobject_cast<QFileSystemModel*>(List->model());
    ASSERT_NE(Model, nullptr);
    const QModelIndex Folder = Model->index(QString::fromStdString(Dir.Path()));
    // The rows and their types arrive in the background; measuring earlier would compare empty
    // cells.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Model->rowCount(Folder) == 2 && !Model->type(Model->index(0, 0, Folder)).isEmpty(); }));
    const QFontMetrics Metrics(List->font());
    // The room an item view leaves on both sides of a cell's text: the style's margin plus one
    // pixel, twice.
    const int Margins = 2 * (List->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, List) + 1);
    for (int Row = 0; Row < 2; ++Row) {
      // Column 0, the file's name, is left out, since a name can be of any length; size, type and
      // date follow it.
      for (int Column = 1; Column <= 3; ++Column) {
        const QModelIndex Item = Model->index(Row, Column, Folder);
        const QString Text = Item.data().toString();
        SCOPED_TRACE(Text.toStdString());
        const QRect Cell = List->visualRect(Item);
        EXPECT_GE(Cell.width(), Metrics.horizontalAdvance(Text) + Margins);
        // Wide enough is not enough: the columns must also fit into the visible part of the list
        // without scrolling.
        EXPECT_LE(Cell.right(), List->viewport()->width()) << "the column is out of sight";
        EXPECT_EQ(List->header()->sectionSize(Column), Cell.width());
      }
    }
    QTest::keyClick(Modal, Qt::Key_Escape);
  });
  EXPECT_FALSE(Dialog.Execute());
}

TEST_F(WindowLayer, MessageDialogHasOneDefaultButtonThatAnswersEsc) {
  TMessageBoxSeen Seen;
  testsupport::RecordNextMessageBoxAndPressEscape(Seen);
  window::ShowMessageDialog(&Window, "Error", "No <b>markup</b>", QMessageBox::Critical, "&OK");
  ASSERT_TRUE(Seen.Seen);
  EXPECT_EQ(Seen.Caption, "Error");
  EXPECT_EQ(Seen.Text, "No <b>markup</b>");
  EXPECT_EQ(Seen.Format, Qt::PlainText);
  EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
  EXPECT_EQ(Seen.Buttons, QStringList{"&OK"});
  // The only button is also the default one, so Enter as well as Esc closes the box.
  EXPECT_EQ(Seen.DefaultButton, "&OK");
}

TEST(MainWindowSize, GrowsOnlyWhenItsFrameWouldHideAControl) {
  // A window laid out for a thinner frame than this desktop's: its lowest or
  // rightmost control would be cut off at the outer size it asks for.
  const struct {
    // Measured against the outer size of 300 x 200: a control ending at 150 + 20 = 170 fits, while
    // 190 + 20 = 210 is too low and 280 + 50 = 330 too far right.
    QRect Control;
    bool Grows;
  } Cases[] = {
      {{8, 8, 50, 20}, false},
      {{8, 150, 50, 20}, false},
      {{8, 190, 50, 20}, true},
      {{280, 8, 50, 20}, true},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Control.x() << "," << Case.Control.y());
    window::TMainWindow Window{QSize(300, 200)};
    auto* Control = new QWidget(Window.Client());
    Control->setGeometry(Case.Control);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    EXPECT_EQ(Window.minimumSize(), Window.maximumSize());
    const QRect Inside = Window.rect();
    // bottomRight() is the last pixel inside the control, 209 for a top of 190 and a height of 20;
    // the margin is added on both axes.
    const QPoint Corner = Control->geometry().bottomRight() + QPoint(window::TMainWindow::ControlMargin,
                                                                      window::TMainWindow::ControlMargin);
    EXPECT_TRUE(Inside.contains(Corner));
    if (Case.Grows) {
      // Each growing case is too large in one direction only, so it is enough that one edge meets
      // the corner exactly.
      EXPECT_TRUE(Inside.right() == Corner.x() || Inside.bottom() == Corner.y()) << "grew more than needed";
    } else {
      EXPECT_EQ(Window.frameGeometry().size(), QSize(300, 200));
    }
  }
}
