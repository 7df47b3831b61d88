// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of each editor beside references built only for this: each
// editor's window's controls written directly against Qt with Qt's default
// font (the first editor's is the reference every program is compared with)
// and with the editors' fonts, a bare Qt window, and a window of the system
// itself with no toolkit (Xlib on X, Win32 under wine; none offscreen).
// Every round runs every program once, in a fresh random order; each program
// marks the moments of its start-up (see startup/StartupMarks.h), from its
// exec to its first painted window; the time from there to the end of the
// process (which the benchmark does not count as start-up) and its peak
// resident memory come from wait4. Programs are compared round by round: the figures are medians of
// per-round ratios and differences, with their interquartile range and the
// 95% interval of the median.
// Usage: startup-benchmark ROUNDS BIN_DIR [wine]
//   With "wine", BIN_DIR holds the Windows build's start-up programs, each run
//   with wine ($WINELOADER, or wine from the PATH) in the wine prefix of the
//   environment; otherwise the Linux programs run on the Qt platform that
//   QT_QPA_PLATFORM names.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "BenchEditors.h"
#include "PairedRounds.h"

namespace {

// The moments every start-up program marks, in their order.
const char* const Moments[] = {"main", "application", "built", "paint", "painted"};
constexpr std::size_t MomentCount = std::size(Moments);
// What lies between one moment and the one before it (the first from the exec).
const char* const Phases[] = {"exec to main: loading", "the toolkit or the display connection",
                              "building the window", "show until the first paint", "the first paint"};

struct TProgram {
  std::string Label;
  std::vector<std::string> Command;
  // One value per round: milliseconds from the exec to each moment it marked
  // (the editors also mark their first activation), milliseconds from the
  // first painted window to the end of the process, and the peak RSS in MB.
  std::map<std::string, std::vector<double>> At;
  std::vector<double> ToTheEnd;
  std::vector<double> PeakMegabytes;

  const std::vector<double>& Painted() const { return At.at("painted"); }
  void Forget() {
    At.clear();
    ToTheEnd.clear();
    PeakMegabytes.clear();
  }
};

// A program under wine reads the wall clock (see startup/StartupMarks.h).
bool UnderWine = false;

long long NowNs() {
  timespec Now{};
  clock_gettime(UnderWine ? CLOCK_REALTIME : CLOCK_MONOTONIC, &Now);
  return static_cast<long long>(Now.tv_sec) * 1000000000LL + Now.tv_nsec;
}

// Runs the program once and keeps what it reports; false when it did not report every moment.
bool RunOnce(TProgram& Program) {
  int Pipe[2];
  if (::pipe(Pipe) != 0) return false;
  // The end is timed from the fork, a fraction of a millisecond before the exec.
  const long long Forked = NowNs();
  const pid_t Child = ::fork();
  if (Child == 0) {
    ::dup2(Pipe[1], STDOUT_FILENO);
    ::close(Pipe[0]);
    ::close(Pipe[1]);
    // Qt's own notes on stderr would bury the table.
    const int Quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(Quiet, STDERR_FILENO);
    std::vector<char*> Arguments;
    for (std::string& Part : Program.Command) Arguments.push_back(Part.data());
    Arguments.push_back(nullptr);
    ::setenv("BENCH_EXEC_NS", std::to_string(NowNs()).c_str(), 1);
    ::execvp(Arguments[0], Arguments.data());
    ::_exit(127);
  }
  ::close(Pipe[1]);
  std::string Output;
  char Buffer[256];
  for (ssize_t Count; (Count = ::read(Pipe[0], Buffer, sizeof Buffer)) > 0;) Output.append(Buffer, static_cast<std::size_t>(Count));
  ::close(Pipe[0]);
  int Status = 0;
  rusage Usage{};
  ::wait4(Child, &Status, 0, &Usage);
  const double Ended = static_cast<double>(NowNs() - Forked) / 1e6;
  if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) {
    std::fprintf(stderr, "%s: %s %d\n", Program.Label.c_str(), WIFEXITED(Status) ? "exit status" : "signal",
                 WIFEXITED(Status) ? WEXITSTATUS(Status) : WTERMSIG(Status));
    return false;
  }

  std::map<std::string, double> Marked;
  std::istringstream Lines(Output);
  for (std::string Word, Name; Lines >> Word;) {
    long long Ns = 0;
    if (Word == "mark" && Lines >> Name >> Ns) Marked[Name] = static_cast<double>(Ns) / 1e6;
  }
  for (const char* Moment : Moments)
    if (!Marked.count(Moment)) {
      std::fprintf(stderr, "%s: no \"%s\" in what it printed:\n%s", Program.Label.c_str(), Moment, Output.c_str());
      return false;
    }
  for (const auto& [Moment, Ms] : Marked) Program.At[Moment].push_back(Ms);
  Program.ToTheEnd.push_back(Ended - Marked["painted"]);
  Program.PeakMegabytes.push_back(static_cast<double>(Usage.ru_maxrss) / 1024.0);
  return true;
}

