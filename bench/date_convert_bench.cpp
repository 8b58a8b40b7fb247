// date_convert against the C library doing the same conversions, in one run, with the
// ratios printed at the end.
#include <benchmark/benchmark.h>
#include <qorn/dateconv.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

// --- One conversion each way: ours, and the C library's. ---

template <std::int16_t From, std::int16_t To>
void ours_text(benchmark::State& state, const char* source) {
  char out[qorn::date_convert_text_size];
  for (auto _ : state) {
    benchmark::DoNotOptimize(source);
    benchmark::DoNotOptimize(qorn::date_convert(source, out, From, To));
    benchmark::ClobberMemory();
  }
}

void libc_text(benchmark::State& state, const char* source, const char* in_format,
               const char* out_format) {
  char out[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(source);
    std::tm parts{};
    strptime(source, in_format, &parts);
    benchmark::DoNotOptimize(std::strftime(out, sizeof out, out_format, &parts));
    benchmark::ClobberMemory();
  }
}

// The C library through a day number: text to time_t and back to a text.
void libc_via_day(benchmark::State& state, const char* source, const char* in_format,
                  const char* out_format) {
  char out[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(source);
    std::tm parts{};
    strptime(source, in_format, &parts);
    std::time_t seconds = timegm(&parts);
    std::tm back{};
    gmtime_r(&seconds, &back);
    benchmark::DoNotOptimize(std::strftime(out, sizeof out, out_format, &back));
    benchmark::ClobberMemory();
  }
}

void BM_ours_1_to_24(benchmark::State& s) {
  ours_text<1, 24>(s, "03-07-88");
}
void BM_libc_1_to_24(benchmark::State& s) {
  libc_text(s, "03-07-88", "%m-%d-%y", "%Y-%m-%d");
}
void BM_libc_day_1_to_24(benchmark::State& s) {
  libc_via_day(s, "03-07-88", "%m-%d-%y", "%Y-%m-%d");
}

void BM_ours_13_to_39(benchmark::State& s) {
  ours_text<13, 39>(s, "03/07/88");
}
void BM_libc_13_to_39(benchmark::State& s) {
  libc_text(s, "03/07/88", "%m/%d/%y", "%B %d, %Y");
}

void BM_ours_11_to_35(benchmark::State& s) {
  ours_text<11, 35>(s, "Mar 7, 1988");
}
void BM_libc_11_to_35(benchmark::State& s) {
  libc_text(s, "Mar 7, 1988", "%b %d, %Y", "%-d-%b-%y");
}

void BM_ours_39_to_3(benchmark::State& s) {
  ours_text<39, 3>(s, "September 30, 1999");
}
void BM_libc_39_to_3(benchmark::State& s) {
  libc_text(s, "September 30, 1999", "%B %d, %Y", "%y-%m-%d");
}

// Text to the Julian day number (form 6).
void BM_ours_1_to_6(benchmark::State& state) {
  const char* source = "03-07-88";
  double out = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(source);
    benchmark::DoNotOptimize(qorn::date_convert(source, &out, 1, 6));
    benchmark::DoNotOptimize(out);
  }
}
void BM_libc_day_1_to_6(benchmark::State& state) {
  const char* source = "03-07-88";
  for (auto _ : state) {
    benchmark::DoNotOptimize(source);
    std::tm parts{};
    strptime(source, "%m-%d-%y", &parts);
    double julian = static_cast<double>(timegm(&parts) / 86400) + 2440588.0;
    benchmark::DoNotOptimize(julian);
  }
}

// Year and day of the year (form 7) to a text.
void BM_ours_7_to_24(benchmark::State& state) {
  double source = 88067.0;
  char out[qorn::date_convert_text_size];
  for (auto _ : state) {
    benchmark::DoNotOptimize(source);
    benchmark::DoNotOptimize(qorn::date_convert(&source, out, 7, 24));
    benchmark::ClobberMemory();
  }
}
void BM_libc_day_7_to_24(benchmark::State& state) {
  double source = 88067.0;
  char out[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(source);
    std::tm parts{};
    parts.tm_year = static_cast<int>(source / 1000.0);
    parts.tm_mday = static_cast<int>(source - parts.tm_year * 1000.0);
    std::time_t seconds = timegm(&parts);
    std::tm back{};
    gmtime_r(&seconds, &back);
    benchmark::DoNotOptimize(std::strftime(out, sizeof out, "%Y-%m-%d", &back));
    benchmark::ClobberMemory();
  }
}

// The machine is shared: each figure is the best of several runs, which is the one least
// disturbed by other work.
void repeated(benchmark::internal::Benchmark* b) {
  b->Repetitions(7)->ReportAggregatesOnly(true)->ComputeStatistics(
      "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

BENCHMARK(BM_ours_1_to_24)->Apply(repeated);
BENCHMARK(BM_libc_1_to_24)->Apply(repeated);
BENCHMARK(BM_libc_day_1_to_24)->Apply(repeated);
BENCHMARK(BM_ours_13_to_39)->Apply(repeated);
BENCHMARK(BM_libc_13_to_39)->Apply(repeated);
BENCHMARK(BM_ours_11_to_35)->Apply(repeated);
BENCHMARK(BM_libc_11_to_35)->Apply(repeated);
BENCHMARK(BM_ours_39_to_3)->Apply(repeated);
BENCHMARK(BM_libc_39_to_3)->Apply(repeated);
BENCHMARK(BM_ours_1_to_6)->Apply(repeated);
BENCHMARK(BM_libc_day_1_to_6)->Apply(repeated);
BENCHMARK(BM_ours_7_to_24)->Apply(repeated);
BENCHMARK(BM_libc_day_7_to_24)->Apply(repeated);

// Keeps every run's time per iteration so that the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> nanoseconds;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
        nanoseconds[run.run_name.function_name] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

void print_ratio(const RatioReporter& reporter, const std::string& ours, const std::string& theirs,
                 double target) {
  auto a = reporter.nanoseconds.find("BM_ours_" + ours);
  auto b = reporter.nanoseconds.find("BM_libc_" + theirs);
  if (a == reporter.nanoseconds.end() || b == reporter.nanoseconds.end()) return;
  double ratio = b->second / a->second;
  std::printf("%-12s %7.1f ns  vs libc %-16s %8.1f ns  ratio %6.1fx  (target %2.0fx%s)\n",
              ours.c_str(), a->second, theirs.c_str(), b->second, ratio, target,
              ratio >= target ? "" : ", MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nRatios (C library time / date_convert time):\n");
  print_ratio(reporter, "1_to_24", "1_to_24", 5);
  print_ratio(reporter, "1_to_24", "day_1_to_24", 10);
  print_ratio(reporter, "13_to_39", "13_to_39", 5);
  print_ratio(reporter, "11_to_35", "11_to_35", 5);
  print_ratio(reporter, "39_to_3", "39_to_3", 5);
  print_ratio(reporter, "1_to_6", "day_1_to_6", 10);
  print_ratio(reporter, "7_to_24", "day_7_to_24", 10);
  bool fast = true;
  for (const auto& [name, ns] : reporter.nanoseconds)
    if (name.rfind("BM_ours_", 0) == 0 && ns >= 25.0) fast = false;
  std::printf("Every date_convert conversion under 25 ns: %s\n", fast ? "yes" : "NO");
  return 0;
}
