# Every signal whose default action ends the program gives the terminal back first (its
# settings, the normal screen, a visible cursor, no mouse reporting), then ends it by that
# same signal; under dash as under bash, whose interactive shell must live on.
source "$(dirname "$0")/lib.sh"

# The pane's modes with its mouse reporting: "ALTERNATE CURSOR ANY BUTTON STANDARD SGR".
PANE_FLAGS_FORMAT='#{alternate_on} #{cursor_flag} #{mouse_any_flag} #{mouse_button_flag} #{mouse_standard_flag} #{mouse_sgr_flag}'
given_back="0 1 0 0 0 0"

start_shell s P=$QORN_BIN/qorn_terminal_probe
tmux_keys s "ulimit -c 0" Enter

for signal in PIPE USR1 USR2 ALRM VTALRM PROF XCPU XFSZ BUS FPE ILL TRAP SYS \
  INT TERM HUP QUIT SEGV ABRT; do
  rm -f "$E2E_TMP/pid"
  shell_run s "sh -c 'echo \$\$ >\$T/pid; exec \"\$0\" keys' \$P" "1 0 1 0 0 1"
  wait_for s "keys (Ctrl-X ends):"
  kill -"$signal" "$(cat "$E2E_TMP/pid")"
  expect_shell_back s $((128 + $(kill -l "$signal"))) "$given_back"
done

# dash: the shell must find its terminal as it left it, or it ends itself.
# dash_back STATUS: once the program has ended, dash saw STATUS (a pipeline's: the reader's),
# and the pane's modes and stty's settings are as before it.
dash_back() {
  for ((i = 0; i < 200; i++)); do
    [[ $(tmux -L "$E2E_SOCKET" display -p -t d '#{pane_current_command}') == dash ]] && break
    sleep 0.05
  done
  rm -f "$E2E_TMP/after"
  tmux_keys d "echo \"[back \$?]\"; stty -a >\$T/after" Enter
  wait_for d "[back $1]"
  for ((i = 0; i < 100; i++)); do [[ -s $E2E_TMP/after ]] && break; sleep 0.05; done
  [[ $(pane_flags d) == "$given_back" ]] || fail "dash, status $1: flags $(pane_flags d)"
  diff "$E2E_TMP/before" "$E2E_TMP/after" >&2 || fail "dash, status $1: stty settings differ"
}

tmux_start d "T=$E2E_TMP L=$QORN_BIN/lufra PS1='% ' dash -i"

wait_for d '%'

# Into a pipe that nobody reads, a flood of keys, then Esc: the values written at the end
# meet the closed pipe after the terminal is back.
rm -f "$E2E_TMP/before"
tmux_keys d "clear; stty -a >\$T/before; \$L | true" Enter
wait_flags d "1 0 0 0 0 0"
wait_for d "Upload"
for ((i = 0; i < 30; i++)); do tmux_keys d -l "yzxyzxyzxyzxyzxyzxyzxyzx"; done
tmux_keys d Escape
dash_back 0

# SIGPIPE from outside.
rm -f "$E2E_TMP/before" "$E2E_TMP/pid"
tmux_keys d "clear; stty -a >\$T/before; sh -c 'echo \$\$ >\$T/pid; exec \"\$0\"' \$L | true" Enter
wait_flags d "1 0 0 0 0 0"
wait_for d "Upload"
kill -PIPE "$(cat "$E2E_TMP/pid")"
dash_back 0
tmux_keys d "echo still here" Enter
wait_for d "still here"

echo "PASS: every ending signal gives the terminal back, under bash and dash"