// Milliseconds of one phase, round by round.
std::vector<double> Phase(const TProgram& Program, std::size_t Index) {
  if (Index == 0) return Program.At.at(Moments[0]);
  return bench::Differences(Program.At.at(Moments[Index]), Program.At.at(Moments[Index - 1]));
}

void PrintPhases(const std::vector<TProgram>& Programs) {
  std::printf("  %-30s", "median ms");
  for (const char* Name : {"load", "start", "build", "show", "paint", "total", "to end", "peak MB"})
    std::printf(" %7s", Name);
  std::printf("\n");
  for (const TProgram& Program : Programs) {
    std::printf("  %-30s", Program.Label.c_str());
    for (std::size_t I = 0; I < MomentCount; ++I) std::printf(" %7.1f", bench::Estimate(Phase(Program, I)).Median);
    std::printf(" %7.1f %7.1f %7.1f\n", bench::Estimate(Program.Painted()).Median,
                bench::Estimate(Program.ToTheEnd).Median, bench::Estimate(Program.PeakMegabytes).Median);
  }
}

void PrintComparison(const TProgram& Case, const TProgram& Reference) {
  const std::vector<double> Ratios = bench::Ratios(Case.Painted(), Reference.Painted());
  const bench::TEstimate Time = bench::Estimate(Ratios);
  const bench::TQuartiles Spread = bench::Quartiles(Ratios);
  const bench::TEstimate Extra = bench::Estimate(bench::Differences(Case.Painted(), Reference.Painted()));
  const bench::TEstimate Memory = bench::Estimate(bench::Ratios(Case.PeakMegabytes, Reference.PeakMegabytes));
  std::printf("  %-46s %6.3fx IQR %5.3f-%5.3f, 95%% [%5.3f, %5.3f]  %+7.1f ms  memory %5.3fx\n",
              (Case.Label + " / " + Reference.Label).c_str(), Time.Median, Spread.Lower, Spread.Upper, Time.Low,
              Time.High, Extra.Median, Memory.Median);
}

// Where a program's time differs from a reference's, phase by phase (median per-round differences).
void PrintPhaseDifferences(const TProgram& Case, const TProgram& Reference) {
  std::printf("  %-46s", (Case.Label + " - " + Reference.Label).c_str());
  for (std::size_t I = 0; I < MomentCount; ++I) {
    const bench::TEstimate Step = bench::Estimate(bench::Differences(Phase(Case, I), Phase(Reference, I)));
    std::printf(" %+6.1f", Step.Median);
  }
  const bench::TEstimate Total = bench::Estimate(bench::Differences(Case.Painted(), Reference.Painted()));
  std::printf("  = %+6.1f ms [%+.1f, %+.1f]\n", Total.Median, Total.Low, Total.High);
}

void PrintEnding(const TProgram& Case, const TProgram& Reference) {
  const bench::TEstimate Extra = bench::Estimate(bench::Differences(Case.ToTheEnd, Reference.ToTheEnd));
  std::printf("  %-30s %7.1f ms, %+7.1f ms [%+.1f, %+.1f] beyond the %s's %.1f ms\n", Case.Label.c_str(),
              bench::Estimate(Case.ToTheEnd).Median, Extra.Median, Extra.Low, Extra.High, Reference.Label.c_str(),
              bench::Estimate(Reference.ToTheEnd).Median);
}

void PrintActivation(const TProgram& Editor) {
  if (!Editor.At.count("activate") || !Editor.At.count("activated")) return;
  const bench::TEstimate Activation = bench::Estimate(bench::Differences(Editor.At.at("activated"), Editor.At.at("activate")));
  const std::vector<double>& Activated = Editor.At.at("activated");
  const std::vector<double>& Paint = Editor.At.at("paint");
  int BeforePaint = 0;
  for (std::size_t Round = 0; Round < Activated.size(); ++Round) BeforePaint += Activated[Round] <= Paint[Round];
  std::printf("  %s's first activation, its own handler: %.2f ms [%.2f, %.2f]; done before the first paint in %d of %zu rounds\n",
              Editor.Label.c_str(), Activation.Median, Activation.Low, Activation.High, BeforePaint, Activated.size());
}

}  // namespace

