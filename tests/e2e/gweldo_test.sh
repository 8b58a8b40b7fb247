# gweldo as a person uses it in a terminal: the mouse reports typed as the terminal sends
# them (SGR, mode 1006), the live position and button lines, the cursor hidden and shown, the
# range dialogue, the driver's reset, Escape; then the graphics cursors and the farewell.
source "$(dirname "$0")/lib.sh"

PANE_FLAGS_FORMAT='#{alternate_on} #{cursor_flag} #{mouse_any_flag} #{mouse_sgr_flag}'

# SGR reports; columns and rows 1-based as the terminal counts them.
move() { tmux_keys "$1" -l $'\e'"[<35;$2;$3M"; }
press() { tmux_keys "$1" -l $'\e'"[<$2;$3;$4M"; }
release() { tmux_keys "$1" -l $'\e'"[<$2;$3;$4m"; }

# A click that the program sees: the button held for a few of its readings.
click() {
  press "$@"
  sleep 0.3
  release "$@"
  sleep 0.2
}

# Without a terminal that reports a mouse: the line, status 0, the screen never taken.
out=$(TERM=dumb "$QORN_BIN/gweldo" </dev/null 2>&1) || fail "no mouse: status $?"
[[ $out == "This demo requires a mouse" ]] || fail "no mouse: '$out'"
out=$(setsid "$QORN_BIN/gweldo" </dev/null 2>&1) || fail "no terminal: status $?"
[[ $out == "This demo requires a mouse" ]] || fail "no terminal: '$out'"
tmux_start n "env TERM=linux $QORN_BIN/gweldo"
wait_for n "[exit 0]"
[[ $(screen_row n 1) == "This demo requires a mouse" && $(screen_row n 2) == "[exit 0]" ]] ||
  fail "a terminal without mouse reports: $(tmux_screen n)"
[[ $(pane_flags n) == "0 1 0 0" ]] || fail "the screen was taken: $(pane_flags n)"

# The arrows on the in-memory screen, where each poll is known: every press reads the
# sensitivity (50, 50) afresh, so Right twice is still 51 mickeys per 8 pixels, and Down 49.
# ratio KEYS "COL ROW": the mickeys line after KEYS and a right click one cell away.
ratio() {
  "$QORN_BIN/qornrun" --keys "{mouse 10 5 0}{idle}$1{idle}{mouse $2 2}{idle}{mouse $2 0}{idle 2}{Esc}" \
    "$QORN_BIN/gweldo" | sed -n 2p
}
expect_ratio() {
  local got
  got=$(ratio "$1" "$2") || true
  [[ $got == "Mickeys from last:  $3" ]] || fail "$1: '$got'"
}
expect_ratio "{Right}{idle}{Right}" "11 5" "(  51,   0)"
expect_ratio "{Left}" "9 5" "( -49,   0)"
expect_ratio "{Down}" "10 6" "(   0,  49)"
expect_ratio "{Up}" "10 4" "(   0, -51)"

tmux_start g "sh -c 'stty -a >$E2E_TMP/before; $QORN_BIN/gweldo; r=\$?; stty -a >$E2E_TMP/after; exit \$r'"
wait_for g "Press ESC to abort demo"
wait_flags g "1 0 1 1"  # the program's screen, mouse reports on in SGR form
[[ $(screen_row g 1) == "Button pressed at:                                          Current:"* ]] ||
  fail "row 1: '$(screen_row g 1)'"
[[ $(screen_row g 12) == "Press ALT-R to reset the mouse driver" ]] || fail "row 12: '$(screen_row g 12)'"

# The position follows the pointer, in cells; the cell under it is bright white on blue.
move g 41 11
wait_for g "Current: ( 40, 10)"
wait_colours g 11 41 "97 44"
move g 1 1
wait_for g "Current: (  0,  0)"
move g 31 16
wait_for g "Current: ( 30, 15)"
wait_colours g 16 31 "97 44"
[[ $(cell_colours g 11 41) != "97 44" ]] || fail "the cursor stayed behind: $(cell_colours g 11 41)"
# The old X10 form of a report: motion (35) to column 21, row 6, each byte plus 32.
tmux_keys g -l $'\e[M'"C5&"
wait_for g "Current: ( 20,  5)"
# Beyond the screen's edge: the last cell.
move g 200 90
wait_for g "Current: ( 79, 24)"

# A right click fills the press position and the mickeys moved.
press g 2 21 13
wait_for g "Button pressed at:  (  20,  12)"
release g 2 21 13
screen_row g 2 | grep -qE '^Mickeys from last:  \( *-?[0-9]+, *-?[0-9]+\)' ||
  fail "mickeys line: '$(screen_row g 2)'"

# C hides the mouse cursor and says so; C again shows it.
tmux_keys g c
wait_for g "Press C to show cursor"
for ((i = 0; i < 100; i++)); do [[ $(cell_colours g 13 21) != "97 44" ]] && break; sleep 0.05; done
[[ $(cell_colours g 13 21) != "97 44" ]] || fail "C should hide the mouse cursor"
tmux_keys g C
wait_for g "Press C to hide cursor"
wait_colours g 13 21 "97 44"

