// time_convert, text form to text form, beside the C library doing the same job with
// strptime then strftime. Prints the median CPU time per conversion and the ratios
// at the end.
#include <benchmark/benchmark.h>
#include <qorn.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* time_21 = "13:05:09.07";
constexpr const char* time_1 = "1:05 PM";

// Form 21 to form 5: "13:05:09.07" to "1:05:09.07 PM". strptime has no field for
// hundredths, so the two digits after the point go into strftime's format as text.
bool libc_21_to_5(const char* text, char* out, std::size_t size) {
  std::tm tm{};
  const char* rest = strptime(text, "%H:%M:%S.", &tm);
  if (!rest || rest[0] < '0' || rest[0] > '9' || rest[1] < '0' || rest[1] > '9') return false;
  char format[] = "%-I:%M:%S.00 %p";
  format[10] = rest[0];
  format[11] = rest[1];
  return std::strftime(out, size, format, &tm) != 0;
}

// Form 1 to form 24: "1:05 PM" to "13h05m00s00c".
bool libc_1_to_24(const char* text, char* out, std::size_t size) {
  std::tm tm{};
  if (!strptime(text, "%I:%M %p", &tm)) return false;
  return std::strftime(out, size, "%Hh%Mm%Ss00c", &tm) != 0;
}

void check_same(benchmark::State& state, const char* ours, const char* theirs) {
  if (std::strcmp(ours, theirs) != 0)
    state.SkipWithError(("results differ: " + std::string(ours) + " / " + theirs).c_str());
}

void BM_qorn_time_21_to_5(benchmark::State& state) {
  char out[qorn::TIME_TEXT_SIZE];
  for (auto _ : state) {
    benchmark::DoNotOptimize(qorn::time_convert(time_21, out, 21, 5));
    benchmark::ClobberMemory();
  }
  char theirs[64];
  libc_21_to_5(time_21, theirs, sizeof theirs);
  check_same(state, out, theirs);
}

void BM_libc_time_21_to_5(benchmark::State& state) {
  char out[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(libc_21_to_5(time_21, out, sizeof out));
    benchmark::ClobberMemory();
  }
}

void BM_qorn_time_1_to_24(benchmark::State& state) {
  char out[qorn::TIME_TEXT_SIZE];
  for (auto _ : state) {
    benchmark::DoNotOptimize(qorn::time_convert(time_1, out, 1, 24));
    benchmark::ClobberMemory();
  }
  char theirs[64];
  libc_1_to_24(time_1, theirs, sizeof theirs);
  check_same(state, out, theirs);
}

void BM_libc_time_1_to_24(benchmark::State& state) {
  char out[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(libc_1_to_24(time_1, out, sizeof out));
    benchmark::ClobberMemory();
  }
}

// The machine is shared: several repetitions, and the summary takes their median.
BENCHMARK(BM_qorn_time_21_to_5)->Repetitions(5)->DisplayAggregatesOnly();
BENCHMARK(BM_libc_time_21_to_5)->Repetitions(5)->DisplayAggregatesOnly();
BENCHMARK(BM_qorn_time_1_to_24)->Repetitions(5)->DisplayAggregatesOnly();
BENCHMARK(BM_libc_time_1_to_24)->Repetitions(5)->DisplayAggregatesOnly();

// Keeps each benchmark's median CPU time per iteration, in nanoseconds, for the
// summary. CPU time rather than wall time, so that other processes' turns on the
// cores do not count against either side.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
          !run.error_occurred)
        nanoseconds[run.run_name.function_name] =
            run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
            benchmark::GetTimeUnitMultiplier(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> nanoseconds;
};

void print_ratio(const RecordingReporter& reporter, const char* label, const std::string& ours,
                 const std::string& theirs) {
  auto o = reporter.nanoseconds.find(ours);
  auto t = reporter.nanoseconds.find(theirs);
  if (o == reporter.nanoseconds.end() || t == reporter.nanoseconds.end()) return;
  std::printf(
      "%-14s qorn %6.2f ns (target < 25 ns)  strptime+strftime %7.2f ns  ratio %5.1fx (target 5x) "
      "%s\n",
      label, o->second, t->second, t->second / o->second,
      t->second / o->second >= 5.0 && o->second < 25.0 ? "(target met)" : "(TARGET MISSED)");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\n");
  print_ratio(reporter, "time 21 -> 5", "BM_qorn_time_21_to_5", "BM_libc_time_21_to_5");
  print_ratio(reporter, "time 1 -> 24", "BM_qorn_time_1_to_24", "BM_libc_time_1_to_24");
  return 0;
}
