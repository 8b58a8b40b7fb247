// date_convert against the C library doing the same conversions, in one run, with the
// ratios printed at the end.
#include <benchmark/benchmark.h>
#include <qorn/dateconv.h>

#include <cstdio>
#include <ctime>

#include "bench_support.h"

namespace {

// --- One conversion each way: ours, and the C library's. ---

template <std::int16_t From, std::int16_t To>
void ours_text(benchmark::State& state, const char* source) {
  // The buffer takes its size from the target form's entry in the library's table of forms; form
  // numbers start at 1, so the entry for form To is at To - 1.
  char out[qorn::date_forms[To - 1].size];
  for (auto _ : state) {
    // Hiding the source pointer from the optimiser stops it treating the constant text as known
    // and folding the conversion out of the loop.
    benchmark::DoNotOptimize(source);
    benchmark::DoNotOptimize(qorn::date_convert(source, out, From, To));
    // Makes the stores into out count as observed, so the work of writing the result is timed on
    // every iteration.
    benchmark::ClobberMemory();
  }
}

// This is the C library's direct way: strptime fills a broken-down time, then strftime writes the
// target text.
void libc_text(benchmark::State& state, const char* source, const char* in_format,
               const char* out_format) {
  char out[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(source);
    // Zeroed on every iteration, so fields that strptime does not set, such as the time of day,
    // start from the same state on each run.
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
    // This path turns the text into seconds with timegm and back with gmtime_r before formatting,
    // so its figure is held to the target of 10 in main rather than 5.
    strptime(source, in_format, &parts);
    std::time_t seconds = timegm(&parts);
    std::tm back{};
    gmtime_r(&seconds, &back);
    benchmark::DoNotOptimize(std::strftime(out, sizeof out, out_format, &back));
    benchmark::ClobberMemory();
  }
}

void BM_ours_1_to_24(benchmark::State& s) {
  // With %y, 88 becomes 1988 (POSIX puts 69 to 99 in the 1900s), so the libc twin writes
  // "1988-03-07".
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
  // With this format the libc twin writes "March 07, 1988".
  libc_text(s, "03/07/88", "%m/%d/%y", "%B %d, %Y");
}

void BM_ours_11_to_35(benchmark::State& s) {
  ours_text<11, 35>(s, "Mar 7, 1988");
}
void BM_libc_11_to_35(benchmark::State& s) {
  // %-d drops the leading zero of the day, so "Mar 7, 1988" becomes "7-Mar-88".
  libc_text(s, "Mar 7, 1988", "%b %d, %Y", "%-d-%b-%y");
}

void BM_ours_39_to_3(benchmark::State& s) {
  ours_text<39, 3>(s, "September 30, 1999");
}
void BM_libc_39_to_3(benchmark::State& s) {
  // "September 30, 1999" becomes "99-09-30".
  libc_text(s, "September 30, 1999", "%B %d, %Y", "%y-%m-%d");
}

// Text to the Julian day number (form 6).
void BM_ours_1_to_6(benchmark::State& state) {
  const char* source = "03-07-88";
  // Form 6 is a double, so a plain double receives the result; the assertion stops the build if
  // the table gives it another size.
  static_assert(qorn::date_forms[6 - 1].size == sizeof(double));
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
    // Whole days since 1 January 1970, plus 2440588, the Julian day number of that date:
    // 1988-03-07 is 6640 days on, which gives 2447228.
    double julian = static_cast<double>(timegm(&parts) / 86400) + 2440588.0;
    benchmark::DoNotOptimize(julian);
  }
}

// Year and day of the year (form 7) to a text.
void BM_ours_7_to_24(benchmark::State& state) {
  // Two-digit year, then a three-digit day of the year: year 88, day 67, which is 7 March in the
  // leap year 1988 (31 + 29 + 7).
  double source = 88067.0;
  char out[qorn::date_forms[24 - 1].size];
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
    // tm_year counts from 1900, so 88 stands for 1988.
    parts.tm_year = static_cast<int>(source / 1000.0);
    // The day of the year goes into tm_mday with tm_mon left at 0; timegm normalises "January 67"
    // of 1988 to 7 March.
    parts.tm_mday = static_cast<int>(source - parts.tm_year * 1000.0);
    std::time_t seconds = timegm(&parts);
    std::tm back{};
    gmtime_r(&seconds, &back);
    benchmark::DoNotOptimize(std::strftime(out, sizeof out, "%Y-%m-%d", &back));
    benchmark::ClobberMemory();
  }
}

// Each benchmark gets the repetitions and the "min" aggregate, which is the only figure the
// reporter keeps.
BENCHMARK(BM_ours_1_to_24)->Apply(qorn_bench::best_of_runs);
BENCHMARK(BM_libc_1_to_24)->Apply(qorn_bench::best_of_runs);
BENCHMARK(BM_libc_day_1_to_24)->Apply(qorn_bench::best_of_runs);
BENCHMARK(BM_ours_13_to_39)->Apply(qorn_bench::best_of_runs);
BENCHMARK(BM_libc_13_to_39)->Apply(qorn_bench::best_of_runs);
BENCHMARK(BM_ours_11_to_35)->Apply(qorn_bench::best_of_runs);
BENCHMARK(BM_libc_11_to_35)->Apply(qorn_bench::best_of_runs);
BENCHMARK(BM_ours_39_to_3)->Apply(qorn_bench::best_of_runs);
BENCHMARK(BM_libc_39_to_3)->Apply(qorn_bench::best_of_runs);
BENCHMARK(BM_ours_1_to_6)->Apply(qorn_bench::best_of_runs);
BENCHMARK(BM_libc_day_1_to_6)->Apply(qorn_bench::best_of_runs);
BENCHMARK(BM_ours_7_to_24)->Apply(qorn_bench::best_of_runs);
BENCHMARK(BM_libc_day_7_to_24)->Apply(qorn_bench::best_of_runs);

}  // namespace

int main(int argc, char** argv) {
  qorn_bench::RatioReporter reporter;
  // Status 1 is returned when the command line has an argument the benchmark library does not
  // recognise.
  if (!qorn_bench::run_benchmarks(argc, argv, reporter)) return 1;

  std::printf("\nRatios (C library time / date_convert time):\n");
  // The two names are the suffixes after BM_ours_ and BM_libc_; a pair is skipped when either side
  // was filtered out or failed.
  reporter.print_ratio("1_to_24", "1_to_24", 5);
  // Our same conversion is set against the libc path through a day number, with the higher target.
  reporter.print_ratio("1_to_24", "day_1_to_24", 10);
  reporter.print_ratio("13_to_39", "13_to_39", 5);
  reporter.print_ratio("11_to_35", "11_to_35", 5);
  reporter.print_ratio("39_to_3", "39_to_3", 5);
  reporter.print_ratio("1_to_6", "day_1_to_6", 10);
  reporter.print_ratio("7_to_24", "day_7_to_24", 10);
  // This line covers every BM_ours_ figure recorded, including the conversions to and from forms 6
  // and 7.
  reporter.print_all_under("date_convert", 25.0);
  // The status stays 0 even when a target is reported as MISSED.
  return 0;
}
