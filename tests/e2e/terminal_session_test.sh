# The terminal back end in a shell as a person uses it: keys become BIOS words, and
# every way out gives the terminal back as it was found.
source "$(dirname "$0")/lib.sh"

probe=$QORN_BIN/qorn_terminal_probe

# The pane's modes with its mouse reporting and keypad transmit: "ALTERNATE CURSOR ANY BUTTON
# STANDARD SGR CURSOR-KEYS KEYPAD".
PANE_FLAGS_FORMAT='#{alternate_on} #{cursor_flag} #{mouse_any_flag} #{mouse_button_flag} #{mouse_standard_flag} #{mouse_sgr_flag} #{keypad_cursor_flag} #{keypad_flag}'

# run_probe NAME [PREFIX]: runs the key logger, stty's view saved before and after.
run_probe() {
  rm -f "$E2E_TMP/log" "$E2E_TMP/before" "$E2E_TMP/after"
  shell_run "$1" "${2:-}\$P keys \$T/log" "1 0 1 0 0 1 1 1"
  wait_for "$1" "keys (Ctrl-X ends):"
}

wait_log() {
  local lines=$1 i
  for ((i = 0; i < 100; i++)); do
    [[ -f $E2E_TMP/log && $(wc -l <"$E2E_TMP/log") -ge $lines ]] && return 0
    sleep 0.05
  done
  cat "$E2E_TMP/log" >&2 || true
  fail "expected $lines logged events"
}

start_shell s P=$probe

