# Standard output and the terminal back end: on the screen at the BIOS cursor while
# fd 1 is the terminal, into the file when redirected; the last screen stays above
# the prompt.
source "$(dirname "$0")/lib.sh"

tmux_start s "B=$QORN_BIN T=$E2E_TMP PS1='$ ' bash --norc --noprofile"
wait_for s '$'

tmux_keys s "clear; \$B/lufra" Enter
wait_flags s "1 0"
wait_for s "Ymodem"
tmux_keys s y
wait_for s "k =  2"
[[ $(tmux_screen s | sed -n 23p) == "$(printf '%60sk =  2' '')" ]] ||
  fail "the value is not at column 61 of row 23: $(tmux_screen s | sed -n 23p)"
tmux_keys s Escape
wait_for s "k =  0"
for ((i = 0; i < 100; i++)); do
  [[ $(tmux -L "$E2E_SOCKET" display -p -t s '#{alternate_on}') == 0 ]] && break
  sleep 0.05
done
[[ $(tmux -L "$E2E_SOCKET" display -p -t s '#{alternate_on}') == 0 ]] || fail "still on the alternate screen"
tmux_screen s | grep -q "k =  0" || fail "the last screen did not stay"

tmux_keys s "clear; \$B/lufra >\$T/out; echo \"[exit \$?]\"" Enter
wait_flags s "1 0"
wait_for s "Ymodem"
tmux_keys s y
sleep 0.2
tmux_keys s Escape
wait_for s "[exit 0]"
tmux_screen s | grep -q "k =" && fail "redirected output reached the screen"
[[ $(cat "$E2E_TMP/out") == "k =  2k =  0" ]] || fail "redirected output: $(cat "$E2E_TMP/out")"
echo "PASS: standard output on the screen and in a file"
