# Standard output into a pipe waits while the menu is on the terminal (its reader may
# write to the same terminal), and is never lost: a Ctrl-C or a SIGTERM writes it once
# the terminal is given back, as the normal way out does.
source "$(dirname "$0")/lib.sh"

bar=$menu_bar_colours
start_shell s L=$QORN_BIN/lufra

# Ctrl-C reaches the whole pipeline; this reader stays to take what is written.
shell_run s "\$L | (trap '' INT; cat >\$T/p.txt)"
wait_for s "Upload"
tmux_keys s y
wait_colours s 9 9 "$bar"
tmux_keys s z
wait_colours s 10 9 "$bar"
[[ ! -s $E2E_TMP/p.txt ]] || fail "the values left before the end: '$(cat "$E2E_TMP/p.txt")'"
tmux_keys s C-c
expect_shell_back s 130 "0 1"
[[ $(cat "$E2E_TMP/p.txt") == "k =  2k =  3" ]] || fail "after Ctrl-C the pipe got '$(cat "$E2E_TMP/p.txt")'"

# SIGTERM to the program alone, with a plain reader.
rm -f "$E2E_TMP/pid" "$E2E_TMP/p.txt"
shell_run s "sh -c 'echo \$\$ >\$T/pid; exec \"\$0\"' \$L | cat >\$T/p.txt"
wait_for s "Upload"
tmux_keys s x
wait_colours s 8 9 "$bar"
tmux_keys s y
wait_colours s 9 9 "$bar"
kill -TERM "$(cat "$E2E_TMP/pid")"
expect_shell_back s 0 "0 1"
[[ $(cat "$E2E_TMP/p.txt") == "k =  1k =  2" ]] || fail "after SIGTERM the pipe got '$(cat "$E2E_TMP/p.txt")'"

echo "PASS: output held for a pipe survives Ctrl-C and SIGTERM"
