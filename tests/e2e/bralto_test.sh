# bralto as a person uses it: a path typed with leading spaces, the Parsed and
# Expanded lines in their colours, a key to go on, a mapped drive A:, and Escape ending with
# status 27 and the terminal given back.
source "$(dirname "$0")/lib.sh"

# Drive C: is the scratch folder, drive A: its floppy folder; the program starts in
# floppy/DATA, which is A:'s current directory and C:'s floppy\DATA.
mkdir -p "$E2E_TMP/floppy/DATA/docs"
cat >"$E2E_TMP/run.sh" <<SCRIPT
stty -a >"$E2E_TMP/before"
cd "$E2E_TMP/floppy/DATA"
QORN_DRIVES='C=$E2E_TMP;A=$E2E_TMP/floppy:F0' "$QORN_BIN/bralto"
r=\$?
stty -a >"$E2E_TMP/after"
exit \$r
SCRIPT
tmux_start b "sh $E2E_TMP/run.sh"
wait_for b "Input a filespec (ESC to end):"
[[ $(cell_colours b 1 1) == 96* ]] || fail "prompt colours $(cell_colours b 1 1)"

# The field starts at column 32 in light red; the leading spaces stay while editing.
tmux_keys b "   docs"
wait_for b "Input a filespec (ESC to end):    docs"
[[ $(cell_colours b 1 35) == 91* ]] || fail "field colours $(cell_colours b 1 35)"

# Enter: the spaces trimmed, the field redrawn, the two result lines in yellow.
tmux_keys b Enter
wait_for b "Press any key to continue"
[[ $(screen_row b 1) == "Input a filespec (ESC to end): docs" ]] || fail "row 1: '$(screen_row b 1)'"
# No drive typed: the drive is the character 0, shown as a blank cell.
[[ $(screen_row b 2) == "Parsed ->      []    [docs]" ]] || fail "row 2: '$(screen_row b 2)'"
[[ $(screen_row b 3) == 'Expanded -> [C:\floppy\DATA\docs\*.*]' ]] || fail "row 3: '$(screen_row b 3)'"
[[ $(screen_row b 4) == "Press any key to continue" ]] || fail "row 4: '$(screen_row b 4)'"
[[ $(cell_colours b 2 1) == 93* && $(cell_colours b 3 1) == 93* ]] ||
  fail "result colours $(cell_colours b 2 1) $(cell_colours b 3 1)"
[[ $(cell_colours b 4 1) == 91* ]] || fail "closing prompt colours $(cell_colours b 4 1)"

# A key starts the next pass on a cleared screen.
tmux_keys b x
for ((i = 0; i < 200; i++)); do
  tmux_screen b | grep -qF "Parsed" || break
  sleep 0.05
done
tmux_screen b | grep -qF "Parsed" && fail "the screen should be cleared for the next pass"
[[ $(screen_row b 1) == "Input a filespec (ESC to end):" ]] || fail "row 1: '$(screen_row b 1)'"

# a: keeps the lower-case letter when parsed and expands to A:'s current directory, with the
# doubled backslash before the pattern.
tmux_keys b "a:" Enter
wait_for b "Expanded"
[[ $(screen_row b 2) == "Parsed -> a    []    []" ]] || fail "row 2: '$(screen_row b 2)'"
[[ $(screen_row b 3) == 'Expanded -> [A:\DATA\\*.*]' ]] || fail "row 3: '$(screen_row b 3)'"

# Escape in the field ends the program with status 27 and gives the terminal back.
tmux_keys b x
wait_for b "Input a filespec"
for ((i = 0; i < 200; i++)); do
  tmux_screen b | grep -qF "Parsed" || break
  sleep 0.05
done
tmux_keys b Escape
wait_for b "[exit 27]"
for ((i = 0; i < 100; i++)); do [[ -s $E2E_TMP/after ]] && break; sleep 0.05; done
[[ $(pane_flags b) == "0 1" ]] || fail "terminal modes after exit: $(pane_flags b)"
diff "$E2E_TMP/before" "$E2E_TMP/after" >&2 || fail "stty settings differ after exit"
echo "bralto: ok"
