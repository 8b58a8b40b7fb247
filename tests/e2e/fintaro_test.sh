# fintaro over a configured set of drives: the media byte of each mapped drive in drive order,
# a removed directory and unmapped letters left out, a bad QORN_DRIVES entry named on standard
# error, and the terminal never touched.
source "$(dirname "$0")/lib.sh"

mkdir -p "$E2E_TMP/floppy" "$E2E_TMP/old" "$E2E_TMP/data" "$E2E_TMP/x"
export QORN_DRIVES="A=$E2E_TMP/floppy:F0;D=$E2E_TMP/data:f9;E=$E2E_TMP/old;X=$E2E_TMP/x:FF"
rmdir "$E2E_TMP/old"

expected='Fintaro  -  a demonstration of disktype() from QORN

Drive A: has an id byte of F0
Drive C: has an id byte of F8
Drive D: has an id byte of F9
Drive X: has an id byte of FF

See ibm for explanations of the id byte'

set +e
out=$("$QORN_BIN/fintaro" 2>"$E2E_TMP/err" </dev/null)
status=$?
set -e
[[ $status == 0 ]] || fail "exit status $status"
[[ $out == "$expected" ]] || fail "output:
$out"
[[ ! -s $E2E_TMP/err ]] || fail "standard error: $(cat "$E2E_TMP/err")"

# A bad entry is named and skipped; the good ones still count.
set +e
out=$(QORN_DRIVES="A=$E2E_TMP/floppy:F0;B=$E2E_TMP/floppy:12;Q" "$QORN_BIN/fintaro" 2>"$E2E_TMP/err")
set -e
grep -qF "fintaro: QORN_DRIVES: entry 'B=$E2E_TMP/floppy:12' skipped" "$E2E_TMP/err" ||
  fail "bad media byte not named: $(cat "$E2E_TMP/err")"
grep -qF "entry 'Q' skipped" "$E2E_TMP/err" || fail "bad entry not named: $(cat "$E2E_TMP/err")"
[[ $(grep -c "^Drive" <<<"$out") == 2 ]] || fail "with bad entries: $out"
grep -qF "Drive B:" <<<"$out" && fail "drive B should be skipped: $out"

# On a terminal: printed as a Unix tool prints, with no terminal opened or set.
if command -v strace >/dev/null && strace -o /dev/null true 2>/dev/null; then
  tmux_start f "strace -f -e trace=openat,ioctl -o $E2E_TMP/trace $QORN_BIN/fintaro"
  wait_for f "[exit 0]"
  screen_row f 3 | grep -qF "Drive A: has an id byte of F0" || fail "on a terminal: $(tmux_screen f)"
  if grep -E 'ioctl\(|/dev/tty|/dev/pts' "$E2E_TMP/trace" >&2; then
    fail "fintaro touched the terminal"
  fi
fi
echo "fintaro: ok"
