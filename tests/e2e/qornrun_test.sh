#!/usr/bin/env bash
# qornrun: programs on the headless screen with scripted keys, the final screen as text.
source "${QORN_E2E:-$(dirname "$0")}/lib.sh"
run="$QORN_BIN/qornrun"
# waiting ARGS...: qornrun whose script runs out while the program still waits for keys, which
# qornrun tells by its own status, 100.
waiting() {
  local status=0
  "$run" "$@" || status=$?
  [[ $status == 100 ]] || fail "qornrun $*: status $status, not 100 (script ran out)"
}

# The menu program's first screen, without a terminal.
screen=$(waiting "$QORN_BIN/lufra")
grep -qF "Xmodem" <<<"$screen" || fail "menu not shown: $screen"
grep -qF "╔" <<<"$screen" || fail "frame not shown as Unicode: $screen"

# A key chooses an item; the program's own output lands on its screen.
screen=$(waiting --keys 'y' "$QORN_BIN/lufra")
grep -qF "k =  2" <<<"$screen" || fail "Ymodem not chosen: $screen"
screen=$(waiting --keys '{Down}{Down}{Up}{Enter}' "$QORN_BIN/lufra")
grep -qF "k =  2" <<<"$screen" || fail "arrow keys not delivered: $screen"

# Scripts of any length: 22,000 keys from a file, written over lines, or on the command line.
python3 -c "print('{Down}{Up}\n' * 11000 + 'y')" >"$E2E_TMP/keys"
screen=$(waiting --keys-file "$E2E_TMP/keys" "$QORN_BIN/lufra")
grep -qF "k =  2" <<<"$screen" || fail "long keys file not typed to its end: $screen"
screen=$(waiting --keys "$(tr -d '\n' <"$E2E_TMP/keys")" "$QORN_BIN/lufra")
grep -qF "k =  2" <<<"$screen" || fail "long --keys script not typed to its end: $screen"
screen=$(printf '{Down}\r\n' | waiting --keys-file - --keys '{Enter}' "$QORN_BIN/lufra")
grep -qF "k =  2" <<<"$screen" || fail "--keys-file - with CR LF lines: $screen"

# A program that ends by itself gives its own status, 0 here.
"$run" --keys 'y{Esc}' "$QORN_BIN/lufra" >/dev/null || fail "lufra ended by Esc: status $?"

# A screen that cannot be written is named by its cause.
set +e
"$run" --keys y "$QORN_BIN/lufra" >/dev/full 2>"$E2E_TMP/err"
status=$?
set -e
[[ $status == 1 ]] || fail "screen written to a full disk: status $status"
grep -qF "write error: No space left on device" "$E2E_TMP/err" || fail "$(cat "$E2E_TMP/err")"

# Colours on request.
{ "$run" --ansi "$QORN_BIN/lufra" || true; } | grep -qF $'\e[0;97;44m' || fail "no colours with --ansi"
{ "$run" "$QORN_BIN/lufra" || true; } | grep -qF $'\e[' && fail "escape sequences without --ansi"

# Bad scripts and programs are refused clearly.
set +e
"$run" --keys '{Bogus}' "$QORN_BIN/lufra" 2>"$E2E_TMP/err"
[[ $? == 2 ]] || fail "unknown key accepted"
grep -qF "unknown key {Bogus}" "$E2E_TMP/err" || fail "no message for an unknown key"
"$run" "$E2E_TMP/no-such-program" 2>/dev/null
[[ $? == 127 ]] || fail "missing program not reported"
"$run" 2>/dev/null
[[ $? == 2 ]] || fail "no usage error without a program"
set -e

# A program that never uses the screen passes its output through untouched.
out=$("$run" "$QORN_BIN/ravlo" || true)
grep -qF "Usage:" <<<"$out" || fail "ravlo output lost"

# Without a terminal and without qornrun, a screen program stops at once with a message.
set +e
timeout 10 setsid -w "$QORN_BIN/lufra" </dev/null >/dev/null 2>"$E2E_TMP/err"
status=$?
set -e
[[ $status != 0 && $status != 124 ]] || fail "lufra without a terminal: status $status"
[[ -s "$E2E_TMP/err" ]] || fail "lufra without a terminal gave no message"
echo "qornrun: ok"
