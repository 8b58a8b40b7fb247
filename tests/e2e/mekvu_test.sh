#!/usr/bin/env bash
# mekvu prints its figures to standard output; the period is the number of words on
# its command line, its own name included.
source "$(dirname "$0")/lib.sh"

# expect_output EXPECTED ARGS...: mekvu's whole output and exit status.
expect_output() {
  local expected=$1
  shift
  local actual status=0
  "$QORN_BIN/mekvu" "$@" >"$E2E_TMP/out" || status=$?
  [[ $status -eq 0 ]] || fail "mekvu $* exited with $status"
  printf '%s' "$expected" >"$E2E_TMP/expected"
  cmp -s "$E2E_TMP/expected" "$E2E_TMP/out" ||
    { diff "$E2E_TMP/expected" "$E2E_TMP/out" >&2; fail "mekvu $*: output differs"; }
}

header='round 123456.789010 to 2 places: 123456.790000
frac 123456.789010: 0.789010

'

expect_output "${header}Cost: 10000.000000    Salvage: 4000.000000    Life: 10    Period: 1

straight line: 600.000000
sum year digits: 1090.909091
double decline: 2000.000000
Dep 1: 600.000000
Dep 2: 1090.909091
Dep 3: 2000.000000

Accum Dep 1: 1200.000000
Accum Dep 2: 2072.727273
Accum Dep 3: 3600.000000
"

expect_output "${header}Cost: 10000.000000    Salvage: 4000.000000    Life: 10    Period: 3

straight line: 600.000000
sum year digits: 872.727273
double decline: 1280.000000
Dep 1: 600.000000
Dep 2: 872.727273
Dep 3: 1280.000000

Accum Dep 1: 2400.000000
Accum Dep 2: 3709.090909
Accum Dep 3: 5904.000000
" first second

# Only --help and --version, as the first word, are options: any other word counts toward
# the period, options of other tools included.
expect_output "${header}Cost: 10000.000000    Salvage: 4000.000000    Life: 10    Period: 2

straight line: 600.000000
sum year digits: 981.818182
double decline: 1600.000000
Dep 1: 600.000000
Dep 2: 981.818182
Dep 3: 1600.000000

Accum Dep 1: 1800.000000
Accum Dep 2: 2945.454545
Accum Dep 3: 4880.000000
" -h

echo "mekvu: ok"