# R: the range dialogue, a right click at each corner, then the range in force and shown.
tmux_keys g r
wait_for g "We're about to restrict the mouse coordinates"
[[ $(screen_row g 3) == "Move the mouse to the upper left corner of the boundary" ]] ||
  fail "dialogue row 3: '$(screen_row g 3)'"
press g 2 11 6
wait_for g "Move the mouse to the lower right corner of the boundary"
[[ $(screen_row g 7) == "Move the mouse to the lower right corner of the boundary" ]] ||
  fail "dialogue row 7: '$(screen_row g 7)'"
release g 2 11 6
sleep 0.2
press g 2 38 19
wait_for g "Press R to unrestrict mouse range"
release g 2 38 19
[[ $(screen_row g 2) == *"( 10,  5) ( 37, 18)" ]] || fail "range display: '$(screen_row g 2)'"
[[ $(screen_row g 5) == "Press right button to display mouse coordinates" ]] ||
  fail "the screen should be back after the dialogue: '$(screen_row g 5)'"
move g 70 24
wait_for g "Current: ( 37, 18)"
move g 2 2
wait_for g "Current: ( 10,  5)"

# R again lifts the range and clears its display.
tmux_keys g r
wait_for g "Press R to restrict mouse range"
[[ $(screen_row g 2) != *"("*")"*"("*")"*"("* ]] || fail "range display left: '$(screen_row g 2)'"
move g 70 24
wait_for g "Current: ( 69, 23)"

# Alt-R resets the driver: the mouse back at the centre, its cursor shown there.
tmux_keys g M-r
wait_for g "Current: ( 40, 12)"
wait_colours g 13 41 "97 44"

# Escape ends with status 1 and gives the terminal back, mouse reports off.
tmux_keys g Escape
wait_for g "[exit 1]"
for ((i = 0; i < 100; i++)); do [[ -s $E2E_TMP/after ]] && break; sleep 0.05; done
[[ $(pane_flags g) == "0 1 0 0" ]] || fail "terminal modes after Escape: $(pane_flags g)"
diff "$E2E_TMP/before" "$E2E_TMP/after" >&2 || fail "stty settings differ after Escape"

# Ctrl-C: status 130, mouse reports off as well.
start_shell i
shell_run i "$QORN_BIN/gweldo" "1 0 1 1"
wait_for i "Press ESC to abort demo"
tmux_keys i C-c
expect_shell_back i 130 "0 1 0 0"

# Second run: through to the graphics cursors and the farewell.
rm -f "$E2E_TMP/before" "$E2E_TMP/after"
tmux_start h "sh -c 'stty -a >$E2E_TMP/before; $QORN_BIN/gweldo; r=\$?; stty -a >$E2E_TMP/after; exit \$r'"
wait_for h "Press ESC to abort demo"
move h 11 6
wait_for h "Current: ( 10,  5)"
# The left button ends the test once it is seen down after a release: a click, then the
# button held until the next stage shows.
click h 0 11 6
press h 0 11 6
wait_for h "Press right button to change cursor"
release h 0 11 6
[[ $(screen_row h 1) == "Press left button to quit" ]] || fail "graphics row 1: '$(screen_row h 1)'"
# The graphics cursor is drawn in blocks at the mouse; each right click changes its shape.
move h 41 13
sleep 0.3
before=$(tmux_screen h)
grep -qE '[█▀▄]' <<<"$before" || fail "no graphics cursor: $before"
for ((n = 1; n <= 8; n++)); do
  click h 2 41 13
  for ((i = 0; i < 100; i++)); do
    after=$(tmux_screen h)
    [[ $after != "$before" ]] && break
    sleep 0.05
  done
  [[ $after != "$before" ]] || fail "cursor $n: the right click did not change the drawing"
  shapes[n]=$after
  before=$after
done
[[ ${shapes[8]} == "$(tmux_screen h)" ]] || fail "the drawing changed without a click"
# Eight clicks come round to the standard cursor, drawn as at the start.
[[ $(printf '%s\n' "${shapes[@]}" | grep -c 'Press left button to quit') == 8 ]] ||
  fail "the text should stay beside the cursor"
# The release of the press that ended the first stage counts: the next left press ends.
press h 0 41 13
wait_for h "Thank you for sampling QORN 2.10"
release h 0 41 13
wait_for h "[exit 0]"
for ((i = 0; i < 100; i++)); do [[ -s $E2E_TMP/after ]] && break; sleep 0.05; done
[[ $(pane_flags h) == "0 1 0 0" ]] || fail "terminal modes after the farewell: $(pane_flags h)"
diff "$E2E_TMP/before" "$E2E_TMP/after" >&2 || fail "stty settings differ after the farewell"
echo "gweldo: ok"
