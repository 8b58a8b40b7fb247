#!/usr/bin/env bash
# lufra and sornik used from a shell as a person would: every key they take or ignore
# under the usual TERM settings, windows too small and too large, job control, signals,
# the screen left behind and the scroll-back above it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

bar=$menu_bar_colours

# Every key under each TERM a user is likely to have. Keys a menu has no use for
# must neither move the bar nor choose: the marker key after them shows where it is.
for term in xterm-256color tmux-256color screen-256color; do
  tmux_start "l-$term" "env TERM=$term $QORN_BIN/lufra"
  l="l-$term"
  wait_for "$l" "Upload"
  wait_colours "$l" 8 9 "$bar"
  # key: the row the bar is on afterwards (lufra's items are on rows 8, 9, 10 and 12).
  for step in Up:12 Up:10 Home:8 End:12 Down:8 Down:9 Up:8 Down:9; do
    tmux_keys "$l" "${step%:*}"
    wait_colours "$l" "${step#*:}" 9 "$bar"
  done
  for key in Left Right PPage NPage Tab BTab BSpace Space F1 F10 C-Up C-Left M-x M-y a 1 v; do
    tmux_keys "$l" "$key"
  done
  tmux_keys "$l" Down
  wait_colours "$l" 10 9 "$bar"
  [[ -z $(screen_row "$l" 23) ]] || fail "$term: a key without a use chose: '$(screen_row "$l" 23)'"
  tmux_keys "$l" Enter
  expect_value "$l" "k =  3"
  tmux_keys "$l" X
  expect_value "$l" "k =  1"
  tmux_keys "$l" Escape
  wait_for "$l" "[exit 0]"
  [[ $(pane_flags "$l") == "0 1" ]] || fail "$term: lufra left flags $(pane_flags "$l")"

  tmux_start "s-$term" "env TERM=$term $QORN_BIN/sornik"
  s="s-$term"
  wait_for "$s" "Manual"
  wait_colours "$s" 10 2 "$bar"
  for key in Home End PPage NPage Tab BTab BSpace Space F1 F10 C-Left M-x M-d x 1 z; do
    tmux_keys "$s" "$key"
  done
  tmux_keys "$s" Right
  wait_colours "$s" 10 10 "$bar"
  [[ -z $(screen_row "$s" 23) ]] || fail "$term: a key without a use chose: '$(screen_row "$s" 23)'"
  tmux_keys "$s" m
  expect_value "$s" "k =    2"
  tmux_keys "$s" M-Q
  expect_value "$s" "k = 1272"
  tmux_keys "$s" Escape
  wait_for "$s" "[exit 0]"
  [[ $(pane_flags "$s") == "0 1" ]] || fail "$term: sornik left flags $(pane_flags "$s")"
done

# Too small a window shows a notice, and keys typed meanwhile wait; the right size brings the
# picture back as the keys left it; a larger one has it at the top-left, plain around it.
tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s w -x 60 -y 20 \
  "env LANG=C.UTF-8 TERM=xterm-256color $QORN_BIN/lufra; echo \"[exit \$?]\"; sleep 600"
wait_for w "at least 80x25"
wait_for w "This one is 60x20."
grep -qE "Upload|═" <<<"$(tmux_screen w)" && fail "a picture in a window too small"
tmux_keys w y
tmux -L "$E2E_SOCKET" resize-window -t w -x 79 -y 40
wait_for w "This one is 79x40."
tmux -L "$E2E_SOCKET" resize-window -t w -x 80 -y 25
wait_for w "Upload"
wait_colours w 9 9 "$bar"
expect_value w "k =  2"
grep -qF "enlarge" <<<"$(tmux_screen w)" && fail "the notice stayed after the repaint"
tmux -L "$E2E_SOCKET" resize-window -t w -x 100 -y 32
wait_for w "Upload"
[[ $(screen_row w 4) == "       ╔═══╣ Upload ╠═══╗" ]] || fail "larger window, row 4: '$(screen_row w 4)'"
expect_value w "k =  2"
wait_colours w 9 9 "$bar"
[[ -z $(tmux_screen w -e | sed -n '26,32p' | tr -d '\n') ]] ||
  fail "below the picture is not plain: $(tmux_screen w -e | sed -n '26,32p' | cat -v)"
tmux_keys w Escape
wait_for w "[exit 0]"

start_shell sh B=$QORN_BIN

# Ctrl-Z gives the terminal back; fg repaints it as it was and keys work again.
shell_run sh "\$B/lufra"
wait_for sh "Upload"
tmux_keys sh z
expect_value sh "k =  3"
tmux_keys sh C-z
wait_for sh "Stopped"
[[ $(pane_flags sh) == "0 1" ]] || fail "while stopped: flags $(pane_flags sh)"
tmux_keys sh fg Enter
wait_flags sh "1 0"
wait_colours sh 10 9 "$bar"
expect_value sh "k =  3"
tmux_keys sh Up
wait_colours sh 9 9 "$bar"
tmux_keys sh Escape
expect_shell_back sh 0 "0 1"

