# sornik as a person uses it: the two-row light bar at 80x25, its colours, the hot keys,
# the arrows around the grid, the Alt-Q exit key and Escape giving everything back.
source "$(dirname "$0")/lib.sh"

bar=$menu_bar_colours

tmux_start s "sh -c 'stty -a >$E2E_TMP/before; $QORN_BIN/sornik; r=\$?; stty -a >$E2E_TMP/after; exit \$r'"
wait_for s "Manual"

# Three columns of items on rows 10 and 11; the bar on Dial.
[[ $(screen_row s 10) == " Dial    Add   moVe" ]] || fail "row 10: '$(screen_row s 10)'"
[[ $(screen_row s 11) == " Manual  Edit  Kill" ]] || fail "row 11: '$(screen_row s 11)'"
[[ $(cell_colours s 10 2) == "$bar" ]] || fail "bar colours $(cell_colours s 10 2)"
[[ $(cell_colours s 10 10) == 91* ]] || fail "hot A colours $(cell_colours s 10 10)"
[[ $(cell_colours s 10 11) == 93* ]] || fail "item colours $(cell_colours s 10 11)"
[[ $(cell_colours s 10 18) == 91* ]] || fail "hot V colours $(cell_colours s 10 18)"

# v chooses moVe at once and prints 5 in four columns.
tmux_keys s v
expect_value s "k =    5"
wait_colours s 10 16 "$bar"
[[ $(cell_colours s 10 2) == 91* && $(cell_colours s 10 3) == 93* ]] || fail "Dial should lose the bar"

# Right from moVe wraps to Dial; Left from Dial wraps back; Down and Up switch rows.
tmux_keys s Right
wait_colours s 10 2 "$bar"
tmux_keys s Enter
expect_value s "k =    1"
tmux_keys s Left
wait_colours s 10 16 "$bar"
tmux_keys s Down
wait_colours s 11 16 "$bar"
tmux_keys s Enter
expect_value s "k =    6"
tmux_keys s Up
wait_colours s 10 16 "$bar"
tmux_keys s V
expect_value s "k =    5"

# Alt-Q is the exit key: 1272, the bar stays and the menu goes on.
tmux_keys s M-q
expect_value s "k = 1272"
[[ $(cell_colours s 10 16) == "$bar" ]] || fail "Alt-Q moved the bar"
tmux_keys s Down
wait_colours s 11 16 "$bar"

# Escape: 0 printed, rows 10 and 11 back as they were, the terminal as it was.
tmux_keys s Escape
wait_for s "[exit 0]"
for ((i = 0; i < 100; i++)); do [[ -s $E2E_TMP/after ]] && break; sleep 0.05; done
screen=$(tmux_screen s)
grep -qF "k =    0" <<<"$screen" || fail "Escape should print 0: $screen"
grep -qE "Dial|Manual|Kill" <<<"$screen" && fail "the menu is still on the screen: $screen"
[[ $(pane_flags s) == "0 1" ]] || fail "terminal modes after exit: $(pane_flags s)"
diff "$E2E_TMP/before" "$E2E_TMP/after" >&2 || fail "stty settings differ after exit"
echo "sornik: ok"
