# Every program answers --help with its command line and keys and --version with the
# library's version, as Unix tools do, and nothing else of its command line changes: a file
# named --help is not written, and the usage texts and statuses stay.
source "$(dirname "$0")/lib.sh"

cd "$E2E_TMP"
programs=(ravlo ponvex zirtel mekvu lufra sornik bralto gweldo fintaro qorn-demo)
for p in "${programs[@]}"; do
  [[ -x $QORN_BIN/$p ]] || fail "$p is not built"
  out=$("$QORN_BIN/$p" --help </dev/null) || fail "$p --help: status $?"
  [[ $(head -n 1 <<<"$out") == "Usage: $p"* ]] || fail "$p --help starts '$(head -n 1 <<<"$out")'"
  grep -q -- "--version" <<<"$out" || fail "$p --help does not name --version"
  out=$("$QORN_BIN/$p" --version </dev/null) || fail "$p --version: status $?"
  [[ $out == "$p (QORN) 2.10" ]] || fail "$p --version: '$out'"
  # Output that cannot be written is an error, not a success.
  status=0
  "$QORN_BIN/$p" --help >/dev/full 2>"$E2E_TMP/err" || status=$?
  [[ $status == 1 ]] || fail "$p --help >/dev/full: status $status"
  grep -q "write error" "$E2E_TMP/err" || fail "$p --help >/dev/full: '$(cat "$E2E_TMP/err")'"
done
[[ ! -e ./--help && ! -e ./--version ]] || fail "a file named after an option was written"

# The screen programs say their keys.
"$QORN_BIN/sornik" --help | grep -qF "Alt-Q prints k = 1272 and the menu goes on" ||
  fail "sornik --help does not say what Alt-Q does"
"$QORN_BIN/lufra" --help | grep -qF "Esc ends" || fail "lufra --help does not say how it ends"

# Only the first argument is an option: the rest of the command line is as it was.
status=0
out=$("$QORN_BIN/ponvex" 1 --help) || status=$?
[[ $status == 2 && $out == "Invalid format (must be 1-43)" ]] ||
  fail "ponvex 1 --help: status $status, '$out'"
status=0
out=$("$QORN_BIN/ravlo") || status=$?
[[ $status == 1 && $(head -n 1 <<<"$out") == "Ravlo is a demonstration program for the date conversions of QORN." ]] ||
  fail "ravlo without a file: status $status"
[[ $("$QORN_BIN/mekvu" -h x | grep Period) == *"Period: 3" ]] || fail "mekvu counts its words no more"
status=0
"$QORN_BIN/qorn-demo" extra </dev/null 2>"$E2E_TMP/err" || status=$?
[[ $status == 2 ]] && grep -q "takes no arguments" "$E2E_TMP/err" ||
  fail "qorn-demo extra: status $status, '$(cat "$E2E_TMP/err")'"
echo "program options: ok"
