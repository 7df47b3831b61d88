// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowsOpenDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <windows.h>
#include <shobjidl.h>

namespace window {

namespace {

// Holds one reference to a COM object and gives it back at the end.
template <typename TInterface>
class TComReference {
 public:
  TComReference() = default;
  ~TComReference() {
    if (Object) Object->Release();
  }
  TComReference(const TComReference&) = delete;
  TComReference& operator=(const TComReference&) = delete;
  TInterface* operator->() const { return Object; }
  TInterface** Receive() { return &Object; }
  void** ReceiveAny() { return reinterpret_cast<void**>(&Object); }
  explicit operator bool() const { return Object != nullptr; }
  TInterface* Get() const { return Object; }

 private:
  TInterface* Object = nullptr;
};

// COM for this thread while the dialog runs (Qt has usually started it).
class TComForThisThread {
 public:
  TComForThisThread() : Started(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
  ~TComForThisThread() {
    if (Started) CoUninitialize();
  }
  TComForThisThread(const TComForThisThread&) = delete;
  TComForThisThread& operator=(const TComForThisThread&) = delete;

 private:
  bool Started;
};

std::wstring Wide(const QString& Text) { return Text.toStdWString(); }

// "Saved Games (*.GAM)" as the system's name and pattern: "Saved Games",
// which the dialog's list of types shows as it stands, and "*.GAM".
std::pair<std::wstring, std::wstring> NameAndPatterns(const QString& Filter) {
  const qsizetype Open = Filter.lastIndexOf(u'(');
  const qsizetype Close = Filter.lastIndexOf(u')');
  if (Open < 0 || Close < Open) return {Wide(Filter), Wide(Filter)};
  const QString Name = Filter.left(Open).trimmed();
  const QString Patterns = Filter.mid(Open + 1, Close - Open - 1).simplified().replace(u' ', u';');
  return {Wide(Name), Wide(Patterns)};
}

}  // namespace

std::optional<QString> AskWithTheSystemsDialog(QWidget* Parent, const QString& Filter, QString& Folder) {
  const TComForThisThread Com;
  TComReference<IFileOpenDialog> Dialog;
  if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog,
                              Dialog.ReceiveAny())))
    return std::nullopt;

  FILEOPENDIALOGOPTIONS Options = 0;
  Dialog->GetOptions(&Options);
  // A name that does not exist is taken (the editor then says it cannot
  // open it); only files of the file system; and the choice is kept out of
  // the recent documents, which these programs do not add to.
  Options &= ~static_cast<FILEOPENDIALOGOPTIONS>(FOS_FILEMUSTEXIST);
  Options |= FOS_FORCEFILESYSTEM | FOS_DONTADDTORECENT | FOS_NOCHANGEDIR;
  Dialog->SetOptions(Options);

  const auto [Name, Patterns] = NameAndPatterns(Filter);
  const COMDLG_FILTERSPEC Types[] = {{Name.c_str(), Patterns.c_str()}};
  Dialog->SetFileTypes(1, Types);
  Dialog->SetFileTypeIndex(1);

  // As Qt's dialog and the programs of old do: first in the current folder,
  // then where the user browsed to last (not where the system last was).
  TComReference<IShellItem> Start;
  const QString StartIn = QDir::toNativeSeparators(Folder.isEmpty() ? QDir::currentPath() : Folder);
  if (SUCCEEDED(SHCreateItemFromParsingName(Wide(StartIn).c_str(), nullptr, IID_IShellItem, Start.ReceiveAny())))
    Dialog->SetFolder(Start.Get());

  const HWND Owner = Parent ? reinterpret_cast<HWND>(Parent->window()->winId()) : nullptr;
  if (FAILED(Dialog->Show(Owner))) return std::nullopt;  // cancelled, or no dialog could be shown

  TComReference<IShellItem> Chosen;
  if (FAILED(Dialog->GetResult(Chosen.Receive()))) return std::nullopt;
  PWSTR Path = nullptr;
  if (FAILED(Chosen->GetDisplayName(SIGDN_FILESYSPATH, &Path))) return std::nullopt;
  const QString Result = QString::fromWCharArray(Path);
  CoTaskMemFree(Path);
  Folder = QFileInfo(Result).absolutePath();
  return Result;
}

}  // namespace window
