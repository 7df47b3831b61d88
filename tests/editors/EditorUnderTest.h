#pragma once
// One editor's real window as the tests shared by both editors drive it.
// Each editor's test program defines MakeEditorUnderTest for its own window.

#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "GameFiles.h"

namespace editortests {

class TEditorUnderTest {
 public:
  virtual ~TEditorUnderTest() = default;

  // A saved game for this editor at Path, replacing what was there.
  virtual void MakeGameAt(const std::string& Path) const = 0;
  // Where in a saved game this editor's one written field of many bytes lies.
  virtual std::uint32_t MainFieldOffset() const = 0;
  // Whether the window keeps its file after a save, so that the next save
  // goes into the same file without a new Open.
  virtual bool KeepsTheFileAfterASave() const = 0;

  // Opens Path through the real Open dialog.
  virtual void Open(const std::string& Path) = 0;
  // Changes what the window holds so that a save writes every field it can.
  virtual void Edit() = 0;
  // Saves, when no message box should open.
  virtual void Save() = 0;

  virtual QString Status() const = 0;
  virtual QString SavedStatus() const = 0;
  // What Before holds once the edit is saved into it.
  virtual testsupport::TBytes Saved(const testsupport::TBytes& Before) const = 0;
  // Whether the window still holds the edit and its file, for another try.
  virtual bool StillHoldsTheEdit() const = 0;
};

std::unique_ptr<TEditorUnderTest> MakeEditorUnderTest();

}  // namespace editortests
