#!/usr/bin/env bash
# Runs every fuzz target for a bounded time, starting from its seed corpus in
# fuzz/corpus/<target>/. New inputs go to <build>/fuzz/corpus/<target>/, crash inputs to
# <build>/fuzz/artifacts/. Any crash fails the run.
# Usage: fuzz/run-fuzzers.sh [build-dir] [seconds-per-target] [runs-per-target] [target...]
# Seconds 0 is no time limit; runs -1 (the default) no limit on executions. Without targets,
# all of them. A long run of two targets:
#   fuzz/run-fuzzers.sh build-fuzz 0 10000000 getget_fuzz menu_fuzz
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-build-fuzz}"
seconds="${2:-20}"
runs="${3:--1}"
targets=("${@:4}")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(input_parser_fuzz input_reports_fuzz date_text_fuzz date_convert_fuzz
    time_convert_fuzz filespec_fuzz getget_fuzz menu_fuzz env_readers_fuzz)
fi

status=0
dictionary() {
  case $1 in
    input_parser_fuzz | input_reports_fuzz) echo "$here/input_parser.dict" ;;
    date_text_fuzz | date_convert_fuzz) echo "$here/date.dict" ;;
    time_convert_fuzz) echo "$here/time.dict" ;;
    filespec_fuzz) echo "$here/filespec.dict" ;;
    env_readers_fuzz) echo "$here/env_readers.dict" ;;
    getget_fuzz | menu_fuzz) echo "$here/keys.dict" ;;
  esac
}

for target in "${targets[@]}"; do
  binary="$build/fuzz/$target"
  work="$build/fuzz/corpus/$target"
  artifacts="$build/fuzz/artifacts/$target/"
  mkdir -p "$work" "$artifacts"
  echo "== $target: ${seconds}s, $runs runs (-1: no limit)"
  if ! "$binary" -max_total_time="$seconds" -runs="$runs" -max_len=256 -timeout=10 -rss_limit_mb=1024 \
      -print_final_stats=1 -dict="$(dictionary $target)" -artifact_prefix="$artifacts" "$work" "$here/corpus/$target" \
      >"$build/fuzz/$target.log" 2>&1; then
    tail -n 60 "$build/fuzz/$target.log"
    echo "== $target FAILED: crash input in $artifacts"
    status=1
  else
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$build/fuzz/$target.log" || true
  fi
done
exit $status
