// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each load and save of the editors on a real file beside its floor: the
// plain open, pread or pwrite (and, for a save, the flush that makes it a
// save) and close that such a transfer cannot do without. Between the floor
// and ours stand the calls that our file layer adds, each as a case of its
// own: the stat of the path before the open (a folder, a pipe or a device is
// refused unopened), the fstat of the open file (its identity and length) and,
// in a save, the read of each field's old bytes before it is written (what a
// failed save puts back). The last of them makes the same calls as ours, made
// directly; what ours costs beyond it is the library itself.
//
// Every round runs each case once, in a fresh random order; each case is
// compared with the floor round by round. A load is timed as a batch of
// loads. A save is timed alone, each just after the system's coarse clock has
// ticked: as between a user's saves, every one then gives the file a new
// modification time. Saves in quick succession would not, unless something
// asked for the file's times in between (with the multigrain timestamps of a
// recent Linux, a stat makes the next write take a fine-grained time): the
// floor would then be spared the inode update, and its flush the journal
// commit, that a real save pays, and the stat would seem to cost 60 us on ext4.
//
// The file lives in $BENCH_DIR (default: the current folder), so that the
// same run can be made on a disk and on tmpfs (where the flush is nearly free).
// Usage: transfers-benchmark [ROUNDS]   (default 400)
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "SampleRace.h"
#include "FieldMap.h"
#include "PairedRounds.h"
#include "RaceFile.h"
#include "RaceRecordCodec.h"
#include "Treasury.h"

using namespace savedgame;

