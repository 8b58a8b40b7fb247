# A held key never makes a program deaf: Right held for 5 s in gweldo's coordinate test (a
# terminal's 30 repeats a second, far more than its loop of one key a turn takes), then Esc:
# gweldo ends within moments, not after working through every repeat (10 s and more).
source "$(dirname "$0")/lib.sh"

tmux_start g "$QORN_BIN/gweldo"
wait_for g "Press ESC to abort demo"
for ((i = 0; i < 150; i++)); do
  tmux_keys g Right
  sleep 0.033
done
tmux_keys g Escape
start=$(date +%s%N)
# The Esc waits behind at most the 15 keys of a full buffer, taken one a turn of 100 ms; the
# limit leaves room for a loaded machine.
wait_for g "[exit 1]" 4
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
echo "gweldo ended ${elapsed_ms} ms after Esc"
((elapsed_ms < 4000)) || fail "Esc took ${elapsed_ms} ms"
echo "PASS: a held key leaves Esc heard"
