#!/usr/bin/env bash
# ponvex: today's date through two numbered forms, one line on standard output.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

ponvex="$QORN_BIN/ponvex"

# run DATE ARGS...: ponvex on that day, output and errors captured, stdin not a terminal.
run() {
  local day=$1
  shift
  set +e
  faketime "$day 12:00:00" "$ponvex" "$@" </dev/null >"$E2E_TMP/out" 2>"$E2E_TMP/err"
  status=$?
  set -e
  [[ ! -s "$E2E_TMP/err" ]] || fail "ponvex $* wrote to standard error: $(cat "$E2E_TMP/err")"
}

# expect STATUS TEXT: the last run ended with STATUS and printed exactly TEXT.
expect() {
  local want_status=$1 want_text=$2
  [[ $status == "$want_status" ]] || fail "status $status, expected $want_status"
  printf '%s' "$want_text" | cmp -s - "$E2E_TMP/out" ||
    fail "output differs:$(diff <(printf '%s' "$want_text") "$E2E_TMP/out")"
}

run 1988-03-07 1 24
expect 0 $'Today\'s date:  3- 7-88     Stype 1:  03-07-88   ->   Dtype 24:  1988-03-07\n'

run 1988-03-07 4 6
expect 0 $'Today\'s date:  3- 7-88     Stype 4:  880307.000000   ->   Dtype 6:  2447228.000000\n'

run 1988-03-07 10 9
expect 0 $'Today\'s date:  3- 7-88     Stype 10:  7 2 88   ->   Dtype 9:  7 3 88\n'

run 1988-03-07 12 39
expect 0 $'Today\'s date:  3- 7-88     Stype 12:  March 7, 1988   ->   Dtype 39:  March 07, 1988\n'

run 1988-03-07 35 8 extra arguments
expect 0 $'Today\'s date:  3- 7-88     Stype 35:  7-Mar-88   ->   Dtype 8:  1988067.000000\n'

# After 1999 the year less 1900 has three digits and every form carries it on.
run 2026-12-12 1 24
expect 0 $'Today\'s date: 12-12-126     Stype 1:  12-12-126   ->   Dtype 24:  2026-12-12\n'

invalid=$'Invalid format (must be 1-43)\n'
for args in "0 5" "5 44" "-1 1" "1 x"; do
  # shellcheck disable=SC2086
  run 1988-03-07 $args
  expect 2 "$invalid"
done

usage=$'Ponvex is a demonstration program of the advanced date conversions of QORN.\n\n'
usage+=$'Usage:  ponvex stype dtype\n\n'
usage+=$'    ponvex will convert today\'s date from stype format\n'
usage+=$'    to dtype format. See QORN.DOC for more details\n'
run 1988-03-07 5
expect 1 "$usage"
run 1988-03-07
expect 1 "$usage"

# Every pair of forms on one day: one line each, status 0, nothing else.
for s in $(seq 1 43); do
  for d in 1 9 10 24 39 43; do
    run 1988-03-07 "$s" "$d"
    [[ $status == 0 ]] || fail "ponvex $s $d ended with $status"
    [[ $(wc -l <"$E2E_TMP/out") == 1 ]] || fail "ponvex $s $d printed $(cat "$E2E_TMP/out")"
  done
done

# A closed reader does not hang it or leave a partial mess.
faketime "1988-03-07 12:00:00" "$ponvex" 1 24 | head -c 5 >/dev/null

echo "ponvex: all checks passed"