namespace {

// A saved game of 200 KB, made once per run and removed at exit.
const std::string& GameFile() {
  static const std::string Path = [] {
    const char* Dir = std::getenv("BENCH_DIR");
    std::string Name = std::string(Dir && *Dir ? Dir : ".") + "/bench-" + std::to_string(::getpid()) + ".GAM";
    std::vector<char> Bytes(200000, 0);
    const int Fd = ::open(Name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (Fd < 0 || ::write(Fd, Bytes.data(), Bytes.size()) != static_cast<ssize_t>(Bytes.size())) std::abort();
    ::close(Fd);
    std::atexit([] { ::unlink(GameFile().c_str()); });
    return Name;
  }();
  return Path;
}

// The file a save expects to find at GameFile(), as a load reports it.
TFileSeen& GameFileSeen() {
  static TFileSeen Seen = LoadTreasury(GameFile()).File;
  return Seen;
}

// Set by any call that did not do its whole job; the table is then refused.
bool Failed = false;
void Expect(bool Done) { Failed = Failed || !Done; }

// The open flags of our file layer, in every case alike.
constexpr int ReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr int WriteFlags = O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Opens the game, with the stat before and the fstat after when asked for.
template <bool Stat, bool Fstat>
int OpenGame(int Flags) {
  [[maybe_unused]] struct stat Info {};
  if constexpr (Stat) Expect(::stat(GameFile().c_str(), &Info) == 0);
  const int Fd = ::open(GameFile().c_str(), Flags);
  Expect(Fd >= 0);
  if constexpr (Fstat) Expect(::fstat(Fd, &Info) == 0);
  return Fd;
}

void ReadField(int Fd, const TField& Field) {
  std::array<std::uint8_t, 32> Bytes{};
  Expect(::pread(Fd, Bytes.data(), Field.Width, Field.Offset) == static_cast<ssize_t>(Field.Width));
}

template <bool Rollback>
void WriteField(int Fd, const TField& Field, const std::uint8_t* Bytes) {
  if constexpr (Rollback) ReadField(Fd, Field);
  Expect(::pwrite(Fd, Bytes, Field.Width, Field.Offset) == static_cast<ssize_t>(Field.Width));
}

void FlushAndClose(int Fd) {
  Expect(::fdatasync(Fd) == 0);
  Expect(::close(Fd) == 0);
}

template <bool Stat, bool Fstat>
void PlainRaceLoad() {
  const int Fd = OpenGame<Stat, Fstat>(ReadFlags);
  ReadField(Fd, RaceNameField);
  ReadField(Fd, RaceRecord);
  Expect(::close(Fd) == 0);
}

// With a negative balance: both markers and the record, as ours below.
template <bool Stat, bool Fstat, bool Rollback>
void PlainRaceSave() {
  static const TRaceRecordBytes Record = EncodeRaceRecord(SampleRace());
  const int Fd = OpenGame<Stat, Fstat>(WriteFlags);
  WriteField<Rollback>(Fd, NegativeBalanceMarkerA, &NegativeBalanceMarkerAValue);
  WriteField<Rollback>(Fd, RaceRecord, Record.data());
  WriteField<Rollback>(Fd, NegativeBalanceMarkerB, &NegativeBalanceMarkerBValue);
  FlushAndClose(Fd);
}

template <bool Stat, bool Fstat>
void PlainTreasuryLoad() {
  const int Fd = OpenGame<Stat, Fstat>(ReadFlags);
  ReadField(Fd, TreasuryField);
  Expect(::close(Fd) == 0);
}

template <bool Stat, bool Fstat, bool Rollback>
void PlainTreasurySave() {
  static const auto Bytes = EncodeTreasury(2500);
  const int Fd = OpenGame<Stat, Fstat>(WriteFlags);
  WriteField<Rollback>(Fd, TreasuryField, Bytes.data());
  FlushAndClose(Fd);
}

// A race save goes only into the file as it was loaded: each is prepared by a
// load, outside its time, as a user's save follows an Open.
TLoadedRace LoadedRace;
void LoadTheRace() { LoadedRace = LoadRace(GameFile()); }

void OurRaceLoad() { Expect(LoadRace(GameFile()).Status.Ok()); }
void OurRaceSave() { Expect(SaveRace(GameFile(), LoadedRace.File, LoadedRace.Bytes, SampleRace(), -3).Ok()); }
void OurTreasuryLoad() { Expect(LoadTreasury(GameFile()).Status.Ok()); }
void OurTreasurySave() { Expect(SaveTreasury(GameFile(), GameFileSeen(), 2500).Ok()); }

struct TCase {
  const char* Label;
  void (*Run)();
  std::vector<double> Nanoseconds;  // per transfer, one for each round
  void (*Prepare)() = nullptr;      // before each run, untimed
};

// One operation's cases: the floor first, each later one adding one thing to
// the one before it, ours last.
struct TOperation {
  const char* Name;
  bool Writes;
  std::vector<TCase> Ladder;
  int Batch = 1;  // loads per case and round
};

long long NowNs() {
  timespec Now{};
  clock_gettime(CLOCK_MONOTONIC, &Now);
  return static_cast<long long>(Now.tv_sec) * 1000000000LL + Now.tv_nsec;
}

double TimeBatch(const TCase& Case, int Batch) {
  const long long Start = NowNs();
  for (int I = 0; I < Batch; ++I) Case.Run();
  return static_cast<double>(NowNs() - Start) / Batch;
}

// Returns once the clock that file times come from has moved on.
void WaitForTheNextClockTick() {
  timespec Then{}, Now{};
  clock_gettime(CLOCK_REALTIME_COARSE, &Then);
  do clock_gettime(CLOCK_REALTIME_COARSE, &Now);
  while (Now.tv_sec == Then.tv_sec && Now.tv_nsec == Then.tv_nsec);
}

double TimeOnce(const TOperation& Operation, const TCase& Case) {
  if (!Operation.Writes) return TimeBatch(Case, Operation.Batch);
  if (Case.Prepare) Case.Prepare();
  WaitForTheNextClockTick();
  return TimeBatch(Case, 1);
}

// Enough transfers per batch for about two milliseconds of the floor, so that
// the clock's own cost and granularity vanish in it.
int BatchFor(const TCase& Floor) {
  const double Each = TimeBatch(Floor, 20);
  const double Wanted = 2e6 / (Each > 1 ? Each : 1);
  return Wanted < 1 ? 1 : Wanted > 10000 ? 10000 : static_cast<int>(Wanted);
}

void Print(const TOperation& Operation) {
  std::printf("  %-46s %11s %25s %23s\n", Operation.Name, "time", "step, us", "ratio to the floor");
  const std::vector<double>& Floor = Operation.Ladder.front().Nanoseconds;
  for (std::size_t I = 0; I < Operation.Ladder.size(); ++I) {
    const TCase& Case = Operation.Ladder[I];
    std::printf("    %-44s %7.2f us", Case.Label, bench::Estimate(Case.Nanoseconds).Median / 1e3);
    if (I > 0) {
      const bench::TEstimate Step = bench::Estimate(bench::Differences(Case.Nanoseconds, Operation.Ladder[I - 1].Nanoseconds));
      const bench::TEstimate Ratio = bench::Estimate(bench::Ratios(Case.Nanoseconds, Floor));
      std::printf("  %+6.2f [%+6.2f, %+6.2f]  %5.3fx [%5.3f, %5.3f]", Step.Median / 1e3, Step.Low / 1e3,
                  Step.High / 1e3, Ratio.Median, Ratio.Low, Ratio.High);
    }
    std::printf("\n");
  }
}

}  // namespace

int main(int ArgC, char** ArgV) {
  const int Rounds = ArgC > 1 ? std::atoi(ArgV[1]) : 400;
  if (Rounds < 1) {
    std::fprintf(stderr, "usage: transfers-benchmark [ROUNDS]\n");
    return 2;
  }
  // The race name and record first, so that a load reads a race.
  LoadTheRace();
  Expect(SaveRace(GameFile(), LoadedRace.File, LoadedRace.Bytes, SampleRace(), 5).Ok());

  std::vector<TOperation> Operations = {
      {"race load", false,
       {{"floor: open, pread name, pread record, close", PlainRaceLoad<false, false>, {}},
        {"+ stat of the path before the open", PlainRaceLoad<true, false>, {}},
        {"+ fstat of the open file", PlainRaceLoad<true, true>, {}},
        {"ours: LoadRace", OurRaceLoad, {}}}},
      {"race save (negative balance: 3 fields)", true,
       {{"floor: open, 3 pwrite, fdatasync, close", PlainRaceSave<false, false, false>, {}},
        {"+ stat of the path before the open", PlainRaceSave<true, false, false>, {}},
        {"+ fstat of the open file", PlainRaceSave<true, true, false>, {}},
        {"+ rollback read before each pwrite (3 pread)", PlainRaceSave<true, true, true>, {}},
        {"ours: SaveRace", OurRaceSave, {}, LoadTheRace}}},
      {"treasury load", false,
       {{"floor: open, pread, close", PlainTreasuryLoad<false, false>, {}},
        {"+ stat of the path before the open", PlainTreasuryLoad<true, false>, {}},
        {"+ fstat of the open file", PlainTreasuryLoad<true, true>, {}},
        {"ours: LoadTreasury", OurTreasuryLoad, {}}}},
      {"treasury save", true,
       {{"floor: open, pwrite, fdatasync, close", PlainTreasurySave<false, false, false>, {}},
        {"+ stat of the path before the open", PlainTreasurySave<true, false, false>, {}},
        {"+ fstat of the open file", PlainTreasurySave<true, true, false>, {}},
        {"+ rollback read before the pwrite (1 pread)", PlainTreasurySave<true, true, true>, {}},
        {"ours: SaveTreasury", OurTreasurySave, {}}}},
  };

  std::vector<std::pair<TOperation*, TCase*>> Cases;
  for (TOperation& Operation : Operations) {
    if (!Operation.Writes) Operation.Batch = BatchFor(Operation.Ladder.front());
    for (TCase& Case : Operation.Ladder) Cases.emplace_back(&Operation, &Case);
  }
  std::mt19937 Random(20261223);
  // Round 0 warms the file cache and is not counted.
  for (int Round = 0; Round <= Rounds; ++Round)
    for (std::size_t Index : bench::ShuffledOrder(Cases.size(), Random)) {
      auto [Operation, Case] = Cases[Index];
      const double Each = TimeOnce(*Operation, *Case);
      if (Round > 0) Case->Nanoseconds.push_back(Each);
    }
  if (Failed) {
    std::fprintf(stderr, "a transfer failed: no table\n");
    return 1;
  }

  const char* Dir = std::getenv("BENCH_DIR");
  std::printf("File operations (file in %s), %d rounds, every case once a round in a fresh random order,\n"
              "a load timed in a batch, a save alone just after a clock tick; medians per transfer,\n"
              "and of the per-round steps and ratios, with their 95%% intervals:\n",
              Dir && *Dir ? Dir : ".", Rounds);
  for (const TOperation& Operation : Operations) Print(Operation);
  return 0;
}
