#!/usr/bin/env bash
# ravlo, ponvex, zirtel and mekvu used as Unix tools: they leave the terminal alone,
# stop quietly when a reader closes the pipe, and never report a lost write as success.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Each program with arguments that make it print its normal output.
runs=("ravlo /dev/stdout" "ponvex 1 24" "zirtel 1 2" "mekvu a b c")

# In a terminal, under strace: no /dev/tty opened and no terminal ioctl of any kind,
# even with standard output on the terminal.
if command -v strace >/dev/null && strace -o /dev/null true 2>/dev/null; then
  for run in "${runs[@]}"; do
    name=${run%% *}
    tmux_start "$name" "strace -f -e trace=openat,ioctl -o $E2E_TMP/$name.trace $QORN_BIN/$run"
    wait_for "$name" "[exit 0]"
    if grep -E 'ioctl\(|/dev/tty|/dev/pts' "$E2E_TMP/$name.trace" >&2; then
      fail "$name touched the terminal"
    fi
  done
else
  echo "strace cannot run here: terminal-use checks left out"
fi

set +e
for run in "${runs[@]}"; do
  name=${run%% *}
  # A reader that stops early: the program ends without a word.
  "$QORN_BIN"/$run 2>"$E2E_TMP/err" | head -c 3 >/dev/null
  [[ ! -s $E2E_TMP/err ]] || fail "$name | head: $(cat "$E2E_TMP/err")"

  # A write that fails is an error with the program's name, not a success.
  for target in /dev/full closed; do
    if [[ $target == closed ]]; then
      "$QORN_BIN"/$run >&- 2>"$E2E_TMP/err"
    else
      "$QORN_BIN"/$run >"$target" 2>"$E2E_TMP/err"
    fi
    status=$?
    [[ $status == 1 ]] || fail "$name, output to $target: status $status"
    grep -qE "^$name: .+" "$E2E_TMP/err" || fail "$name, output to $target: '$(cat "$E2E_TMP/err")'"
  done
  # With SIGPIPE ignored, as some callers leave it, the broken pipe is reported instead.
  (
    trap '' PIPE
    (sleep 0.2; "$QORN_BIN"/$run 2>"$E2E_TMP/err"; echo $? >"$E2E_TMP/status") | true
  )
  [[ $(cat "$E2E_TMP/status") == 1 ]] || fail "$name into a closed pipe: status $(cat "$E2E_TMP/status")"
  grep -qF "$name: " "$E2E_TMP/err" || fail "$name into a closed pipe said nothing"
done

# Bad command lines: the program's own usage text on standard output, nothing on
# standard error, status 1 (2 for a form number out of range).
for case in "ravlo:1" "ponvex:1" "ponvex 7:1" "ponvex 0 5:2" "ponvex x y:2" "zirtel:1" \
  "zirtel 1:1" "zirtel 25 1:2"; do
  run=${case%:*}
  "$QORN_BIN"/$run </dev/null >"$E2E_TMP/out" 2>"$E2E_TMP/err"
  status=$?
  [[ $status == "${case#*:}" ]] || fail "$run: status $status"
  [[ -s $E2E_TMP/out && ! -s $E2E_TMP/err ]] || fail "$run: usage not on standard output alone"
done
set -e
echo "PASS: the printing programs as Unix tools"
