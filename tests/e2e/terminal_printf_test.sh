# A screen program's own standard output (printf, puts, putchar, fputs, fwrite, std::cout,
# write) on the screen at the cursor in order with the library's, or in order in a redirect;
# standard error after the terminal is given back; nothing lost on any way out: a normal end,
# exit(), Ctrl-C, SIGTERM, SIGHUP, with output the screen never showed.
source "$(dirname "$0")/lib.sh"
: "${QORN_E2E_BIN:?QORN_E2E_BIN must point at the test programs}"

start_shell s M=$QORN_E2E_BIN/stdout_mixer MIXER_READY=$E2E_TMP/ready

# wait_ready: until the program has printed and sleeps, waiting for its signal.
wait_ready() {
  local i
  for ((i = 0; i < 200; i++)); do
    [[ -e $E2E_TMP/ready ]] && return 0
    sleep 0.05
  done
  fail "the program did not get to its sleep"
}

# wait_gone NAME: until the program has ended and the pane is back on the normal screen.
wait_gone() {
  local i
  for ((i = 0; i < 200; i++)); do
    [[ $(tmux -L "$E2E_SOCKET" display -p -t "$1" '#{pane_current_command}') == bash &&
      $(pane_flags "$1") == "0 1" ]] && return 0
    sleep 0.05
  done
  fail "the program did not end"
}

# The first screen: every way of writing on row 1, in order, the cursor moved with it.
first_screen() {
  wait_for s "at 30,10"
  [[ $(screen_row s 1) == "conio printf fputs cout dos fwrite write puts" ]] ||
    fail "row 1: '$(screen_row s 1)'"
  [[ $(screen_row s 2) == "row2 col1" ]] || fail "row 2: '$(screen_row s 2)'"
  [[ $(screen_row s 10) == "$(printf '%29s' '')at 30,10" ]] || fail "row 10: '$(screen_row s 10)'"
  tmux_screen s | grep -q "stderr" && fail "standard error reached the live screen"
  true
}

# A normal end: the last line printed on the screen, then standard error below it.
shell_run s '$M' '1 1'
first_screen
tmux_keys s q
wait_gone s
expect_shell_back s 0 "0 1"
[[ $(screen_row s 20) == "bye" ]] || fail "normal end, row 20: '$(screen_row s 20)'"
[[ $(screen_row s 21) == "a note on stderr" ]] || fail "normal end, row 21: '$(screen_row s 21)'"

# exit() at once after a printf: the text still reaches the screen at the cursor.
shell_run s '$M' '1 1'
first_screen
tmux_keys s x
wait_gone s
expect_shell_back s 3 "0 1"
[[ $(screen_row s 10) == "$(printf '%29s' '')at 30,10[exit pending]" ]] ||
  fail "exit(): row 10: '$(screen_row s 10)'"

# Ended by a signal with output the screen never showed: it follows the last screen, then
# standard error.
for how in C-c TERM HUP; do
  rm -f "$E2E_TMP/ready"
  shell_run s 'sh -c "echo \$\$ >\$T/pid; exec \$M"' '1 1'
  first_screen
  tmux_keys s s
  wait_ready
  if [[ $how == C-c ]]; then tmux_keys s C-c; else kill -"$how" "$(cat "$E2E_TMP/pid")"; fi
  wait_gone s
  case $how in C-c) status=130 ;; TERM) status=143 ;; HUP) status=129 ;; esac
  expect_shell_back s $status "0 1"
  tmux_screen s | grep -qxF "[signal pending]a note on stderr" ||
    { tmux_screen s >&2; fail "$how: the pending output is not after the last screen"; }
  tmux_screen s | grep -qxF "stderr pending" || fail "$how: standard error lost"
done

# Redirected to a file and into a pipe: everything in order there, nothing on the screen but
# the library's own picture; on every way out.
for target in '>$T/out' '| cat >$T/out'; do
  for how in q x TERM; do
    rm -f "$E2E_TMP/out" "$E2E_TMP/ready"
    shell_run s "sh -c 'echo \$\$ >\$T/pid; exec \$M' $target" '1 1'
    wait_for s "conio"
    tmux_keys s "${how/TERM/s}"
    if [[ $how == TERM ]]; then
      wait_ready
      kill -TERM "$(cat "$E2E_TMP/pid")"
    fi
    wait_gone s
    case $how in q) tail="bye" ;; x) tail="[exit pending]" ;; TERM) tail="[signal pending]" ;; esac
    expected=" printf fputs cout dos fwrite write puts"$'\n'"row2 col6at 30,10$tail"
    for ((i = 0; i < 100; i++)); do [[ $(cat "$E2E_TMP/out" 2>/dev/null) == "$expected" ]] && break; sleep 0.05; done
    [[ $(cat "$E2E_TMP/out") == "$expected" ]] || fail "$target, $how: '$(cat "$E2E_TMP/out")'"
    tmux_screen s | grep -q "printf" && fail "$target, $how: redirected output on the screen"
    tmux_keys s "clear" Enter
  done
done

# Headless, under qornrun: the same output on its in-memory screen, standard error apart.
screen=$("$QORN_BIN/qornrun" --keys q "$QORN_E2E_BIN/stdout_mixer" 2>"$E2E_TMP/err")
[[ $(sed -n 1p <<<"$screen") == "conio printf fputs cout dos fwrite write puts" ]] ||
  fail "qornrun, row 1: '$(sed -n 1p <<<"$screen")'"
[[ $(sed -n 20p <<<"$screen") == "bye" ]] || fail "qornrun, row 20: '$(sed -n 20p <<<"$screen")'"
[[ $(cat "$E2E_TMP/err") == "a note on stderr" ]] || fail "qornrun, stderr: '$(cat "$E2E_TMP/err")'"

echo "PASS: printf on the screen in order, redirected in order, on every way out"
