// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtOpenDialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

namespace window {

namespace {

// A file's type and icon from its name alone. Qt's own lookup reads a file
// whose name it does not know (a saved game, unless its type is installed)
// to guess from its first bytes: the dialog would open every saved game it
// lists, outside the editors' file code.
class TTypesByName : public QFileIconProvider {
 public:
  QIcon icon(const QFileInfo& Info) const override {
    if (!Info.isFile()) return QFileIconProvider::icon(Info);
    const QMimeType Type = TypeOf(Info);
    return QIcon::fromTheme(Type.iconName(), QIcon::fromTheme(Type.genericIconName(), icon(QFileIconProvider::File)));
  }
  using QFileIconProvider::icon;

  QString type(const QFileInfo& Info) const override {
    if (!Info.isFile()) return QFileIconProvider::type(Info);
    return Described(TypeOf(Info));
  }

  static QString Described(const QMimeType& Type) { return Type.comment().isEmpty() ? Type.name() : Type.comment(); }
  QMimeType TypeOf(const QFileInfo& Info) const { return Types.mimeTypeForFile(Info.fileName(), QMimeDatabase::MatchExtension); }

 private:
  QMimeDatabase Types;
};

// Qt's own dialog, its list's columns wide enough for today's sizes, dates
// and types (Qt sizes them for shorter texts and cuts the rest), and itself
// wide enough to show them whole as it opens.
class TQtOpenDialog : public QFileDialog {
 public:
  TQtOpenDialog(QWidget* Parent, const QString& Folder, const QString& Filter) : QFileDialog(Parent, QStringLiteral("Open"), Folder) {
    // Qt's own dialog on every desktop: it accepts a name that does not exist yet.
    setOption(QFileDialog::DontUseNativeDialog);
    // A dialog that only opens: no deleting, renaming or making folders in it.
    setOption(QFileDialog::ReadOnly);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::AnyFile);
    setNameFilter(Filter);
    // The list of types names them alone: "Saved Games", not "Saved Games (*.GAM)".
    setOption(QFileDialog::HideNameFilterDetails);
    setIconProvider(&Types);
    WidenTheColumns();
  }

 protected:
  void showEvent(QShowEvent* Event) override {
    QFileDialog::showEvent(Event);
    // Laid out, not yet on screen: as much wider as the list needs, about the same middle.
    if (List == nullptr || Widened) return;
    Widened = true;
    const int Short = ColumnsWidth + List->verticalScrollBar()->sizeHint().width() - List->viewport()->width();
    if (Short > 0) setGeometry(geometry().adjusted(-Short / 2, 0, Short - Short / 2, 0));
  }

 private:
  void WidenTheColumns() {
    List = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (List == nullptr) return;
    const QFontMetrics Metrics(List->font());
    // The item's text stands a focus frame's margin and a pixel in from each side.
    const int Margins = 2 * (List->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, List) + 1);
    const auto Widest = [&](const QStringList& Texts) {
      int Width = 0;
      for (const QString& Text : Texts) Width = std::max(Width, Metrics.horizontalAdvance(Text));
      return Width + Margins;
    };
    const QLocale Locale = QLocale::system();
    QStringList Sizes{Locale.formattedDataSize(1023)};
    for (const qint64 Unit : {qint64(1) << 10, qint64(1) << 20, qint64(1) << 30, qint64(1) << 40})
      Sizes << Locale.formattedDataSize(Unit * 1000 - 1) << Locale.formattedDataSize(Unit * 1024 - Unit / 100);
    // Every month and every hour: names of months differ in width, and a
    // 12-hour clock writes 10, 11 and 12 with two digits, and AM and PM.
    QStringList Dates;
    for (int Month = 1; Month <= 12; ++Month)
      for (int Hour = 0; Hour < 24; ++Hour)
        Dates << Locale.toString(QDateTime(QDate(2000, Month, 28), QTime(Hour, 58, 58)), QLocale::ShortFormat);
    const QStringList Kinds{Types.type(QFileInfo(QDir::homePath())), Types.type(QFileInfo(QDir::rootPath())),
                            TTypesByName::Described(Types.TypeOf(QFileInfo(QStringLiteral("GAME.GAM"))))};

    QHeaderView* Header = List->header();
    ColumnsWidth = Header->sectionSize(0);
    const struct {
      int Column;
      int Width;
    } Columns[] = {{1, Widest(Sizes)}, {2, Widest(Kinds)}, {3, Widest(Dates)}};
    for (const auto& [Column, Width] : Columns) {
      const int Needed = std::max({Width, Header->sectionSizeHint(Column), Header->sectionSize(Column)});
      Header->resizeSection(Column, Needed);
      ColumnsWidth += Needed;
    }
  }

  TTypesByName Types;
  QTreeView* List = nullptr;
  int ColumnsWidth = 0;
  bool Widened = false;
};

}  // namespace

std::optional<QString> AskWithQtsDialog(QWidget* Parent, const QString& Filter, QString& Folder) {
  // A new dialog each time, so that nothing of it (such as the name
  // completer's list) outlives the choice.
  TQtOpenDialog Dialog(Parent, Folder, Filter);
  const bool Chosen = Dialog.exec() == QDialog::Accepted && !Dialog.selectedFiles().isEmpty();
  Folder = Dialog.directory().absolutePath();
  if (!Chosen) return std::nullopt;
  return QDir::toNativeSeparators(Dialog.selectedFiles().constFirst());
}

}  // namespace window
