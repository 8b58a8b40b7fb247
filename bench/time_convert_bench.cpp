// time_convert, text form to text form, beside the C library doing the same job with
// strptime then strftime, with the ratios printed at the end.
#include <benchmark/benchmark.h>
#include <qorn.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "bench_support.h"

namespace {

// --- The C library's way to each conversion. ---

using LibcConversion = bool (*)(const char* text, char* out, std::size_t size);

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

// --- One conversion each way. Ours is checked against the C library's result, so that
// both sides are known to do the same job. ---

template <std::int16_t From, std::int16_t To, LibcConversion Libc>
void ours_text(benchmark::State& state, const char* source) {
  char out[qorn::time_forms[To - 1].size];
  for (auto _ : state) {
    benchmark::DoNotOptimize(source);
    benchmark::DoNotOptimize(qorn::time_convert(source, out, From, To));
    benchmark::ClobberMemory();
  }
  char theirs[64];
  Libc(source, theirs, sizeof theirs);
  if (std::strcmp(out, theirs) != 0)
    state.SkipWithError(("results differ: " + std::string(out) + " / " + theirs).c_str());
}

void libc_text(benchmark::State& state, LibcConversion convert, const char* source) {
  char out[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(source);
    benchmark::DoNotOptimize(convert(source, out, sizeof out));
    benchmark::ClobberMemory();
  }
}

void BM_ours_21_to_5(benchmark::State& s) {
  ours_text<21, 5, libc_21_to_5>(s, "13:05:09.07");
}
void BM_libc_21_to_5(benchmark::State& s) {
  libc_text(s, libc_21_to_5, "13:05:09.07");
}

void BM_ours_1_to_24(benchmark::State& s) {
  ours_text<1, 24, libc_1_to_24>(s, "1:05 PM");
}
void BM_libc_1_to_24(benchmark::State& s) {
  libc_text(s, libc_1_to_24, "1:05 PM");
}

BENCHMARK(BM_ours_21_to_5)->Apply(qorn_bench::best_of_runs);
BENCHMARK(BM_libc_21_to_5)->Apply(qorn_bench::best_of_runs);
BENCHMARK(BM_ours_1_to_24)->Apply(qorn_bench::best_of_runs);
BENCHMARK(BM_libc_1_to_24)->Apply(qorn_bench::best_of_runs);

}  // namespace

int main(int argc, char** argv) {
  qorn_bench::RatioReporter reporter;
  if (!qorn_bench::run_benchmarks(argc, argv, reporter)) return 1;

  std::printf("\nRatios (C library time / time_convert time):\n");
  reporter.print_ratio("21_to_5", "21_to_5", 5);
  reporter.print_ratio("1_to_24", "1_to_24", 5);
  reporter.print_all_under("time_convert", 25.0);
  return 0;
}
