// Start-up of each editor against two references built only for this: a
// bare Qt window of the same size, and the same controls written directly
// against Qt. The programs run in turn, round after round, on whatever Qt
// platform QT_QPA_PLATFORM names; each reports the time from its exec to its
// first painted window, and its peak resident memory comes from wait4.
// Usage: startup-benchmark ROUNDS BIN_DIR
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct TProgram {
  std::string Label;
  std::vector<std::string> Command;
  std::vector<double> Milliseconds;
  std::vector<double> PeakMegabytes;
};

long long NowNs() {
  timespec Now{};
  clock_gettime(CLOCK_MONOTONIC, &Now);
  return static_cast<long long>(Now.tv_sec) * 1000000000LL + Now.tv_nsec;
}

// Runs the program once; false when it failed to report.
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
  const std::size_t At = Output.find("first_paint_ns ");
  if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0 || At == std::string::npos) return false;
  Program.Milliseconds.push_back(std::atof(Output.c_str() + At + 15) / 1e6);
  Program.PeakMegabytes.push_back(static_cast<double>(Usage.ru_maxrss) / 1024.0);
  return true;
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  const std::size_t Middle = Values.size() / 2;
  return Values.size() % 2 ? Values[Middle] : (Values[Middle - 1] + Values[Middle]) / 2;
}

}  // namespace

int main(int ArgC, char** ArgV) {
  if (ArgC != 3) {
    std::fprintf(stderr, "usage: startup-benchmark ROUNDS BIN_DIR\n");
    return 2;
  }
  const int Rounds = std::atoi(ArgV[1]);
  const std::string Bin = ArgV[2];
  // Each editor with its two references: [0] ours, [1] same controls in plain Qt, [2] bare window.
  std::vector<std::vector<TProgram>> Sets = {
      {{"varnel", {Bin + "/varnel-startup"}, {}, {}},
       {"  plain Qt, same controls", {Bin + "/plain-race-window-startup"}, {}, {}},
       {"  bare Qt window", {Bin + "/bare-window-startup", "race"}, {}, {}}},
      {{"coffrex", {Bin + "/coffrex-startup"}, {}, {}},
       {"  plain Qt, same controls", {Bin + "/plain-treasury-window-startup"}, {}, {}},
       {"  bare Qt window", {Bin + "/bare-window-startup", "treasury"}, {}, {}}},
  };
  // One warm-up run of each, not counted, so that every program starts from
  // the same warm file cache.
  for (auto& Set : Sets)
    for (TProgram& Program : Set) {
      if (!RunOnce(Program)) {
        std::fprintf(stderr, "%s did not report its first paint\n", Program.Command[0].c_str());
        return 1;
      }
      Program.Milliseconds.clear();
      Program.PeakMegabytes.clear();
    }
  for (int Round = 0; Round < Rounds; ++Round)
    for (auto& Set : Sets)
      for (std::size_t I = 0; I < Set.size(); ++I)  // a different one first in each round
        if (!RunOnce(Set[(I + static_cast<std::size_t>(Round)) % Set.size()])) return 1;

  const char* Platform = std::getenv("QT_QPA_PLATFORM");
  std::printf("Start-up on the %s platform, median of %d runs each, run in turn:\n", Platform ? Platform : "default",
              Rounds);
  std::printf("  %-28s %14s %12s\n", "", "first paint", "peak RSS");
  for (const auto& Set : Sets) {
    for (const TProgram& Program : Set)
      std::printf("  %-28s %11.1f ms %9.1f MB\n", Program.Label.c_str(), Median(Program.Milliseconds),
                  Median(Program.PeakMegabytes));
    const double Time = Median(Set[0].Milliseconds), Memory = Median(Set[0].PeakMegabytes);
    std::printf("  %s / plain Qt: %.3fx time, %.3fx memory;  %s / bare window: %.3fx time, %.3fx memory\n",
                Set[0].Label.c_str(), Time / Median(Set[1].Milliseconds), Memory / Median(Set[1].PeakMegabytes),
                Set[0].Label.c_str(), Time / Median(Set[2].Milliseconds), Memory / Median(Set[2].PeakMegabytes));
  }
  return 0;
}
