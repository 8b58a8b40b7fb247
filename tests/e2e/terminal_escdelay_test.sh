#!/usr/bin/env bash
# The wait that tells a lone Esc from the start of a key sequence: ESCDELAY milliseconds, as
# curses programs take it, for links that split a cursor key's bytes.
source "$(dirname "$0")/lib.sh"

bar=$menu_bar_colours

# Esc and "[B" 40 ms apart, as over a slow link: with ESCDELAY=100 they are still Down.
tmux_start l "ESCDELAY=100 $QORN_BIN/lufra"
wait_for l "Upload"
wait_colours l 8 9 "$bar"
tmux_keys l Escape
sleep 0.04
tmux_keys l -l "[B"
wait_colours l 9 9 "$bar"
tmux_screen l | grep -qF "[exit" && fail "the menu ended on Esc: $(tmux_screen l)"

# The lone Esc still counts once the wait is over: the menu ends.
tmux_keys l Escape
wait_for l "[exit"
echo "PASS: ESCDELAY"
