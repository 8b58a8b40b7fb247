// What the converter benchmarks share: how each figure is taken, and the ratios against the
// C library printed after the table.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qorn_bench {

// The machine is shared: each figure is the best of several runs, which is the one least
// disturbed by other work.
inline void best_of_runs(benchmark::internal::Benchmark* b) {
  b->Repetitions(7)->ReportAggregatesOnly(true)->ComputeStatistics(
      "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

// Keeps each benchmark's best CPU time per iteration, in nanoseconds, so that the ratios can
// be printed after the table. CPU time rather than wall time, so that other processes' turns
// on the cores do not count against either side.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> nanoseconds;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min" && !run.error_occurred)
        nanoseconds[run.run_name.function_name] =
            run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
            benchmark::GetTimeUnitMultiplier(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }

  // BM_libc_<theirs> over BM_ours_<ours>, printed with the target ratio.
  void print_ratio(const std::string& ours, const std::string& theirs, double target) const {
    auto a = nanoseconds.find("BM_ours_" + ours);
    auto b = nanoseconds.find("BM_libc_" + theirs);
    if (a == nanoseconds.end() || b == nanoseconds.end()) return;
    double ratio = b->second / a->second;
    std::printf("%-12s %7.1f ns  vs libc %-16s %8.1f ns  ratio %6.1fx  (target %2.0fx%s)\n",
                ours.c_str(), a->second, theirs.c_str(), b->second, ratio, target,
                ratio >= target ? "" : ", MISSED");
  }

  // Whether every one of our conversions (BM_ours_*) took less than `limit` nanoseconds.
  void print_all_under(const char* what, double limit) const {
    bool fast = true;
    for (const auto& [name, ns] : nanoseconds)
      if (name.rfind("BM_ours_", 0) == 0 && ns >= limit) fast = false;
    std::printf("Every %s conversion under %.0f ns: %s\n", what, limit, fast ? "yes" : "NO");
  }
};

// Runs the benchmarks chosen on the command line through the reporter; false on a bad argument.
inline bool run_benchmarks(int argc, char** argv, RatioReporter& reporter) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return true;
}

}  // namespace qorn_bench
