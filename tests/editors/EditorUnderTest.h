// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One editor's real window as the tests shared by both editors drive it.
// Each editor's test program defines MakeEditorUnderTest for its own window.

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

class QLabel;
class QWidget;

namespace editortests {

class TEditorUnderTest {
 public:
  virtual ~TEditorUnderTest() = default;

  virtual QWidget* Window() const = 0;

  // A saved game for this editor at Path, replacing what was there.
  virtual void MakeGameAt(const std::string& Path) const = 0;
  // Where in a saved game this editor's one written field of many bytes lies.
  virtual std::uint32_t MainFieldOffset() const = 0;
  // Whether the window keeps its file after a save, so that the next save
  // goes into the same file without a new Open.
  virtual bool KeepsTheFileAfterASave() const = 0;
  // Whether a save is refused once another program wrote another race into
  // the file since it was opened (the window shows the race read from it),
  // rather than written into that same file.
  virtual bool RefusesAChangedRace() const = 0;
  // How many fields a load reads, an edited save reads again before it
  // writes (what the window shows must still be there), and it writes, one
  // transfer each.
  virtual int FieldsRead() const = 0;
  virtual int FieldsChecked() const = 0;
  virtual int FieldsWritten() const = 0;

  // Opens Path through the real Open dialog.
  virtual void Open(const std::string& Path) = 0;
  // Changes what the window holds so that a save writes every field it can.
  virtual void Edit() = 0;
  // A game of MakeGameAt at Path, opened and edited: ready to save.
  void OpenAnEditedGame(const std::string& Path) {
    MakeGameAt(Path);
    Open(Path);
    Edit();
  }
  // Saves, when no message box should open.
  virtual void Save() = 0;

  virtual QString Status() const = 0;
  // Shows a failed load or save on the status line as the window does.
  virtual void ShowLoadFailure(const savedgame::TFileStatus& Status) = 0;
  virtual void ShowSaveFailure(const savedgame::TFileStatus& Status) = 0;
  // The status line's texts that are not a failure or a path, in its place.
  virtual std::vector<QString> OtherStatusTexts() const = 0;
  virtual void ShowOtherStatusText(const QString& Text) = 0;
  virtual const QLabel* StatusLabel() const = 0;
  virtual QString FileName() const = 0;
  // What the window shows of a game of MakeGameAt, once opened from Path.
  virtual void ExpectShowsTheGame(const std::string& Path) const = 0;
  // What it shows after a load failed: no game, and nothing to save into.
  virtual void ExpectShowsNoGame() const = 0;
  // Where things may be dropped on the window, and where they are refused.
  virtual std::vector<QWidget*> DropTargets() const = 0;

  // A few controls with their bounds, the outer size and one label's pixel
  // size, for the window drawn at a higher density.
  virtual std::vector<std::pair<QWidget*, QRect>> SomeBounds() const = 0;
  virtual QSize OuterSize() const = 0;
  virtual std::pair<QWidget*, int> SomeFontPixelSize() const = 0;
  virtual QString SavedStatus() const = 0;
  // What Before holds once the edit is saved into it.
  virtual testsupport::TBytes Saved(const testsupport::TBytes& Before) const = 0;
  // Whether the window still holds the edit and its file, for another try.
  virtual bool StillHoldsTheEdit() const = 0;

  // The window's own colours: what must stay light with black text on any
  // desktop, and the labels drawn in a colour of their own.
  virtual QList<QWidget*> LightFaces() const = 0;
  virtual QList<std::pair<QWidget*, QColor>> OwnTextColours() const = 0;

  // Things a user can do with the mouse or the keyboard, each with what the
  // window must show afterwards.
  struct TGesture {
    const char* Name;
    std::function<void()> Do;
    std::function<void()> Check;
  };
  virtual std::vector<TGesture> Gestures() = 0;
};

// How the new window is shown: active once the desktop has activated it, or
// as a desktop that prevents focus stealing shows it, not yet active.
enum class TShown { Active, NotYetActive };

std::unique_ptr<TEditorUnderTest> MakeEditorUnderTest(TShown Shown = TShown::Active);

}  // namespace editortests
