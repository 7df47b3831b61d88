// What the editors' work costs: the race codec and rules per race, and each
// load and save on a real file beside its floor, the same bytes moved by the
// plain system calls that such a transfer cannot do without.
//
// The file lives in $BENCH_DIR (default: the current folder), so that the
// same run can be made on a disk and on tmpfs (where the flush is nearly free).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "FieldMap.h"
#include "HomeWorldText.h"
#include "PickPointBalance.h"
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
const TFileIdentity& GameIdentity() {
  static const TFileIdentity Identity = LoadTreasury(GameFile()).Identity;
  return Identity;
}

TRaceSettings SampleRace() {
  TRaceSettings S;
  S.Govt = 3;
  S.PopGrow = 2;
  S.Industry = 4;
  S.ShipAtt = 3;
  S.Trader = true;
  S.LowG = true;
  S.Rich = true;
  return S;
}

void CheckOk(benchmark::State& State, const TFileStatus& Status) {
  if (!Status.Ok()) State.SkipWithError(FullReason(Status).c_str());
}

// --- The codec and the rules ---------------------------------------------------

void DecodeRace(benchmark::State& State) {
  const TRaceRecordBytes Record = EncodeRaceRecord(SampleRace());
  for (auto _ : State) benchmark::DoNotOptimize(DecodeRaceRecord(Record));
}
BENCHMARK(DecodeRace);

void EncodeRace(benchmark::State& State) {
  const TRaceSettings Race = SampleRace();
  for (auto _ : State) benchmark::DoNotOptimize(EncodeRaceRecord(Race));
}
BENCHMARK(EncodeRace);

void Balance(benchmark::State& State) {
  const TRaceSettings Race = SampleRace();
  for (auto _ : State) benchmark::DoNotOptimize(racerules::PickPointBalance(Race));
}
BENCHMARK(Balance);

void HomeWorld(benchmark::State& State) {
  const TRaceSettings Race = SampleRace();
  for (auto _ : State) benchmark::DoNotOptimize(racerules::HomeWorldText(Race));
}
BENCHMARK(HomeWorld);

// --- Files, and their floors ------------------------------------------------------

void RaceLoad(benchmark::State& State) {
  CheckOk(State, SaveRace(GameFile(), GameIdentity(), SampleRace(), 5));
  for (auto _ : State) {
    const TLoadedRace Loaded = LoadRace(GameFile());
    benchmark::DoNotOptimize(Loaded.Settings);
  }
}
BENCHMARK(RaceLoad);

// Open, size check, the name and the record, close.
void RaceLoadFloor(benchmark::State& State) {
  std::array<std::uint8_t, RaceNameField.Width> Name{};
  std::array<std::uint8_t, RaceRecord.Width> Record{};
  for (auto _ : State) {
    const int Fd = ::open(GameFile().c_str(), O_RDONLY);
    struct stat Info {};
    ::fstat(Fd, &Info);
    benchmark::DoNotOptimize(::pread(Fd, Name.data(), Name.size(), RaceNameField.Offset));
    benchmark::DoNotOptimize(::pread(Fd, Record.data(), Record.size(), RaceRecord.Offset));
    ::close(Fd);
  }
}
BENCHMARK(RaceLoadFloor);

// With a negative balance: both markers and the record.
void RaceSave(benchmark::State& State) {
  const TRaceSettings Race = SampleRace();
  for (auto _ : State) CheckOk(State, SaveRace(GameFile(), GameIdentity(), Race, -3));
}
BENCHMARK(RaceSave);

// Open, size check, three writes, the flush, close.
void RaceSaveFloor(benchmark::State& State) {
  const TRaceRecordBytes Record = EncodeRaceRecord(SampleRace());
  const std::uint8_t A = NegativeBalanceMarkerAValue, B = NegativeBalanceMarkerBValue;
  for (auto _ : State) {
    const int Fd = ::open(GameFile().c_str(), O_RDWR);
    struct stat Info {};
    ::fstat(Fd, &Info);
    benchmark::DoNotOptimize(::pwrite(Fd, &A, 1, NegativeBalanceMarkerA.Offset));
    benchmark::DoNotOptimize(::pwrite(Fd, Record.data(), Record.size(), RaceRecord.Offset));
    benchmark::DoNotOptimize(::pwrite(Fd, &B, 1, NegativeBalanceMarkerB.Offset));
    ::fdatasync(Fd);
    ::close(Fd);
  }
}
BENCHMARK(RaceSaveFloor);

void TreasuryLoad(benchmark::State& State) {
  for (auto _ : State) benchmark::DoNotOptimize(LoadTreasury(GameFile()).Amount);
}
BENCHMARK(TreasuryLoad);

void TreasuryLoadFloor(benchmark::State& State) {
  std::array<std::uint8_t, 4> Bytes{};
  for (auto _ : State) {
    const int Fd = ::open(GameFile().c_str(), O_RDONLY);
    struct stat Info {};
    ::fstat(Fd, &Info);
    benchmark::DoNotOptimize(::pread(Fd, Bytes.data(), Bytes.size(), TreasuryField.Offset));
    ::close(Fd);
  }
}
BENCHMARK(TreasuryLoadFloor);

void TreasurySave(benchmark::State& State) {
  for (auto _ : State) CheckOk(State, SaveTreasury(GameFile(), GameIdentity(), 2500));
}
BENCHMARK(TreasurySave);

void TreasurySaveFloor(benchmark::State& State) {
  const auto Bytes = EncodeTreasury(2500);
  for (auto _ : State) {
    const int Fd = ::open(GameFile().c_str(), O_RDWR);
    struct stat Info {};
    ::fstat(Fd, &Info);
    benchmark::DoNotOptimize(::pwrite(Fd, Bytes.data(), Bytes.size(), TreasuryField.Offset));
    ::fdatasync(Fd);
    ::close(Fd);
  }
}
BENCHMARK(TreasurySaveFloor);

// Collects every result quietly, then prints one short table: each file
// operation beside its floor, and the codec's costs.
class TSummary : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& Result : Runs)
      if (!Result.error_occurred)
        Nanoseconds[Result.benchmark_name()] =
            Result.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(Result.time_unit) * 1e9;
  }
  void Print() const {
    std::printf("Codec and rules, per race:\n");
    for (const char* Name : {"DecodeRace", "EncodeRace", "Balance", "HomeWorld"})
      std::printf("  %-14s %8.1f ns\n", Name, At(Name));
    std::printf("File operations (file in %s):\n", std::getenv("BENCH_DIR") ? std::getenv("BENCH_DIR") : ".");
    std::printf("  %-14s %10s %10s %7s\n", "", "ours", "floor", "ratio");
    for (const char* Name : {"RaceLoad", "RaceSave", "TreasuryLoad", "TreasurySave"}) {
      const double Ours = At(Name), Floor = At(std::string(Name) + "Floor");
      std::printf("  %-14s %7.1f us %7.1f us %6.2fx\n", Name, Ours / 1e3, Floor / 1e3, Ours / Floor);
    }
  }

 private:
  double At(const std::string& Name) const {
    const auto Found = Nanoseconds.find(Name);
    return Found == Nanoseconds.end() ? 0 : Found->second;
  }
  std::map<std::string, double> Nanoseconds;
};

}  // namespace

int main(int ArgC, char** ArgV) {
  benchmark::Initialize(&ArgC, ArgV);
  TSummary Summary;
  benchmark::RunSpecifiedBenchmarks(&Summary);
  Summary.Print();
  benchmark::Shutdown();
  return 0;
}
