// Start-up of each editor beside three references built only for this: the
// same controls written directly against Qt with Qt's default font, the same
// again with the editor's fonts, and a bare Qt window of the same size.
// Every round runs all eight programs once, in a fresh random order, on
// whatever Qt platform QT_QPA_PLATFORM names; each program marks the moments
// of its start-up (see startup/StartupMarks.h), from its exec to its first
// painted window, and its peak resident memory comes from wait4. Each editor
// is compared with each of its references round by round.
// Usage: startup-benchmark ROUNDS BIN_DIR
#include <cstdio>
#include <cstdlib>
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

#include "PairedRounds.h"

namespace {

// The moments every start-up program marks, in their order.
const char* const Moments[] = {"main", "application", "built", "paint", "painted"};
constexpr std::size_t MomentCount = std::size(Moments);
// What lies between one moment and the one before it (the first from the exec).
const char* const Phases[] = {"exec to main: loading", "QApplication", "building the window",
                              "show until the first paint event", "the first paint"};

struct TProgram {
  std::string Label;
  std::vector<std::string> Command;
  // One value per round: milliseconds from the exec to each moment it marked
  // (the editors also mark their first activation), and the peak RSS in MB.
  std::map<std::string, std::vector<double>> At;
  std::vector<double> PeakMegabytes;

  const std::vector<double>& Painted() const { return At.at("painted"); }
  void Forget() {
    At.clear();
    PeakMegabytes.clear();
  }
};

// An editor and its references: [0] ours, then default fonts, same fonts, bare window.
using TSet = std::vector<TProgram>;

long long NowNs() {
  timespec Now{};
  clock_gettime(CLOCK_MONOTONIC, &Now);
  return static_cast<long long>(Now.tv_sec) * 1000000000LL + Now.tv_nsec;
}

// Runs the program once and keeps what it reports; false when it did not report every moment.
bool RunOnce(TProgram& Program) {
  int Pipe[2];
  if (::pipe(Pipe) != 0) return false;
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
    ::execv(Arguments[0], Arguments.data());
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
  if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) return false;

  std::map<std::string, double> Marked;
  std::istringstream Lines(Output);
  for (std::string Word, Name; Lines >> Word;) {
    long long Ns = 0;
    if (Word == "mark" && Lines >> Name >> Ns) Marked[Name] = static_cast<double>(Ns) / 1e6;
  }
  for (const char* Moment : Moments)
    if (!Marked.count(Moment)) return false;
  for (const auto& [Moment, Ms] : Marked) Program.At[Moment].push_back(Ms);
  Program.PeakMegabytes.push_back(static_cast<double>(Usage.ru_maxrss) / 1024.0);
  return true;
}

// The label without the indent that sets a reference under its editor.
std::string Name(const TProgram& Program) { return Program.Label.substr(Program.Label.find_first_not_of(' ')); }

// Milliseconds of one phase, round by round.
std::vector<double> Phase(const TProgram& Program, std::size_t Index) {
  if (Index == 0) return Program.At.at(Moments[0]);
  return bench::Differences(Program.At.at(Moments[Index]), Program.At.at(Moments[Index - 1]));
}

void PrintPhases(const TSet& Set) {
  std::printf("  %-28s", "median ms");
  for (const char* Name : {"load", "QApp", "build", "show", "paint", "total", "peak MB"}) std::printf(" %7s", Name);
  std::printf("\n");
  for (const TProgram& Program : Set) {
    std::printf("  %-28s", Program.Label.c_str());
    for (std::size_t I = 0; I < MomentCount; ++I) std::printf(" %7.1f", bench::Estimate(Phase(Program, I)).Median);
    std::printf(" %7.1f %7.1f\n", bench::Estimate(Program.Painted()).Median,
                bench::Estimate(Program.PeakMegabytes).Median);
  }
}

void PrintComparisons(const TSet& Set) {
  const TProgram& Ours = Set[0];
  for (std::size_t R = 1; R < Set.size(); ++R) {
    const TProgram& Reference = Set[R];
    const bench::TEstimate Time = bench::Estimate(bench::Ratios(Ours.Painted(), Reference.Painted()));
    const bench::TEstimate Memory = bench::Estimate(bench::Ratios(Ours.PeakMegabytes, Reference.PeakMegabytes));
    const bench::TEstimate Extra = bench::Estimate(bench::Differences(Ours.Painted(), Reference.Painted()));
    std::printf("  %-7s / %-24s %6.3fx [%5.3f, %5.3f] time (%+5.1f ms), %5.3fx [%5.3f, %5.3f] memory\n",
                Name(Ours).c_str(), Name(Reference).c_str(), Time.Median, Time.Low, Time.High, Extra.Median,
                Memory.Median, Memory.Low, Memory.High);
  }
}

