# A program ended by a signal leaves its last screen above the prompt, as one ended by
# exit() does (and as a PC left the screen after Ctrl-C); a suspend leaves nothing.
source "$(dirname "$0")/lib.sh"

bar=$menu_bar_colours
top='       ╔═══╣ Upload ╠═══╗'
bottom='       ╚════════════════╝'

# A pane with an interactive shell, so that Ctrl-C and Ctrl-Z reach the program as a job.
start_shell s L=$QORN_BIN/lufra

# run_menu [PREFIX]: lufra with its bar moved once, from Xmodem down to Ymodem.
run_menu() {
  rm -f "$E2E_TMP/after"
  shell_run s "${1:-}\$L"
  wait_for s "Upload"
  tmux_keys s Down
  wait_colours s 9 9 "$bar"
}

# expect_last_screen STATUS: the shell saw STATUS, the terminal is as it was found, and
# the menu's last picture (the bar on Ymodem) is on the normal screen once, above the prompt.
expect_last_screen() {
  local status=$1 screen row
  expect_shell_back s "$status" "0 1"
  screen=$(tmux_screen s)
  [[ $(grep -cxF "$top" <<<"$screen") == 1 && $(grep -cxF "$bottom" <<<"$screen") == 1 ]] ||
    fail "after exit $status the box should be on the normal screen once: $screen"
  row=$(grep -nF "║ Ymodem" <<<"$screen" | cut -d: -f1)
  [[ -n $row && $(cell_colours s "$row" 9) == "$bar" ]] ||
    fail "after exit $status the bar should be left on Ymodem: $screen"
  (($(grep -nxF "$bottom" <<<"$screen" | cut -d: -f1) < $(grep -nF "[exit $status]" <<<"$screen" | cut -d: -f1))) ||
    fail "after exit $status the box should stand above the prompt: $screen"
}

run_menu
tmux_keys s C-c
expect_last_screen 130

run_menu "sh -c 'echo \$\$ >\$T/pid; exec \"\$0\"' "
kill -TERM "$(cat "$E2E_TMP/pid")"
expect_last_screen 143

# Ctrl-Z hands the terminal to the shell without the picture; Ctrl-C after fg leaves it once.
run_menu
tmux_keys s C-z
wait_for s "Stopped"
[[ $(pane_flags s) == "0 1" ]] || fail "while suspended: flags $(pane_flags s)"
tmux_screen s | grep -qF "Upload" && fail "a suspend wrote the screen: $(tmux_screen s)"
tmux_keys s fg Enter
wait_flags s "1 0"
wait_colours s 9 9 "$bar"
tmux_keys s C-c
expect_last_screen 130

echo "PASS: Ctrl-C and SIGTERM leave the last screen above the prompt, Ctrl-Z does not"
