#!/usr/bin/env bash
# zirtel: the current time, fixed by faketime, in two forms; plus its usage and errors.
source "${QORN_E2E:-$(dirname "$0")}/lib.sh"

zirtel=$QORN_BIN/zirtel

# run_at TIME ARGS...: zirtel's standard output at that frozen local time, into $out,
# its exit status into $status and its standard error into $E2E_TMP/err.
run_at() {
  local when=$1
  shift
  status=0
  TZ=UTC faketime -f "2026-12-12 $when" "$zirtel" "$@" >"$E2E_TMP/out" 2>"$E2E_TMP/err" || status=$?
  out=$(cat "$E2E_TMP/out"; printf x)
  out=${out%x}
  [ -s "$E2E_TMP/err" ] && fail "zirtel $* wrote to standard error: $(cat "$E2E_TMP/err")"
  return 0
}

# expect_at TIME STATUS OUTPUT ARGS...
expect_at() {
  local when=$1 want_status=$2 want=$3
  shift 3
  run_at "$when" "$@"
  [ "$out" = "$want" ] || fail "zirtel $*: got $(printf '%q' "$out"), want $(printf '%q' "$want")"
  [ "$status" = "$want_status" ] || fail "zirtel $*: status $status, want $want_status"
}

expect_at 13:05:09.07 0 $'Current time: 13:05:09.07\nStype 21:  13:05:09.07   ->   Dtype 1:  1:05 PM\n' 21 1
expect_at 13:05:09.07 0 $'Current time: 13:05:09.07\nStype 7:  13 5 9 7   ->   Dtype 8:  4710907.000000\n' 7 8
expect_at 13:05:09.07 0 $'Current time: 13:05:09.07\nStype 2:  13:05   ->   Dtype 6:  13:05:00.00\n' 2 6
expect_at 13:05:09.07 0 $'Current time: 13:05:09.07\nStype 9:  47109.070000   ->   Dtype 24:  13h05m09s07c\n' 9 24
expect_at 13:05:09.07 0 $'Current time: 13:05:09.07\nStype 15:  13h 5m 9s 7c   ->   Dtype 20:  01:05:09.07 PM\n' 15 20 extra
expect_at 00:00:00.00 0 $'Current time: 0:00:00.00\nStype 16:  12:00 AM   ->   Dtype 17:  00:00\n' 16 17
expect_at 12:00:00.00 0 $'Current time: 12:00:00.00\nStype 1:  12:00 PM   ->   Dtype 2:  12:00\n' 1 2

invalid=$'Invalid format (must be 1-24)\n'
expect_at 13:05:09.07 2 "$invalid" 0 1
expect_at 13:05:09.07 2 "$invalid" 1 25
expect_at 13:05:09.07 2 "$invalid" abc 5

usage=$'Zirtel is a demonstration program of the time conversions of QORN.\n\n'
usage+=$'Usage:  zirtel stype dtype\n\n'
usage+=$'    zirtel will convert the current time from stype format\n'
usage+=$'    to dtype format. See QORN.DOC for more details\n'
expect_at 13:05:09.07 1 "$usage" 21
expect_at 13:05:09.07 1 "$usage"

# Output goes through a pipe byte for byte, with no terminal anywhere.
piped=$(TZ=UTC faketime -f '2026-12-12 13:05:09.07' "$zirtel" 21 1 </dev/null | od -c)
direct=$(printf 'Current time: 13:05:09.07\nStype 21:  13:05:09.07   ->   Dtype 1:  1:05 PM\n' | od -c)
[ "$piped" = "$direct" ] || fail "piped output differs: $piped"

echo "zirtel: all checks passed"