int main(int ArgC, char** ArgV) {
  if (ArgC < 3 || ArgC > 4 || std::atoi(ArgV[1]) < 1 || (ArgC == 4 && std::strcmp(ArgV[3], "wine") != 0)) {
    std::fprintf(stderr, "usage: startup-benchmark ROUNDS BIN_DIR [wine]\n");
    return 2;
  }
  const int Rounds = std::atoi(ArgV[1]);
  const std::string Bin = ArgV[2];
  UnderWine = ArgC == 4;
  const char* Platform = std::getenv("QT_QPA_PLATFORM");
  const bool Offscreen = !UnderWine && Platform != nullptr && std::strcmp(Platform, "offscreen") == 0;
  const char* WineLoader = std::getenv("WINELOADER");
  const auto Command = [&](const std::string& Program, const char* Argument = nullptr) {
    std::vector<std::string> Words;
    if (UnderWine) Words.push_back(WineLoader != nullptr && *WineLoader ? WineLoader : "wine");
    Words.push_back(Bin + "/" + Program + (UnderWine ? ".exe" : ""));
    if (Argument != nullptr) Words.push_back(Argument);
    return Words;
  };

  // Each editor, then the plain copies of each editor's window (with Qt's
  // default font, and with the editors' fonts), then the bare and the raw
  // window. The first editor's plain copy with Qt's default font is what
  // every program is compared with.
  constexpr std::size_t EditorCount = std::size(bench::Editors);
  const auto Plain = [](std::size_t Editor, bool SameFonts) { return EditorCount + 2 * Editor + SameFonts; };
  const std::size_t Reference = Plain(0, false);
  const std::size_t Bare = EditorCount * 3;
  const std::size_t Raw = Bare + 1;
  std::vector<TProgram> Programs;
  for (const bench::TEditor& Editor : bench::Editors)
    Programs.push_back({Editor.Program, Command(std::string(Editor.Program) + "-startup"), {}, {}, {}});
  for (const bench::TEditor& Editor : bench::Editors) {
    const std::string Window = std::string("plain-") + Editor.Edits + "-window-startup";
    Programs.push_back({std::string("plain Qt ") + Editor.Edits, Command(Window, "default-fonts"), {}, {}, {}});
    Programs.push_back({std::string("plain Qt ") + Editor.Edits + ", our fonts", Command(Window, "same-fonts"), {}, {}, {}});
  }
  Programs.push_back({"bare Qt window", Command("bare-window-startup", "race"), {}, {}, {}});
  Programs.push_back({UnderWine ? "raw Win32 window" : "raw X window", Command("raw-window-startup"), {}, {}, {}});
  if (Offscreen) Programs.pop_back();  // no window of the system to show offscreen

  std::mt19937 Random(20261223);
  // Round 0 warms the file cache and is not counted.
  for (int Round = 0; Round <= Rounds; ++Round)
    for (std::size_t Index : bench::ShuffledOrder(Programs.size(), Random)) {
      TProgram& Program = Programs[Index];
      if (!RunOnce(Program)) {
        std::fprintf(stderr, "%s did not report its start-up\n", Program.Command[UnderWine ? 1 : 0].c_str());
        return 1;
      }
      if (Round == 0) Program.Forget();
    }

  std::printf("Start-up %s, %d rounds, the %zu programs once a round in a fresh random order.\n",
              UnderWine ? "of the Windows programs under wine" : (std::string("on the ") + (Platform ? Platform : "default") + " platform").c_str(),
              Rounds, Programs.size());
  std::printf("Phases (median ms):");
  for (std::size_t I = 0; I < MomentCount; ++I) std::printf("%s %s", I ? ";" : "", Phases[I]);
  std::printf("; and from the first painted window to the end of the process, not counted in the total.\n");
  PrintPhases(Programs);
  std::printf("Each editor to the plain window that shows its very pixels (its fonts, texts and colours):\n");
  for (std::size_t I = 0; I < EditorCount; ++I) PrintComparison(Programs[I], Programs[Plain(I, true)]);
  std::printf("Each program to plain Qt with the %s window's controls and Qt's default font (per-round ratios of the time to the first painted window):\n",
              bench::Editors[0].Edits);
  for (std::size_t I = 0; I < Programs.size(); ++I)
    if (I != Reference) PrintComparison(Programs[I], Programs[Reference]);
  std::printf("Other pairs:\n");
  for (std::size_t I = 1; I < EditorCount; ++I) PrintComparison(Programs[I], Programs[Plain(I, false)]);
  if (Programs.size() > Raw) {
    for (std::size_t I = 0; I < EditorCount; ++I) PrintComparison(Programs[I], Programs[Raw]);
    std::printf("From the first painted window to the end of the process, beside the system's own window (median of the per-round differences):\n");
    for (std::size_t I = 0; I < EditorCount; ++I) PrintEnding(Programs[I], Programs[Raw]);
    for (const std::size_t I : {Reference, Bare}) PrintEnding(Programs[I], Programs[Raw]);
  }
  std::printf("Where the time goes, medians of the per-round differences (load, start, build, show, paint):\n");
  for (std::size_t I = 0; I < EditorCount; ++I) {
    PrintPhaseDifferences(Programs[I], Programs[Plain(I, false)]);                // ours beyond plain Qt
    PrintPhaseDifferences(Programs[Plain(I, true)], Programs[Plain(I, false)]);  // what the fonts cost
    PrintPhaseDifferences(Programs[I], Programs[Plain(I, true)]);                 // ours beyond plain Qt with the same fonts
  }
  for (std::size_t I = 0; I < EditorCount; ++I) PrintActivation(Programs[I]);
  return 0;
}
