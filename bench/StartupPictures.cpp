// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The check that the start-up benchmark compares like with like: each plain
// Qt reference, with the editors' fonts, shows at its first paint the very
// pixels its editor shows after its first activation, at the usual pixel
// density and at twice it. Each program saves its picture (BENCH_PICTURE,
// see startup/FirstPaint.h) into SCRATCH_DIR; where two differ, a picture of
// where is left there beside them.
// Usage: startup-pictures BIN_DIR SCRATCH_DIR
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <cstdio>

#include "BenchEditors.h"

namespace {

const char* const ScaleFactors[] = {"1", "2"};

// The picture the program saved, or a null image when it failed.
QImage Picture(const QString& Bin, const QString& Program, const QStringList& Arguments, const QString& Path,
               const char* ScaleFactor) {
  QProcess Run;
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
  Environment.insert(QStringLiteral("BENCH_PICTURE"), Path);
  Environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(ScaleFactor));
  Run.setProcessEnvironment(Environment);
  Run.setStandardOutputFile(QProcess::nullDevice());
  Run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  Run.start(Bin + QLatin1Char('/') + Program, Arguments);
  if (!Run.waitForFinished(60000) || Run.exitStatus() != QProcess::NormalExit || Run.exitCode() != 0) {
    std::fprintf(stderr, "%s did not save its picture (exit code %d)\n", qPrintable(Program), Run.exitCode());
    return {};
  }
  return QImage(Path).convertToFormat(QImage::Format_RGB32);
}

// True when the two are the same; otherwise says where they differ and
// leaves a picture of it: the editor's picture faded, differing pixels red.
bool Same(const QImage& Editor, const QImage& Reference, const QString& DifferencePath) {
  if (Editor.size() != Reference.size()) {
    std::printf("  sizes differ: %dx%d against %dx%d\n", Editor.width(), Editor.height(), Reference.width(),
                Reference.height());
    return false;
  }
  QImage Difference = Editor;
  QRect Where;
  int Count = 0;
  for (int Y = 0; Y < Editor.height(); ++Y)
    for (int X = 0; X < Editor.width(); ++X) {
      const QRgb Pixel = Editor.pixel(X, Y);
      if (Pixel == Reference.pixel(X, Y)) {
        Difference.setPixel(X, Y, QColor(Pixel).lighter(150).rgb());
        continue;
      }
      Difference.setPixel(X, Y, qRgb(255, 0, 0));
      Where |= QRect(X, Y, 1, 1);
      ++Count;
    }
  if (Count == 0) return true;
  std::printf("  %d pixels differ, within %d,%d %dx%d; see %s\n", Count, Where.x(), Where.y(), Where.width(),
              Where.height(), qPrintable(DifferencePath));
  Difference.save(DifferencePath, "PNG");
  return false;
}

}  // namespace

int main(int ArgC, char** ArgV) {
  if (ArgC != 3) {
    std::fprintf(stderr, "usage: startup-pictures BIN_DIR SCRATCH_DIR\n");
    return 2;
  }
  const QString Bin = QString::fromLocal8Bit(ArgV[1]);
  QDir Scratch(QString::fromLocal8Bit(ArgV[2]));
  if ((Scratch.exists() && !Scratch.removeRecursively()) || !QDir().mkpath(Scratch.absolutePath())) {
    std::fprintf(stderr, "could not make %s afresh\n", ArgV[2]);
    return 2;
  }
  // Where the session names no runtime folder, a plain Qt program makes one
  // of its own in /tmp and leaves it there: they get one in the scratch folder.
  const QString Runtime = Scratch.filePath(QStringLiteral("runtime"));
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && QDir().mkpath(Runtime) &&
      QFile::setPermissions(Runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Runtime));
  bool AllSame = true;
  for (const bench::TEditor& Listed : bench::Editors)
    for (const char* ScaleFactor : ScaleFactors) {
      // Each editor's own start-up beside the plain copy of its window.
      const QString Editor = QString::fromLatin1(Listed.Program) + QStringLiteral("-startup");
      const QString Reference = QStringLiteral("plain-%1-window-startup").arg(QString::fromLatin1(Listed.Edits));
      const QString Suffix = QStringLiteral(".x%1.png").arg(QString::fromLatin1(ScaleFactor));
      std::printf("%s beside %s same-fonts, scale factor %s\n", qPrintable(Editor), qPrintable(Reference), ScaleFactor);
      const QImage Shown = Picture(Bin, Editor, {}, Scratch.filePath(Editor + Suffix), ScaleFactor);
      const QImage Plain = Picture(Bin, Reference, {QStringLiteral("same-fonts")}, Scratch.filePath(Reference + Suffix),
                                   ScaleFactor);
      const bool Ok = !Shown.isNull() && !Plain.isNull() &&
                      Same(Shown, Plain, Scratch.filePath(Editor + QStringLiteral("-difference") + Suffix));
      std::printf("  %s\n", Ok ? "the same pixels" : "NOT the same");
      AllSame = AllSame && Ok;
    }
  return AllSame ? 0 : 1;
}