# Keys as tmux sends them, and the BIOS words they must become.
run_probe s
keys=(a A Enter Tab BSpace Space BTab Up Down Left Right Home End PPage NPage IC DC
  F1 F2 F3 F4 F5 F10 F11 F12 S-F1 S-F5 S-F12 C-F1 C-F2 C-F10 C-F12 M-F1 M-F3 M-F11
  C-Up C-Down C-Left C-Right C-Home C-End C-PPage C-NPage C-IC C-DC
  M-Up M-Down M-Left M-Right M-Home M-End M-PPage M-NPage M-IC M-DC
  M-q M-r M-y M-u M-1 M-0 M-- M-= C-a C-q C-y C-h 'C-\' KP7 KP0 KP+ KPEnter)
words=(1E61 1E41 1C0D 0F09 0E08 3920 0F00 4800 5000 4B00 4D00 4700 4F00 4900 5100 5200 5300
  3B00 3C00 3D00 3E00 3F00 4400 8500 8600 5400 5800 8800 5E00 5F00 6700 8A00 6800 6A00 8B00
  8D00 9100 7300 7400 7700 7500 8400 7600 9200 9300
  9800 A000 9B00 9D00 9700 9F00 9900 A100 A200 A300
  1000 1300 1500 1600 7800 8100 8200 8300 1E01 1011 1519 0E08 2B1C 4737 5230 4E2B 1C0D)
for key in "${keys[@]}"; do tmux_keys s "$key"; done
tmux_keys s -l 'é£'
words+=(0082 009C)
# A lone Esc, then a mouse click and release as the terminal reports them.
sleep 0.1
tmux_keys s Escape
sleep 0.1
tmux_keys s -H 1b 5b 3c 30 3b 31 30 3b 35 4d
tmux_keys s -H 1b 5b 3c 30 3b 31 30 3b 35 6d
expected=$(printf 'key %s\n' "${words[@]}" 011B; printf 'mouse 9 4 1\nmouse 9 4 0\n')
wait_log "$(wc -l <<<"$expected")"
diff <(echo "$expected") "$E2E_TMP/log" >&2 || fail "keys arrived as the wrong BIOS words"

# What a terminal says of itself, however late, is never typed: a cursor-shape answer, a
# title string, a cursor position, device attributes; an Esc just before a mouse report is
# the Esc key, then the report.
before=$(wc -l <"$E2E_TMP/log")
tmux_keys s -H 1b 50 31 24 72 32 20 71 1b 5c
tmux_keys s -H 1b 5d 30 3b 74 69 74 6c 65 07
tmux_keys s -H 1b 5b 31 32 3b 34 30 52 1b 5b 3f 36 32 3b 32 32 63
tmux_keys s -H 1b 1b 5b 3c 30 3b 31 30 3b 35 4d 1b 5b 3c 30 3b 31 30 3b 35 6d
tmux_keys s y
wait_log "$((before + 4))"
diff <(printf 'key 011B\nmouse 9 4 1\nmouse 9 4 0\nkey 1579\n') <(tail -n +"$((before + 1))" "$E2E_TMP/log") >&2 ||
  fail "replies typed as keys, or the Esc before a report lost"
expected=$(cat "$E2E_TMP/log")

# Resize: a notice while too small, the picture again once large enough.
tmux -L "$E2E_SOCKET" resize-window -t s -x 60 -y 20
wait_for s "at least 80x25"
tmux -L "$E2E_SOCKET" resize-window -t s -x 80 -y 25
wait_for s "keys (Ctrl-X ends):"

# Ctrl-Z gives the terminal back; fg takes it again and repaints.
tmux_keys s C-z
wait_for s "Stopped"
[[ $(pane_flags s) == "0 1 0 0 0 0 0 0" ]] || fail "while suspended: flags $(pane_flags s)"
tmux_keys s fg Enter
wait_for s "keys (Ctrl-X ends):"
[[ $(pane_flags s) == "1 0 1 0 0 1 1 1" ]] || fail "after resume: flags $(pane_flags s)"
tmux_keys s x
wait_log "$(($(wc -l <<<"$expected") + 1))"
[[ $(tail -n 1 "$E2E_TMP/log") == "key 2D78" ]] || fail "no raw keys after resume"

tmux_keys s C-x
wait_flags s "0 1 0 0 0 0 0 0"

# The normal way out, through exit(): the last screen stays above the prompt.
run_probe s
tmux_keys s q C-x
expect_shell_back s 0 "0 1 0 0 0 0 0 0"
tmux_screen s | grep -qx "key 1071" || fail "the final screen was not left on the normal screen"

# Ctrl-C ends with status 130, the last screen left above the prompt as after exit().
left_screen() {
  tmux_screen s | grep -qF "keys (Ctrl-X ends):" || fail "after exit $1 the last screen is gone"
}
run_probe s
tmux_keys s C-c
expect_shell_back s 130 "0 1 0 0 0 0 0 0"
left_screen 130

# SIGTERM, SIGHUP and a crash.
for signal in TERM:143 HUP:129; do
  run_probe s "sh -c 'echo \$\$ >\$T/pid; exec \"\$0\" \"\$@\"' "
  kill -"${signal%:*}" "$(cat "$E2E_TMP/pid")"
  expect_shell_back s "${signal#*:}" "0 1 0 0 0 0 0 0"
  left_screen "${signal#*:}"
done
run_probe s
tmux_keys s C-f
expect_shell_back s 139 "0 1 0 0 0 0 0 0"
left_screen 139

# Started in the background, the program leaves the terminal alone until `fg`
# (which sends a running job no signal) brings it to the front.
rm -f "$E2E_TMP/log" "$E2E_TMP/before" "$E2E_TMP/after"
tmux_keys s "clear; stty -a >\$T/before; \$P keys \$T/log &" Enter
sleep 0.3
[[ $(pane_flags s) == "0 1 0 0 0 0 0 0" ]] || fail "in the background: flags $(pane_flags s)"
tmux_keys s fg Enter
wait_flags s "1 0 1 0 0 1 1 1"
tmux_keys s z C-x
expect_shell_back s 0 "0 1 0 0 0 0 0 0"
grep -qx "key 2C7A" "$E2E_TMP/log" || fail "no key after fg"

echo "PASS: keys, resize, suspend, background start and every way out"
