// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One editor's real window as the tests shared by both editors drive it: the
// facts they check it against, and the few things they do to it. Each
// editor's test program defines MakeEditorUnderTest for its own window.

#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FileStatus.h"
#include "GameFiles.h"
#include "Static.h"

class QWidget;

namespace editortests {

// Something a user can do with the mouse or the keyboard, with what the
// window must show afterwards.
struct TGesture {
  const char* Name;
  std::function<void()> Do;
  std::function<void()> Check;
};

// What the shared tests know of an editor and of its window, once it is made.
struct TEditorFacts {
  QWidget* Window = nullptr;

  // The bytes of a saved game for this editor, as the tests make it to open.
  testsupport::TBytes Game;
  // Where in a saved game this editor's one written field of many bytes lies.
  std::uint32_t MainFieldOffset = 0;
  // How many fields a load reads, an edited save reads again before it
  // writes (what the window shows must still be there), and it writes, one
  // transfer each.
  int FieldsRead = 0;
  int FieldsChecked = 0;
  int FieldsWritten = 0;
  // Whether the window keeps its file after a save, so that the next save
  // goes into the same file without a new Open.
  bool KeepsTheFileAfterASave = false;
  // Whether a save is refused once another program wrote another race into
  // the file since it was opened (the window shows the race read from it),
  // rather than written into that same file.
  bool RefusesAChangedRace = false;

  // The status line; its text after a save, and its other texts that are
  // not a failure or a path.
  window::TLabel* StatusLabel = nullptr;
  QString SavedStatus;
  std::vector<QString> OtherStatusTexts;
  // Where things may be dropped on the window, and where they are refused.
  std::vector<QWidget*> DropTargets;

  // A few controls with their bounds, the outer size and one label's pixel
  // size, for the window drawn at a higher density.
  std::vector<std::pair<QWidget*, QRect>> SomeBounds;
  QSize OuterSize;
  std::pair<QWidget*, int> SomeFontPixelSize{};

  // The window's own colours: what must stay light with black text on any
  // desktop, and the labels drawn in a colour of their own.
  QList<QWidget*> LightFaces;
  QList<std::pair<QWidget*, QColor>> OwnTextColours;

  // What a user can do to the window before it was ever active.
  std::vector<TGesture> Gestures;
};

class TEditorUnderTest {
 public:
  virtual ~TEditorUnderTest() = default;

  // Set by the editor's adapter once it made the window.
  TEditorFacts Facts;

  // Opens Path through the real Open dialog.
  virtual void Open(const std::string& Path) = 0;
  // Changes what the window holds so that a save writes every field it can.
  virtual void Edit() = 0;
  // Saves, when no message box should open.
  virtual void Save() = 0;
  // Shows a failed load or save on the status line as the window does.
  virtual void ShowLoadFailure(const savedgame::TFileStatus& Status) = 0;
  virtual void ShowSaveFailure(const savedgame::TFileStatus& Status) = 0;

  // The file the window holds.
  virtual QString FileName() const = 0;
  // What the window shows of the game, once opened from Path.
  virtual void ExpectShowsTheGame(const std::string& Path) const = 0;
  // What it shows after a load failed: no game, and nothing to save into.
  virtual void ExpectShowsNoGame() const = 0;
  // Whether the window still holds the edit and its file, for another try.
  virtual bool StillHoldsTheEdit() const = 0;
  // What Before holds once the edit is saved into it.
  virtual testsupport::TBytes Saved(const testsupport::TBytes& Before) const = 0;

  // The game at Path, replacing what was there.
  void MakeGameAt(const std::string& Path) const {
    testsupport::TGameImage(Facts.Game.size()).Set(0, Facts.Game).WriteTo(Path);
  }
  // The game at Path, opened and edited: ready to save.
  void OpenAnEditedGame(const std::string& Path) {
    MakeGameAt(Path);
    Open(Path);
    Edit();
  }
  QString Status() const { return Facts.StatusLabel->Text(); }
  void ShowOtherStatusText(const QString& Text) { Facts.StatusLabel->SetText(Text); }
};

// How the new window is shown: active once the desktop has activated it, or
// as a desktop that prevents focus stealing shows it, not yet active.
enum class TShown { Active, NotYetActive };

std::unique_ptr<TEditorUnderTest> MakeEditorUnderTest(TShown Shown = TShown::Active);

}  // namespace editortests
