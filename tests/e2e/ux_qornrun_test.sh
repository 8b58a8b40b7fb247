#!/usr/bin/env bash
# qornrun's command line as its comment and --help describe it: every option works,
# and a command line it cannot use says what is wrong with it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
run="$QORN_BIN/qornrun"

"$run" --help >"$E2E_TMP/out" 2>"$E2E_TMP/err" || fail "--help: status $?"
grep -q "^usage: qornrun" "$E2E_TMP/out" || fail "--help not on standard output"
[[ ! -s $E2E_TMP/err ]] || fail "--help wrote to standard error"

# The documented options together, and -- before a program.
screen=$("$run" --ansi --idle 3 --keys '{Down}' --keys '{Enter}' -- "$QORN_BIN/lufra") ||
  [[ $? == 100 ]] || fail "lufra waiting for keys: status not 100"
grep -qF "k =  2" <<<"$screen" || fail "two --keys scripts not typed one after the other"
grep -qF $'\e[' <<<"$screen" || fail "--ansi gave no colours"
screen=$("$run" --keys '{Alt-Q}{Esc}' "$QORN_BIN/sornik")
grep -qF "k =    0" <<<"$screen" || fail "sornik did not end on {Esc}: $screen"

# Characters beyond ASCII are typed as the PC has them, in code page 437; one it lacks
# is refused rather than typed as the bytes of its UTF-8 form.
screen=$("$run" --keys 'é£y' "$QORN_BIN/lufra") || [[ $? == 100 ]] || fail "é and £ refused"
grep -qF "k =  2" <<<"$screen" || fail "keys after é and £ lost: $screen"
set +e
"$run" --keys 'x☃' "$QORN_BIN/lufra" >/dev/null 2>"$E2E_TMP/err"
status=$?
set -e
[[ $status == 2 ]] || fail "a character without a PC key: status $status"
grep -qF "qornrun: no PC key types the character at: ☃" "$E2E_TMP/err" || fail "$(cat "$E2E_TMP/err")"

# command line | what the message must say
cases=(
  "--bogus $QORN_BIN/lufra|unknown option --bogus"
  "--keys|--keys needs a SCRIPT"
  "--keys-file|--keys-file needs a FILE"
  "--idle|--idle needs a number"
  "--idle 0 $QORN_BIN/lufra|--idle needs a number from 1 to 1000000, not 0"
  "--idle 5x $QORN_BIN/lufra|--idle needs a number from 1 to 1000000, not 5x"
  "--idle 99999999999 $QORN_BIN/lufra|--idle needs a number from 1 to 1000000, not 99999999999"
  "--keys y|no PROGRAM to run"
  "--ansi|no PROGRAM to run"
)
for case in "${cases[@]}"; do
  set +e
  timeout 10 "$run" ${case%|*} >"$E2E_TMP/out" 2>"$E2E_TMP/err"
  status=$?
  set -e
  [[ $status == 2 ]] || fail "qornrun ${case%|*}: status $status"
  [[ ! -s $E2E_TMP/out ]] || fail "qornrun ${case%|*}: wrote to standard output"
  grep -qF "qornrun: ${case#*|}" "$E2E_TMP/err" || fail "qornrun ${case%|*}: '$(cat "$E2E_TMP/err")'"
  grep -qF "usage: qornrun" "$E2E_TMP/err" || fail "qornrun ${case%|*}: no usage line"
done

# A keys file that cannot be read is named with the reason.
set +e
"$run" --keys-file "$E2E_TMP/no-such-file" "$QORN_BIN/lufra" >"$E2E_TMP/out" 2>"$E2E_TMP/err"
status=$?
set -e
[[ $status == 2 && ! -s $E2E_TMP/out ]] || fail "missing keys file: status $status"
grep -qF "qornrun: cannot read the keys file $E2E_TMP/no-such-file: No such file or directory" \
  "$E2E_TMP/err" || fail "missing keys file: '$(cat "$E2E_TMP/err")'"
echo "PASS: qornrun's command line"
