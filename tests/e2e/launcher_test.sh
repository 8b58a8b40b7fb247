# qorn-demo as a person uses it in a terminal: the bar moves and the description follows,
# ponvex runs with two typed form numbers (one wrong at first) and its output is read and
# scrolled in the box, lufra takes the screen and comes back with its status shown, a mouse
# click chooses an item, Esc ends and the terminal is given back. Then, with stand-in
# programs beside a copy of the launcher, a long output scrolled line by line and page by
# page, a failing program's status and one that is missing. Last, make demo's script
# without a terminal.
source "$(dirname "$0")/lib.sh"

PANE_FLAGS_FORMAT='#{alternate_on} #{cursor_flag} #{mouse_any_flag}'
bar='30 47'  # the menu's bar: black on light grey

# SGR mouse reports, columns and rows 1-based as the terminal counts them.
click() {
  tmux_keys "$1" -l $'\e'"[<0;$2;$3M"
  sleep 0.2
  tmux_keys "$1" -l $'\e'"[<0;$2;$3m"
}

expect_row() {
  local got
  got=$(screen_row "$1" "$2")
  [[ $got == "$3" ]] || fail "row $2: '$got', expected '$3'"
}

# The menu's rows: ravlo on row 4 down to fintaro on row 12; the description on row 15, the
# last run's ending on row 23.
start_shell d
shell_run d "$QORN_BIN/qorn-demo" "1 0 1"  # its own screen, no cursor, mouse reports on
wait_for d "ravlo: Writes a chart"
expect_row d 15 "  ravlo: Writes a chart of one day in every form of the date library"
wait_colours d 4 5 "$bar"

# The bar moves, wraps round, and the description follows it.
tmux_keys d Down
wait_for d "ponvex: Converts today's date between two of the 43 numbered date forms"
wait_colours d 5 5 "$bar"
[[ $(cell_colours d 4 5) != "$bar" ]] || fail "the bar left ravlo's row lit"
grep -qF "Command line:  ponvex STYPE DTYPE" <(tmux_screen d) || fail "no command line for ponvex"
tmux_keys d End
wait_for d "fintaro: Lists the media id byte"
wait_colours d 12 5 "$bar"
tmux_keys d Down
wait_for d "ravlo: Writes a chart"
tmux_keys d Down
wait_for d "ponvex: Converts"

# ponvex: the form names follow what is typed; a wrong number is named when the box is
# confirmed, and its field is edited again.
tmux_keys d Enter
wait_for d "ponvex STYPE DTYPE ╠"
tmux_keys d 4
wait_for d "Calendar     880307"
tmux_keys d Enter 44
wait_for d "not a form: 1 to 43"
tmux_keys d Enter 1988-03-07 Enter
wait_for d "The destination form must be a form number from 1 to 43"
tmux_keys d C-y 6
wait_for d "Julian day   2447228"
tmux_keys d Enter Enter
wait_for d "QORN_DATE=1988-03-07 ponvex 4 6  ended with exit status 0"
expect_row d 2 "│Today's date:  3- 7-88     Stype 4:  880307.000000   ->   Dtype 6:  2447228.00│"
grep -qF "lines 1-1 of 1" <(screen_row d 25) || fail "keys row: '$(screen_row d 25)'"
# The line is wider than the box: Right shows its end, Home its start again.
tmux_keys d Right
wait_for d "Dtype 6:  2447228.000000"
tmux_keys d Home
wait_for d "│Today's date:"
tmux_keys d Escape
wait_for d "QORN_DATE=1988-03-07 ponvex 4 6 ended with exit status 0"
grep -qF "Programs" <(screen_row d 3) || fail "the menu did not come back: '$(screen_row d 3)'"