# Ctrl-C ends with 130; SIGTERM, SIGHUP and SIGQUIT with the signal's own status.
shell_run sh "\$B/sornik"
wait_for sh "Manual"
tmux_keys sh C-c
expect_shell_back sh 130 "0 1"
for signal in TERM:143 HUP:129 QUIT:131; do
  rm -f "$E2E_TMP/pid"
  shell_run sh "\$B/lufra & echo \$! >\$T/pid; fg"
  for ((i = 0; i < 100; i++)); do [[ -s $E2E_TMP/pid ]] && break; sleep 0.05; done
  wait_for sh "Upload"
  kill -"${signal%:*}" "$(cat "$E2E_TMP/pid")"
  expect_shell_back sh "${signal#*:}" "0 1"
done

# Started in the background it leaves the terminal and what is typed to the shell alone
# (and is not stopped for reading it); brought forward it draws and takes keys.
tmux_keys sh "clear; stty -a >\$T/before; \$B/sornik & sleep 1; jobs" Enter
sleep 0.3
tmux_keys sh "echo typed ahead" Enter
wait_for sh "Running"
wait_for sh "$ echo typed ahead"
tmux_screen sh | grep -qx "typed ahead" || fail "keys typed to the shell did not reach it"
[[ $(pane_flags sh) == "0 1" ]] || fail "in the background: flags $(pane_flags sh)"
tmux_keys sh fg Enter
wait_for sh "Manual"
tmux_keys sh k
expect_value sh "k =    6"
tmux_keys sh Escape
expect_shell_back sh 0 "0 1"

# The last screen stays above the prompt; the scroll-back above it is untouched.
tmux -L "$E2E_SOCKET" clear-history -t sh
shell_run sh "seq 1 40; \$B/lufra"
wait_for sh "Upload"
tmux_keys sh y
expect_value sh "k =  2"
tmux_keys sh Escape
expect_shell_back sh 0 "0 1"
history=$(tmux -L "$E2E_SOCKET" capture-pane -p -S - -t sh)
[[ $(grep -xE '[0-9]+' <<<"$history") == "$(seq 1 40)" ]] ||
  fail "the scroll-back changed: $(grep -xE '[0-9]+' <<<"$history" | tr '\n' ' ')"
grep -qE "Upload|Xmodem|═" <<<"$history" && fail "the menu reached the normal screen"
[[ $(grep -A1 -F "k =  0" <<<"$history" | tail -n 1) == '$ echo "[exit $?]"'* ]] ||
  fail "the last screen is not right above the prompt: $history"

# Output redirected: each value is in the file once the menu waits again, so a Ctrl-C
# loses none of them; the menu itself stays on the terminal.
shell_run sh "\$B/lufra >\$T/log"
wait_for sh "Upload"
tmux_keys sh y
wait_colours sh 9 9 "$bar"
tmux_keys sh Down
wait_colours sh 10 9 "$bar"
[[ $(cat "$E2E_TMP/log") == "k =  2" ]] || fail "while running, the file has '$(cat "$E2E_TMP/log")'"
tmux_keys sh x
wait_colours sh 8 9 "$bar"
tmux_keys sh C-c
expect_shell_back sh 130 "0 1"
[[ $(cat "$E2E_TMP/log") == "k =  2k =  1" ]] || fail "after Ctrl-C, the file has '$(cat "$E2E_TMP/log")'"

# Into a pipe whose reader writes to the same terminal, the values wait for the end
# instead of landing in the picture.
shell_run sh "\$B/lufra | cat"
wait_for sh "Upload"
tmux_keys sh y
wait_colours sh 9 9 "$bar"
tmux_keys sh Down
wait_colours sh 10 9 "$bar"
[[ $(screen_row sh 9) == "       ║ Ymodem         ║" ]] || fail "the picture was written over: $(screen_row sh 9)"
tmux_keys sh Escape
wait_for sh "k =  2k =  0"
expect_shell_back sh 0 "0 1"

# No terminal at all: at once, a non-zero status and a message that names the program.
for program in lufra sornik; do
  set +e
  timeout 10 setsid -w "$QORN_BIN/$program" </dev/null >"$E2E_TMP/out" 2>"$E2E_TMP/err"
  status=$?
  set -e
  [[ $status != 0 && $status != 124 ]] || fail "$program without a terminal: status $status"
  [[ ! -s $E2E_TMP/out ]] || fail "$program without a terminal wrote to standard output"
  grep -qE "^$program: .*needs a terminal" "$E2E_TMP/err" ||
    fail "$program without a terminal: '$(cat "$E2E_TMP/err")'"
  grep -vqE "^$program: " "$E2E_TMP/err" && fail "a message without the program's name: $(cat "$E2E_TMP/err")"
done

echo "PASS: lufra and sornik in a shell"
