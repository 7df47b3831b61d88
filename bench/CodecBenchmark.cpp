// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the editors' pure work costs per race: the record codec, the balance
// and the home-world text. Google Benchmark times them; one short table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "SampleRace.h"
#include "HomeWorldText.h"
#include "PickPointBalance.h"
#include "RaceRecordCodec.h"

using namespace savedgame;

namespace {

// The record is encoded once before the loop, so only decoding is timed. DoNotOptimize keeps the
// compiler from dropping a result that nothing reads.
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

// Collects every result quietly, then prints one line per benchmark.
class TSummary : public benchmark::BenchmarkReporter {
 public:
  // Returning true lets the benchmarks run; false would stop them. Nothing is printed here, which
  // keeps the machine details out of the table.
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& Runs) override {
    // Converts the time per iteration from the run's own unit to seconds, then to nanoseconds: 2
    // us / 1e6 * 1e9 = 2000. A later run of the same name replaces the earlier figure, and failed
    // runs leave no entry.
    for (const Run& Result : Runs)
      if (!Result.error_occurred)
        Nanoseconds[Result.benchmark_name()] =
            Result.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(Result.time_unit) * 1e9;
  }
  void Print() const {
    std::printf("Codec and rules, per race:\n");
    // The map yields names alphabetically, so Balance comes first although DecodeRace is
    // registered first.
    for (const auto& [Name, Time] : Nanoseconds) std::printf("  %-14s %8.1f ns\n", Name.c_str(), Time);
  }

 private:
  std::map<std::string, double> Nanoseconds;
};

}  // namespace

int main(int ArgC, char** ArgV) {
  // Takes the library's own flags out of the arguments, so it must precede the run.
  benchmark::Initialize(&ArgC, ArgV);
  TSummary Summary;
  benchmark::RunSpecifiedBenchmarks(&Summary);
  Summary.Print();
  benchmark::Shutdown();
  return 0;
}