# lufra has the terminal to itself (no mouse reports), then the launcher's screen comes back.
tmux_keys d l
wait_for d "Upload"
wait_flags d "1 0 0"
# Ctrl-Z stops lufra, which gives the terminal back, then the launcher: the shell has the job
# stopped; fg brings lufra back first.
tmux_keys d C-z
wait_for d "Stopped"
wait_flags d "0 1 0"
tmux_keys d "fg" Enter
wait_flags d "1 0 0"
wait_for d "Upload"
tmux_keys d y
expect_value d "k =  2"
tmux_keys d Escape
wait_for d "lufra ended with exit status 0"
wait_flags d "1 0 1"
grep -qF "QORN 2.10 for Unix" <(screen_row d 1) || fail "title row: '$(screen_row d 1)'"
wait_colours d 8 5 "$bar"

# Ctrl-C is the screen program's alone: sornik ends by it, the launcher goes on.
tmux_keys d s
wait_for d "Manual"
tmux_keys d C-c
wait_for d "sornik was ended by signal 2 (Interrupt)"
wait_flags d "1 0 1"

# A click on mekvu's row chooses it: its question box opens; Esc comes back.
click d 6 7
wait_for d "mekvu [WORD...]"
grep -qF "Period (1-10)" <(tmux_screen d) || fail "no period field"
tmux_keys d Escape
wait_for d "mekvu: Rounding"
grep -qF "Programs" <(screen_row d 3) || fail "the box stayed: '$(screen_row d 3)'"

# Esc ends: one line left above the prompt, the terminal as it was.
tmux_keys d Escape
expect_shell_back d 0 "0 1 0"
tmux_screen d | grep -qF "qorn-demo: done." || fail "no closing line"

# Stand-ins beside a copy of the launcher: a long output, a failing program, none at all.
mkdir -p "$E2E_TMP/bin"
cp "$QORN_BIN/qorn-demo" "$E2E_TMP/bin/"
printf '#!/bin/sh\nfor i in $(seq 1 60); do echo "line $i"; done\n' >"$E2E_TMP/bin/fintaro"
printf '#!/bin/sh\nexit 3\n' >"$E2E_TMP/bin/gweldo"
chmod +x "$E2E_TMP/bin/fintaro" "$E2E_TMP/bin/gweldo"

start_shell s
shell_run s "$E2E_TMP/bin/qorn-demo" "1 0 1"
wait_for s "ravlo: Writes a chart"
tmux_keys s f
wait_for s "lines 1-22 of 60"
expect_row s 2 "│line 1$(printf '%72s' '')│"
expect_row s 23 "│line 22$(printf '%71s' '')│"
scroll() {  # scroll KEY FIRST: after KEY the box shows lines FIRST to FIRST+21
  tmux_keys s "$1"
  wait_for s "lines $2-$(($2 + 21)) of 60"
  [[ $(screen_row s 2) == "│line $2 "* ]] || fail "$1: row 2 '$(screen_row s 2)'"
}
scroll Down 2
scroll PageDown 24
scroll End 39
scroll Down 39  # already at the end
scroll PageUp 17
scroll Up 16
scroll Home 1
scroll Up 1
tmux_keys s Escape
wait_for s "fintaro ended with exit status 0"

tmux_keys s g
wait_for s "gweldo ended with exit status 3"
tmux_keys s b
wait_for s "cannot start $E2E_TMP/bin/bralto: No such file or directory"
tmux_keys s Escape
expect_shell_back s 0 "0 1 0"

# Without a terminal: the launcher says it needs one; make demo's script prints the chart.
status=0
"$QORN_BIN/qorn-demo" </dev/null >"$E2E_TMP/out" 2>&1 || status=$?
[[ $status == 1 ]] || fail "qorn-demo without a terminal: status $status"
grep -q "needs a terminal" "$E2E_TMP/out" || fail "no terminal: '$(cat "$E2E_TMP/out")'"
setsid bash "$QORN_E2E/../../demo/run-demo.sh" "$QORN_BIN" </dev/null >"$E2E_TMP/out" 2>&1 ||
  fail "run-demo.sh without a terminal: status $?"
grep -qF "no terminal here" "$E2E_TMP/out" || fail "run-demo.sh did not say so"
grep -qF "Greg-USA   03-15-88  15-03-88  88-03-15   880315.00  19880315.00" "$E2E_TMP/out" ||
  fail "run-demo.sh: no chart of 15 March 1988: $(cat "$E2E_TMP/out")"
echo "launcher: ok"
