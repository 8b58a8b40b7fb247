# gweldo: what the program does with keys and the mouse, on the headless screen where each
# poll is known (the live position and button lines, the mickey ratio, hiding, the range
# dialogue, the driver's reset, Escape, the graphics stage and the farewell); then in a real
# terminal what only a terminal shows: its mouse reports (SGR, mode 1006, and X10) read, the
# mouse cursor drawn in colour and as graphics, and the terminal given back on every way out.
source "$(dirname "$0")/lib.sh"

PANE_FLAGS_FORMAT='#{alternate_on} #{cursor_flag} #{mouse_any_flag} #{mouse_sgr_flag}'

# --- On the headless screen ---------------------------------------------------------------

# gweldo SCRIPT: runs the program on SCRIPT ({mouse COL ROW BUTTONS}: 0-based cell, bit 0
# left, bit 1 right); its final screen in $screen, its status in $status. A script needs a
# mouse report for the machine to have a mouse; the first one places the mouse without
# moving it, so no mickeys.
gweldo() {
  set +e
  screen=$("$QORN_BIN/qornrun" --idle 3 --keys "$1" "$QORN_BIN/gweldo")
  status=$?
  set -e
}
# row N: row N (1-based) of $screen.
row() { sed -n "$1p" <<<"$screen"; }
# The mouse at the centre, where the driver starts.
centre="{mouse 40 12 0}"
# expect_row ROW TEXT: row ROW of $screen is TEXT.
expect_row() {
  [[ $(row "$1") == "$2" ]] || fail "row $1: '$(row "$1")', not '$2'"
}
# A right click (press, a poll, release) at COL ROW.
right_click() { echo "{mouse $1 $2 2}{idle}{mouse $1 $2 0}{idle}"; }

gweldo "$centre"
expect_row 1 "Button pressed at:                                          Current: ( 40, 12)"
expect_row 12 "Press ALT-R to reset the mouse driver"
expect_row 13 "Press ESC to abort demo"

# The position follows the pointer, in cells, up to the screen's last cell.
for move in "40 10" "0 0" "30 15" "79 24" "200 90"; do
  read -r x y <<<"$move"
  ((x > 79)) && x=79
  ((y > 24)) && y=24
  gweldo "$centre{mouse $move 0}"
  [[ $(row 1) == *"$(printf 'Current: (%3d,%3d)' "$x" "$y")" ]] || fail "mouse at $move: $(row 1)"
done

# A right click fills the press position and the mickeys moved: 20 cells left at 8 mickeys
# a cell, and 2 rows up and back down at 16 a row, none.
gweldo "$centre{mouse 40 10 0}{idle}$(right_click 20 12)"
expect_row 1 "Button pressed at:  (  20,  12)                             Current: ( 20, 12)"
expect_row 2 "Mickeys from last:  (-160,   0)"

# The arrows: every press reads the sensitivity (50, 50) afresh, so Right twice is still 51
# mickeys per 8 pixels, and Down 49. expect_ratio KEYS COL ROW MICKEYS: the mickeys line
# after KEYS and a right click at COL ROW, one cell away from (10, 5).
expect_ratio() {
  gweldo "{mouse 10 5 0}{idle}$1{idle}$(right_click "$2" "$3")"
  [[ $(row 2) == "Mickeys from last:  $4" ]] || fail "$1: '$(row 2)'"
}
expect_ratio "{Right}{idle}{Right}" 11 5 "(  51,   0)"
expect_ratio "{Left}" 9 5 "( -49,   0)"
expect_ratio "{Down}" 10 6 "(   0,  49)"
expect_ratio "{Up}" 10 4 "(   0, -51)"

# C says the mouse cursor is hidden; C again that it is shown.
gweldo "$centre{c}"
expect_row 10 "Press C to show cursor"
gweldo "$centre{c}{idle}{C}"
expect_row 10 "Press C to hide cursor"

# R: the range dialogue. A corner is taken when the right button is seen down after a
# release, at the position of that press.
gweldo "$centre{r}"
expect_row 1 "We're about to restrict the mouse coordinates"
expect_row 3 "Move the mouse to the upper left corner of the boundary"
expect_row 4 "    and press the right button"
first_corner="$centre{r}$(right_click 10 5){mouse 10 5 2}{idle}"
gweldo "$first_corner"
expect_row 7 "Move the mouse to the lower right corner of the boundary"
expect_row 8 "    and press the right button"
restricted="$first_corner{mouse 10 5 0}{idle}{mouse 37 18 2}{idle}{mouse 37 18 0}{idle}"
gweldo "$restricted"
[[ $(row 2) == *"( 10,  5) ( 37, 18)" ]] || fail "range display: '$(row 2)'"
expect_row 5 "Press right button to display mouse coordinates"
expect_row 11 "Press R to unrestrict mouse range"
# The range holds the mouse: beyond it, the nearest corner.
gweldo "$restricted{mouse 69 23 0}"
[[ $(row 1) == *"Current: ( 37, 18)" ]] ||
  fail "the range did not hold the mouse at the lower right"
gweldo "$restricted{mouse 1 1 0}"
[[ $(row 1) == *"Current: ( 10,  5)" ]] ||
  fail "the range did not hold the mouse at the upper left"

# R again lifts the range and clears its display.
gweldo "$restricted{r}{idle}{mouse 69 23 0}"
expect_row 11 "Press R to restrict mouse range"
[[ $(row 2) != *"("*")"*"("*")"*"("* ]] || fail "range display left: '$(row 2)'"
[[ $(row 1) == *"Current: ( 69, 23)" ]] || fail "range not lifted: $screen"

