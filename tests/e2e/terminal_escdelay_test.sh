#!/usr/bin/env bash
# The wait that tells a lone Esc from the start of a key sequence: ESCDELAY milliseconds, as
# curses programs take it, for links that split a cursor key's bytes.
source "$(dirname "$0")/lib.sh"

bar=$menu_bar_colours

# Esc and "[B" 40 ms apart, as over a slow link: with ESCDELAY=100 they are still Down. A
# loaded machine may take longer than the wait to send the second part; that try proves
# nothing and is made again.
for try in 1 2 3 4 5; do
  tmux_start "l$try" "ESCDELAY=100 $QORN_BIN/lufra"
  wait_for "l$try" "Upload"
  wait_colours "l$try" 8 9 "$bar"
  start=$(date +%s%N)
  tmux_keys "l$try" Escape
  sleep 0.04
  tmux_keys "l$try" -l "[B"
  sent_ms=$((($(date +%s%N) - start) / 1000000))
  ((sent_ms < 90)) && break
  tmux -L "$E2E_SOCKET" kill-session -t "l$try"
done
((sent_ms < 90)) || fail "could not send Esc and [B within 90 ms in five tries"
wait_colours "l$try" 9 9 "$bar"
tmux_screen "l$try" | grep -qF "[exit" && fail "the menu ended on Esc: $(tmux_screen "l$try")"

# The lone Esc still counts once the wait is over: the menu ends.
tmux_keys "l$try" Escape
wait_for "l$try" "[exit"
echo "PASS: ESCDELAY"