// Where a program's time differs from a reference's, phase by phase (median per-round differences).
void PrintPhaseDifferences(const TProgram& Program, const TProgram& Reference) {
  std::printf("  %-46s", (Name(Program) + " - " + Name(Reference)).c_str());
  for (std::size_t I = 0; I < MomentCount; ++I) {
    const bench::TEstimate Step = bench::Estimate(bench::Differences(Phase(Program, I), Phase(Reference, I)));
    std::printf(" %+5.1f", Step.Median);
  }
  const bench::TEstimate Total = bench::Estimate(bench::Differences(Program.Painted(), Reference.Painted()));
  std::printf("  = %+5.1f ms [%+.1f, %+.1f]\n", Total.Median, Total.Low, Total.High);
}

}  // namespace

int main(int ArgC, char** ArgV) {
  if (ArgC != 3 || std::atoi(ArgV[1]) < 1) {
    std::fprintf(stderr, "usage: startup-benchmark ROUNDS BIN_DIR\n");
    return 2;
  }
  const int Rounds = std::atoi(ArgV[1]);
  const std::string Bin = ArgV[2];
  std::vector<TSet> Sets = {
      {{"varnel", {Bin + "/varnel-startup"}, {}, {}},
       {"  plain Qt, default fonts", {Bin + "/plain-race-window-startup", "default-fonts"}, {}, {}},
       {"  plain Qt, same fonts", {Bin + "/plain-race-window-startup", "same-fonts"}, {}, {}},
       {"  bare Qt window", {Bin + "/bare-window-startup", "race"}, {}, {}}},
      {{"coffrex", {Bin + "/coffrex-startup"}, {}, {}},
       {"  plain Qt, default fonts", {Bin + "/plain-treasury-window-startup", "default-fonts"}, {}, {}},
       {"  plain Qt, same fonts", {Bin + "/plain-treasury-window-startup", "same-fonts"}, {}, {}},
       {"  bare Qt window", {Bin + "/bare-window-startup", "treasury"}, {}, {}}},
  };
  std::vector<TProgram*> Programs;
  for (TSet& Set : Sets)
    for (TProgram& Program : Set) Programs.push_back(&Program);

  std::mt19937 Random(20261223);
  // Round 0 warms the file cache and is not counted.
  for (int Round = 0; Round <= Rounds; ++Round)
    for (std::size_t Index : bench::ShuffledOrder(Programs.size(), Random)) {
      TProgram& Program = *Programs[Index];
      if (!RunOnce(Program)) {
        std::fprintf(stderr, "%s did not report its start-up\n", Program.Command[0].c_str());
        return 1;
      }
      if (Round == 0) Program.Forget();
    }

  const char* Platform = std::getenv("QT_QPA_PLATFORM");
  std::printf("Start-up on the %s platform, %d rounds, the eight programs once a round in a fresh random order.\n",
              Platform ? Platform : "default", Rounds);
  std::printf("Phases (median ms):");
  for (std::size_t I = 0; I < MomentCount; ++I) std::printf("%s %s", I ? ";" : "", Phases[I]);
  std::printf(".\n");
  for (const TSet& Set : Sets) PrintPhases(Set);
  std::printf("Ours to each reference, medians of the per-round ratios with their 95%% intervals:\n");
  for (const TSet& Set : Sets) PrintComparisons(Set);
  std::printf("Where the time goes, medians of the per-round differences (load, QApp, build, show, paint):\n");
  for (const TSet& Set : Sets) {
    PrintPhaseDifferences(Set[0], Set[1]);  // ours beyond plain Qt
    PrintPhaseDifferences(Set[2], Set[1]);  // what the fonts cost
    PrintPhaseDifferences(Set[0], Set[2]);  // ours beyond plain Qt with the same fonts
  }
  for (const TSet& Set : Sets) {
    const TProgram& Ours = Set[0];
    if (!Ours.At.count("activate") || !Ours.At.count("activated")) continue;
    const bench::TEstimate Activation = bench::Estimate(bench::Differences(Ours.At.at("activated"), Ours.At.at("activate")));
    const std::vector<double>& Activated = Ours.At.at("activated");
    const std::vector<double>& Paint = Ours.At.at("paint");
    const std::vector<double>& Painted = Ours.Painted();
    int BeforePaint = 0, BeforePainted = 0;
    for (std::size_t Round = 0; Round < Activated.size(); ++Round) {
      BeforePaint += Activated[Round] <= Paint[Round];
      BeforePainted += Activated[Round] <= Painted[Round];
    }
    std::printf("  %s's first activation, its own handler: %.2f ms [%.2f, %.2f]; done before the first paint event"
                " in %d, before the first paint was done in %d of %zu rounds\n",
                Name(Ours).c_str(), Activation.Median, Activation.Low, Activation.High, BeforePaint, BeforePainted,
                Activated.size());
  }
  return 0;
}