# Alt-R resets the driver: the mouse back at the centre.
gweldo "{mouse 10 5 0}{idle}"
[[ $(row 1) == *"Current: ( 10,  5)" ]] || fail "the mouse did not move"
gweldo "{mouse 10 5 0}{idle}{Alt-R}"
[[ $(row 1) == *"Current: ( 40, 12)" ]] ||
  fail "Alt-R did not put the mouse back at the centre"

# Escape ends at once with status 1.
gweldo "$centre{Esc}"
[[ $status == 1 ]] || fail "Escape: status $status"

# The left button ends the first stage once it is seen down after a release: held alone it
# does not.
gweldo "{mouse 10 5 1}"
expect_row 13 "Press ESC to abort demo"
graphics="{mouse 10 5 1}{idle}{mouse 10 5 0}{idle}{mouse 10 5 1}{idle}"
gweldo "$graphics"
expect_row 1 "Press left button to quit"
expect_row 2 "Press right button to change cursor"
# Right clicks change the cursor and go on; then the release of the press that ended the
# first stage counts, and the next left press ends with the farewell, status 0.
clicks=""
for ((n = 1; n <= 8; n++)); do clicks+=$(right_click 41 13); done
gweldo "$graphics{mouse 10 5 0}{idle}$clicks"
expect_row 1 "Press left button to quit"
gweldo "$graphics{mouse 10 5 0}{idle}$clicks{mouse 41 13 1}{idle}"
[[ $status == 0 ]] || fail "farewell: status $status"
[[ $screen == "Thank you for sampling QORN 2.10" ]] || fail "farewell: $screen"

# --- In a terminal ------------------------------------------------------------------------

# SGR reports; columns and rows 1-based as the terminal counts them.
move() { tmux_keys "$1" -l $'\e'"[<35;$2;$3M"; }
press() { tmux_keys "$1" -l $'\e'"[<$2;$3;$4M"; }
release() { tmux_keys "$1" -l $'\e'"[<$2;$3;$4m"; }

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

# The terminal's reports move the mouse; its cursor is the cell under it in bright white on
# blue, and goes with it.
tmux_start g "sh -c 'stty -a >$E2E_TMP/before; $QORN_BIN/gweldo; r=\$?; stty -a >$E2E_TMP/after; exit \$r'"
wait_for g "Press ESC to abort demo"
wait_flags g "1 0 1 1" # the program's screen, mouse reports on in SGR form
move g 41 11
wait_for g "Current: ( 40, 10)"
wait_colours g 11 41 "97 44"
move g 31 16
wait_for g "Current: ( 30, 15)"
wait_colours g 16 31 "97 44"
[[ $(cell_colours g 11 41) != "97 44" ]] || fail "the cursor stayed behind: $(cell_colours g 11 41)"
# The old X10 form of a report: motion (35) to column 21, row 6, each byte plus 32.
tmux_keys g -l $'\e[M'"C5&"
wait_for g "Current: ( 20,  5)"
# A report beyond the screen's edge: the last cell.
move g 200 90
wait_for g "Current: ( 79, 24)"
# A button report: the right button pressed.
press g 2 21 13
wait_for g "Button pressed at:  (  20,  12)"
release g 2 21 13

# C hides the drawn cursor; C again shows it.
tmux_keys g c
wait_for g "Press C to show cursor"
for ((i = 0; i < 100; i++)); do [[ $(cell_colours g 13 21) != "97 44" ]] && break; sleep 0.05; done
[[ $(cell_colours g 13 21) != "97 44" ]] || fail "C should hide the mouse cursor"
tmux_keys g C
wait_for g "Press C to hide cursor"
wait_colours g 13 21 "97 44"

# Alt-R resets the driver: the cursor drawn at the centre.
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

# The graphics stage drawn in the terminal, and the way out after the farewell.
rm -f "$E2E_TMP/before" "$E2E_TMP/after"
tmux_start h "sh -c 'stty -a >$E2E_TMP/before; $QORN_BIN/gweldo; r=\$?; stty -a >$E2E_TMP/after; exit \$r'"
wait_for h "Press ESC to abort demo"
move h 11 6
wait_for h "Current: ( 10,  5)"
# Press, release, press: the program finds the button down after a release, whenever it looks.
press h 0 11 6
release h 0 11 6
press h 0 11 6
wait_for h "Press right button to change cursor"
release h 0 11 6
[[ $(screen_row h 1) == "Press left button to quit" ]] || fail "graphics row 1: '$(screen_row h 1)'"
# The graphics cursor is drawn in blocks at the mouse, once the drawing has settled there.
move h 41 13
before=""
for ((i = 0; i < 100; i++)); do
  sleep 0.05
  after=$(tmux_screen h)
  [[ $after == "$before" ]] && grep -qE '[█▀▄]' <<<"$after" && break
  before=$after
done
grep -qE '[█▀▄]' <<<"$before" || fail "no graphics cursor: $before"
# Each right click changes its shape. A click the program sees is a press it finds at one of
# its polls: the button is held a moment, as a hand holds it.
for ((n = 1; n <= 8; n++)); do
  press h 2 41 13
  sleep 0.2
  release h 2 41 13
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
# The text stays beside the cursor through the eight shapes.
[[ $(printf '%s\n' "${shapes[@]}" | grep -c 'Press left button to quit') == 8 ]] ||
  fail "the text should stay beside the cursor"
press h 0 41 13
wait_for h "Thank you for sampling QORN 2.10"
release h 0 41 13
wait_for h "[exit 0]"
for ((i = 0; i < 100; i++)); do [[ -s $E2E_TMP/after ]] && break; sleep 0.05; done
[[ $(pane_flags h) == "0 1 0 0" ]] || fail "terminal modes after the farewell: $(pane_flags h)"
diff "$E2E_TMP/before" "$E2E_TMP/after" >&2 || fail "stty settings differ after the farewell"
echo "gweldo: ok"
