# lufra as a person uses it: the pop-up upload menu at 80x25, its colours, the hot keys,
# the bar skipping the unavailable row and wrapping, and Escape giving everything back.
source "$(dirname "$0")/lib.sh"

bar=$menu_bar_colours

tmux_start l "sh -c 'stty -a >$E2E_TMP/before; $QORN_BIN/lufra; r=\$?; stty -a >$E2E_TMP/after; exit \$r'"
wait_for l "Upload"

# The framed box, 18 columns at column 8 of rows 4 to 14, "Upload" centred between the marks.
[[ $(screen_row l 4) == "       ╔═══╣ Upload ╠═══╗" ]] || fail "top edge: '$(screen_row l 4)'"
[[ $(screen_row l 6) == "       ║ Protocol       ║" ]] || fail "row 6: '$(screen_row l 6)'"
[[ $(screen_row l 8) == "       ║ Xmodem         ║" ]] || fail "row 8: '$(screen_row l 8)'"
[[ $(screen_row l 11) == "       ║ Disabled       ║" ]] || fail "row 11: '$(screen_row l 11)'"
[[ $(screen_row l 14) == "       ╚════════════════╝" ]] || fail "bottom edge: '$(screen_row l 14)'"
[[ $(cell_colours l 4 8) == "97 44" ]] || fail "frame colours $(cell_colours l 4 8)"
[[ $(cell_colours l 4 14) == 91* ]] || fail "title colours $(cell_colours l 4 14)"
[[ $(cell_colours l 8 9) == "$bar" && $(cell_colours l 8 24) == "$bar" ]] ||
  fail "the bar should span the interior: $(cell_colours l 8 9) $(cell_colours l 8 24)"
[[ $(cell_colours l 9 10) == 91* ]] || fail "hot Y colours $(cell_colours l 9 10)"
[[ $(cell_colours l 9 11) == 93* ]] || fail "item colours $(cell_colours l 9 11)"
[[ $(cell_colours l 6 10) == 92* ]] || fail "plain text colours $(cell_colours l 6 10)"
[[ $(cell_colours l 11 10) == 36* ]] || fail "unavailable colours $(cell_colours l 11 10)"

# Hot keys choose at once, in either case.
tmux_keys l y
expect_value l "k =  2"
wait_colours l 9 9 "$bar"
[[ $(cell_colours l 8 10) == 91* ]] || fail "Xmodem should show its hot X again"
tmux_keys l X
expect_value l "k =  1"
tmux_keys l z
expect_value l "k =  3"

# Down from Zmodem skips Disabled; Enter on Other prints 4.
tmux_keys l Down
wait_colours l 12 9 "$bar"
[[ $(cell_colours l 11 10) == 36* ]] || fail "Disabled must not take the bar"
tmux_keys l Enter
expect_value l "k =  4"

# Down from Other wraps to Xmodem.
tmux_keys l Down
wait_colours l 8 9 "$bar"
tmux_keys l Enter
expect_value l "k =  1"

# Escape: 0 printed, the box's screen back, the program ended, the terminal as it was.
tmux_keys l Escape
wait_for l "[exit 0]"
for ((i = 0; i < 100; i++)); do [[ -s $E2E_TMP/after ]] && break; sleep 0.05; done
screen=$(tmux_screen l)
grep -qF "k =  0" <<<"$screen" || fail "Escape should print 0: $screen"
grep -qE "Upload|Xmodem|═" <<<"$screen" && fail "the menu is still on the screen: $screen"
[[ $(pane_flags l) == "0 1" ]] || fail "terminal modes after exit: $(pane_flags l)"
diff "$E2E_TMP/before" "$E2E_TMP/after" >&2 || fail "stty settings differ after exit"

# With standard output redirected the menu stays on the terminal and the values go to the file.
tmux_start r "$QORN_BIN/lufra >$E2E_TMP/out"
wait_for r "Upload"
tmux_keys r y
wait_colours r 9 9 "$bar"
tmux_keys r Escape
wait_for r "[exit 0]"
[[ $(cat "$E2E_TMP/out") == "k =  2k =  0" ]] || fail "redirected output: '$(cat "$E2E_TMP/out")'"
tmux_screen r | grep -qF "k =" && fail "values should not reach the screen when redirected"
echo "lufra: ok"
