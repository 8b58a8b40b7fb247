# The launcher's children as a hostile but fair user treats them: the launcher killed
# (SIGTERM, SIGHUP) while a screen program runs leaves no child behind and the terminal as
# it was; a printing program that blocks (ravlo's chart a named pipe, a program that hangs) is
# one Esc or Ctrl-C away from the menu; a chart path too long for its field is never cut; a
# path with spaces is shown quoted; a screen program's last line is shown in the status, not
# left on the normal screen; the first click after a child started by a click counts; an
# output of 1000 lines and more keeps its key legend.
source "$(dirname "$0")/lib.sh"

PANE_FLAGS_FORMAT='#{alternate_on} #{cursor_flag} #{mouse_any_flag}'

click() {
  tmux_keys "$1" -l $'\e'"[<0;$2;$3M"
  sleep 0.2
  tmux_keys "$1" -l $'\e'"[<0;$2;$3m"
}

# no_process PATTERN: nothing whose command line holds PATTERN is running (after a moment).
no_process() {
  local i
  for ((i = 0; i < 60; i++)); do
    pgrep -f -- "$1" >/dev/null || return 0
    sleep 0.05
  done
  fail "still running: $(pgrep -af -- "$1")"
}

# A copy of the launcher beside the real programs and a few stand-ins, so that pgrep can
# tell this test's processes by their folder.
bin="$E2E_TMP/bin"
mkdir -p "$bin"
for p in qorn-demo lufra sornik ravlo gweldo bralto; do cp "$QORN_BIN/$p" "$bin/"; done
printf '#!/bin/sh\nexec sleep 1000\n' >"$bin/ponvex"                                # hangs
wide=$(printf '%90s' '' | tr ' ' x)
printf '#!/bin/sh\nfor i in $(seq 1 1500); do echo "line $i %s"; done\n' "$wide" >"$bin/fintaro"
chmod +x "$bin/ponvex" "$bin/fintaro"

# 1. SIGTERM and SIGHUP on the launcher while lufra runs: lufra is ended with it, the shell
# gets the terminal back as it was (normal screen, no mouse reports).
for sig in TERM HUP; do
  start_shell t$sig
  shell_run t$sig "$bin/qorn-demo" "1 0 1"
  wait_for t$sig "ravlo: Writes a chart"
  tmux_keys t$sig l
  wait_for t$sig "Upload"
  wait_flags t$sig "1 0 0"
  pkill -$sig -f -- "^$bin/qorn-demo"
  [[ $sig == TERM ]] && status=143 || status=129
  expect_shell_back t$sig $status "0 1 0"
  no_process "$bin/lufra"
done

# 2. A printing program that hangs: Esc brings the menu back, the program is gone.
start_shell b
shell_run b "$bin/qorn-demo" "1 0 1"
wait_for b "ravlo: Writes a chart"
tmux_keys b p
wait_for b "ponvex STYPE DTYPE"
tmux_keys b 1 Enter 2 Enter Enter
wait_for b "Esc stops it"
pgrep -f -- "sleep 1000" >/dev/null || fail "the stand-in ponvex did not start"
tmux_keys b Escape
wait_for b "ponvex 1 2  stopped with Esc: was ended by signal 15 (Terminated)"
no_process "sleep 1000"
tmux_keys b Escape
wait_for b "ponvex 1 2 stopped with Esc"
# Ctrl-C does the same, and the launcher goes on.
tmux_keys b p
wait_for b "ponvex STYPE DTYPE"
tmux_keys b 1 Enter 2 Enter Enter
wait_for b "Esc stops it"
tmux_keys b C-c
wait_for b "was ended by signal 2 (Interrupt)"
no_process "sleep 1000"
tmux_keys b Escape
wait_for b "Programs"

# 3. ravlo's chart: a named pipe is refused in the form; a path with spaces is quoted.
mkfifo "$E2E_TMP/pipe"
tmux_keys b r
wait_for b "Chart file"
tmux_keys b C-y "$E2E_TMP/pipe" Enter Enter
wait_for b "The chart file must be a plain file; that one is a named pipe"
tmux_keys b C-y "$E2E_TMP/my chart.txt" Enter Enter
wait_for b "ended with exit status 0"
grep -qF "ravlo '$E2E_TMP/my chart.txt'" <(screen_row b 1) || fail "box title: '$(screen_row b 1)'"
[[ -s "$E2E_TMP/my chart.txt" ]] || fail "no chart written"
tmux_keys b Escape
wait_for b "Programs"

# 4. 1500 wide lines: the counter takes its short form and the legend stays whole.
tmux_keys b f
wait_for b "lines 1-22 of 1500"
tmux_keys b End
wait_for b "1479-1500/1500"
grep -qF " Up Down PgUp PgDn Home End scroll  Left Right   Esc back" <(screen_row b 25) ||
  fail "keys row: '$(screen_row b 25)'"
tmux_keys b Escape
wait_for b "Programs"
tmux_keys b Escape
expect_shell_back b 0 "0 1 0"

# 5. A long TMPDIR: the field offers $TMPDIR/ravlo-chart.txt, and that is where it goes.
long="$E2E_TMP/a-temporary-folder-with-a-long-name"
mkdir -p "$long"
start_shell c "TMPDIR=$long"
shell_run c "$bin/qorn-demo" "1 0 1"
tmux_keys c r
wait_for c '$TMPDIR/ravlo-chart.txt'
tmux_keys c Enter Enter
wait_for c "ended with exit status 0"
[[ -s "$long/ravlo-chart.txt" ]] || fail "no chart in \$TMPDIR"
tmux_keys c Escape
wait_for c "Programs"

# 6. A click starts lufra; after it, the first click on sornik's row counts. lufra's last line
# is in the status, and nothing of its screen is left on the normal screen afterwards.
click c 6 8
wait_for c "Upload"
tmux_keys c Escape
wait_for c "lufra ended with exit status 0: k =  0"
wait_flags c "1 0 1"
click c 6 9
wait_for c "Manual"
tmux_keys c Escape
wait_for c "sornik ended with exit status 0: k =    0"
tmux_keys c Escape
expect_shell_back c 0 "0 1 0"
tmux_screen c | grep -qF "Upload" && fail "lufra's screen was left on the normal screen"

# 7. Without mouse reports gweldo could only say it needs a mouse: the launcher says so.
start_shell g "TERM=xterm"
shell_run g "TERM=linux $bin/qorn-demo" "1 0 0"
wait_for g "ravlo: Writes a chart"
tmux_keys g g
wait_for g "gweldo needs mouse reports, and this terminal sends none"
tmux_keys g Escape
expect_shell_back g 0 "0 1 0"
echo "launcher children: ok"
