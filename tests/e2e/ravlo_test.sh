#!/usr/bin/env bash
# ravlo: the chart for fixed dates, the usage text and exit statuses, and that nothing
# but the usage text ever goes to standard output.
source "${QORN_E2E:-$(dirname "$0")}/lib.sh"
here=${QORN_E2E:-$(dirname "$0")}
expected=$here/ravlo
ravlo=$QORN_BIN/ravlo
command -v faketime >/dev/null || fail "faketime is needed to fix the date"

# run_ravlo DATE ARGS...: runs ravlo on that day; status in $status, output in files.
run_ravlo() {
  local day=$1
  shift
  status=0
  faketime "$day 12:00:00" "$ravlo" "$@" >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" || status=$?
}

# The chart of a fixed day matches, byte for byte, and standard output stays empty.
check_chart() {
  local day=$1 chart=$E2E_TMP/chart-$1.txt
  run_ravlo "$day" "$chart"
  [ "$status" -eq 0 ] || fail "ravlo on $day exited $status"
  [ ! -s "$E2E_TMP/stdout" ] || fail "ravlo on $day wrote to standard output"
  diff -u "$expected/chart-$day.txt" "$chart" || fail "chart for $day differs"
}

check_usage() {
  local what=$1
  [ "$status" -eq 1 ] || fail "$what: exit status $status, expected 1"
  cmp "$expected/usage.txt" "$E2E_TMP/stdout" || fail "$what: usage text differs"
}

# 15 March 1988: every form of the day, the weekday and the record block.
check_chart 1988-03-15
grep -q '^Day of week: 2   =   Tuesday$' "$E2E_TMP/chart-1988-03-15.txt" || fail "weekday"
grep -q '^full:     2     15     88          March 15, 1988$' "$E2E_TMP/chart-1988-03-15.txt" ||
  fail "the full text does not read back into the record"

# After 1999 the short year has three digits and the conversions take those paths.
check_chart 2001-01-15
grep -q '^Greg-USA   01-15-101  15-01-101  101-01-15 ' "$E2E_TMP/chart-2001-01-15.txt" ||
  fail "three-digit short year"

# Without an argument: the usage text, exit 1, nothing on standard error.
run_ravlo 1988-03-15
check_usage "no argument"
[ ! -s "$E2E_TMP/stderr" ] || fail "no argument: standard error has '$(cat "$E2E_TMP/stderr")'"

# A file that cannot be created: the usage text, exit 1, no file, and the reason on
# standard error.
run_ravlo 1988-03-15 "$E2E_TMP/no/such/dir/chart.txt"
check_usage "uncreatable file"
[[ $(cat "$E2E_TMP/stderr") == "ravlo: cannot create $E2E_TMP/no/such/dir/chart.txt: No such file or directory" ]] ||
  fail "uncreatable file: standard error has '$(cat "$E2E_TMP/stderr")'"
[ ! -e "$E2E_TMP/no" ] || fail "something was created"

# A chart that cannot be written out is reported, not passed off as written.
if [ -w /dev/full ]; then
  run_ravlo 1988-03-15 /dev/full
  [ "$status" -eq 1 ] || fail "write to a full device exited $status"
  [ ! -s "$E2E_TMP/stdout" ] || fail "write error went to standard output"
  grep -q 'ravlo: cannot write /dev/full' "$E2E_TMP/stderr" || fail "no write error message"
fi

# The entry point of `make demo`: today's chart on the terminal.
demo_out=$(bash "$here/../../demo/run-demo.sh" "$QORN_BIN")
grep -q '^DATEQN$' <<<"$demo_out" || fail "run-demo.sh shows no chart"
grep -q '^Day of week: ' <<<"$demo_out" || fail "run-demo.sh chart is incomplete"

echo "ravlo: all checks passed"
