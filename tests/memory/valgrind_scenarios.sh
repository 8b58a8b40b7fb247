#!/usr/bin/env bash
# The programs' end-to-end scenarios once under valgrind's memcheck: the printing programs as
# a user runs them, the screen programs and the launcher on the headless screen through
# qornrun (tmux and a real terminal add nothing that memcheck looks at, and cost minutes).
# Any memory error, and any block definitely, indirectly or possibly lost at the end, fails.
# Usage: tests/memory/valgrind_scenarios.sh [bin-dir]
set -euo pipefail
bin="${1:-build/bin}"
command -v valgrind >/dev/null || {
  echo "valgrind is not installed" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QORN_DATE=1988-03-15 QORN_TIME=13:05:09.07 QORN_DRIVES="D=$work"
mkdir -p "$work/sub"
touch "$work/a.txt" "$work/sub/b.c"

memcheck=(valgrind --quiet --error-exitcode=99 --leak-check=full
  --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible
  --child-silent-after-fork=yes)

failed=0
# scenario NAME EXPECTED-STATUS COMMAND...: the command under memcheck; qornrun's runs put
# memcheck between qornrun and the program, so the program itself is what is checked.
scenario() {
  local name=$1 want=$2 status=0
  shift 2
  "$@" >"$work/$name.out" 2>"$work/$name.err" || status=$?
  if [[ $status != "$want" ]] || grep -q "==[0-9]*==" "$work/$name.err"; then
    echo "FAIL $name: status $status (expected $want)"
    cat "$work/$name.err"
    failed=1
  else
    echo "ok   $name"
  fi
}
run() {  # run KEYS PROGRAM ARGS...: a screen program on the headless screen, under memcheck
  local keys=$1
  shift
  "$bin/qornrun" --keys "$keys" -- "${memcheck[@]}" "$@"
}

scenario ravlo 0 "${memcheck[@]}" "$bin/ravlo" "$work/chart.txt"
scenario ravlo-usage 1 "${memcheck[@]}" "$bin/ravlo"
scenario ponvex 0 "${memcheck[@]}" "$bin/ponvex" 1 24
scenario ponvex-bad-form 2 "${memcheck[@]}" "$bin/ponvex" 5 44
scenario zirtel 0 "${memcheck[@]}" "$bin/zirtel" 21 1
scenario mekvu 0 "${memcheck[@]}" "$bin/mekvu" a b c
scenario fintaro 0 "${memcheck[@]}" "$bin/fintaro"
scenario lufra 0 run 'xy{Down}{Down}{Enter}{Up}{Home}{End}{Esc}' "$bin/lufra"
scenario sornik 0 run 'v{Alt-Q}{Right}{Down}{Left}{Up}{Enter}dmaek{Esc}' "$bin/sornik"
scenario bralto 27 run '  *.txt{Enter}x{Home}{Del}d:\sub\*.c{Left}{Ctrl-Left}{Ins}q{Alt-U}{Enter}x\nope\..{Enter}x{Esc}' "$bin/bralto"
scenario gweldo 100 run '{mouse 30 12 2}{mouse 30 12 0}{Right}{Up}c{mouse 1 1 0}{mouse 5 5 1}{mouse 5 5 0}{mouse 5 5 2}{mouse 5 5 0}{mouse 5 5 1}{mouse 5 5 0}' "$bin/gweldo"
scenario gweldo-esc 1 run '{mouse 10 10 0}{idle 3}{Esc}' "$bin/gweldo"
scenario launcher 0 run 'p4{Enter}6{Enter}1988-03-07{Enter}{Down}{PgDn}{End}{Right}{Esc}m{Esc}f{Esc}{End}{Up}{Home}{Esc}' "$bin/qorn-demo"
exit $failed
