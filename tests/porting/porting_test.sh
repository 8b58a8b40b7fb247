#!/usr/bin/env bash
# The ports of tests/porting, each built as C and as C++, run as a person runs them: the
# printing ones on a fixed clock, the screen ones on the headless screen with typed keys and
# one of them in tmux. Both builds of a port must behave the same.
source "${QORN_E2E:?}/lib.sh"
: "${QORN_PORT_BIN:?QORN_PORT_BIN must point at the built ports}"
run="$QORN_BIN/qornrun"
export QORN_DATE=1988-03-07 QORN_TIME=13:05

# both NAME COMMAND...: runs the command for NAME_c and NAME_cxx (@PORT@ in the command), checks
# that the two print the same, and leaves the C build's output in $out.
both() {
  local name=$1 c cxx
  shift
  # A port may end by itself (0) or still wait when qornrun's script runs out (100).
  local c_status=0 cxx_status=0
  c=$("${@//@PORT@/$QORN_PORT_BIN/${name}_c}" 2>&1) || c_status=$?
  [[ $c_status == 0 || $c_status == 100 ]] || fail "${name}_c: status $c_status: $c"
  cxx=$("${@//@PORT@/$QORN_PORT_BIN/${name}_cxx}" 2>&1) || cxx_status=$?
  [[ $cxx_status == "$c_status" ]] || fail "${name}: C status $c_status, C++ status $cxx_status"
  [[ $c == "$cxx" ]] || fail "$name: C and C++ builds differ:
$c
---
$cxx"
  out=$c
}

# The report: the library's round(value, places) beside C99's, longs with %ld, the DOS clock
# beside time().
both report @PORT@
expected="Depreciation report of March 7, 1988, a Monday
time() agrees on the year: yes
clock read at 13:05
Cost 10000.00, salvage 1000.00, life 5 years

Year  Straight line  Sum of digits  Declining bal  Accumulated
   1        1800.00        3000.00        4000.00      3000.00
   2        1800.00        2400.00        2400.00      5400.00
   3        1800.00        1800.00        1440.00      7200.00
   4        1800.00        1200.00         864.00      8400.00
   5        1800.00         600.00         518.40      9000.00

C99 round(2.5) = 3.0, round(2.345, 2) = 2.35
days from 01-01-88 to 02-29-88: 59, back: -59
summation(300) wraps to -20386, -20386"
[[ $out == "$expected" ]] || fail "report printed:
$out"

# Every clash in one program, in C99, C17, C++11 and C++20.
for build in clashes_c clashes_c17 clashes_cxx clashes_cxx20; do
  out=$("$run" "$QORN_PORT_BIN/$build") || fail "$build: status $?"
  for line in "time() ok" "DOS date 1988-03-07" "round 3.0 -3.0 123.46" "gettext [untranslated]" \
    "C library getdate NULL" "screen gettext 1"; do
    grep -qxF "$line" <<<"$out" || fail "$build: no '$line' in:
$out"
  done
done

# Files on a mapped drive: names and long sizes from findfirst, the paths taken apart, a
# file that findfirst found opened by its DOS path, and a path above the drive's root refused.
drive=$E2E_TMP/drive
mkdir -p "$drive/REPORTS"
printf '%01000d' 0 >"$drive/Q1.TXT"
printf 'twelve bytes' >"$drive/notes.txt"
printf 'Q1 figures\nmore\n' >"$drive/REPORTS/q1.txt"
echo secret >"$E2E_TMP/outside.txt"
both files env QORN_DRIVES="D=$drive" @PORT@ 'D:\*.*' 'D:\REPORTS\Q*.TXT' 'D:\..\outside.txt'
expected="drive C:, directory \\${PWD//\//\\}"
expected=${expected/\\\\/\\}
for line in "$expected" "parsed [D] [\\] [*.*]" 'expanded D:\*.*' "pattern *.TXT" \
  "REPORTS      <DIR>" "Q1.TXT           1000" "notes.txt          12" "total 1012 bytes" \
  "dta is the record: yes" "media F8 fixed, disktype F8" "isdir 1" \
  'read D:\REPORTS\q1.txt: Q1 figures' 'D:\..\outside.txt: refused (EACCES)'; do
  grep -qxF -- "$line" <<<"$out" || fail "files: no '$line' in:
$out"
done
both files env QORN_DRIVES="D=$drive" @PORT@ 'D:\REPORTS'
grep -qxF 'expanded D:\REPORTS\*.*' <<<"$out" || fail "files on a directory: $out"
grep -qxF 'cut to 15: D:\REPORTS\*.*' <<<"$out" || fail "files, sized form: $out"

# Menus: the pop-up menu's choices, then the light bar's exit key and Enter.
both menus "$run" --keys '{Down}{Down}{Enter}' @PORT@
grep -qF "k =  3" <<<"$out" || fail "pop-up menu: Zmodem not chosen: $out"
grep -qF "║ Zmodem         ║" <<<"$out" || fail "pop-up menu not shown: $out"
both menus "$run" --keys 'x{Esc}{Right}{Alt-Q}' @PORT@
grep -qF "bar = 1272 idle yes" <<<"$out" || fail "light bar: exit key Alt-Q: $out"
both menus "$run" --keys '{Esc}{Right}{Right}{Enter}' @PORT@
grep -qF "bar = 3 idle yes" <<<"$out" || fail "light bar: Kill not chosen: $out"

# The field editor with int exit keys, an idle hook of type int (void), the string helpers
# and getch's two halves of a function key.
both field "$run" --keys 'x{Left}{Ins}b{Enter}{F1}' @PORT@
for line in "Name: Bann" "key 13, field [Bann]" "lower [bann] upper [BANN]" \
  "itoa -1234 ltoa 12345678 stricmp 1 strcmpi 1" "idle called, insert 0" "any key: 315"; do
  grep -qxF "$line" <<<"$out" || fail "field: no '$line' in:
$out"
done
both field "$run" --keys 'ab{Up}{Down}' @PORT@
grep -qxF "key 328, field [ABann]" <<<"$out" || fail "field: exit key Up: $out"
grep -qxF "any key: 336" <<<"$out" || fail "field: kbhit and getch: $out"

# The console library: windows, colours, the cursor, getche's echo (Esc's glyph ←, as
# the console wrote it; a function key echoes nothing).
both screen "$run" --keys 'q{F2}{Esc}' @PORT@
for line in "          QORN 2.10 (0210), Jun 06 1989" "                   In a window that wrap" \
  "cursor hidden" "peek mode 3, columns 80" "keys (Esc ends): q" "key 113" "key 316←"; do
  grep -qxF "$line" <<<"$out" || fail "screen: no '$line' in:
$out"
done

# The mouse with the manual's int bitmaps, and without a mouse.
both mouse "$run" --keys '{mouse 10 5 0}{mouse 12 6 1}{idle}{mouse 12 6 0}{idle 3}' @PORT@
grep -qxF "left pressed at (96, 48), cell (12, 6)" <<<"$out" || fail "mouse: $out"
set +e
out=$("$run" "$QORN_PORT_BIN/mouse_c")
status=$?
set -e
[[ $status == 1 && $out == *"This program requires a mouse"* ]] || fail "no mouse: $status $out"

# In a real terminal, as on DOS: the menus port typed into tmux, colours read back.
tmux_start port "$QORN_PORT_BIN/menus_c"
wait_for port "Xmodem"
tmux_keys port y
wait_for port "k =  2"
[[ $(cell_colours port 7 10) == "94 47" ]] || fail "tmux: no bar (attribute 79h) on Ymodem: $(cell_colours port 7 10)"
tmux_keys port Escape
wait_for port "Dial"
tmux_keys port Right Enter
wait_for port "[exit 0]"
grep -qF "bar = 2 idle yes" <<<"$(tmux_screen port)" || fail "tmux: $(tmux_screen port)"
echo "porting ok"
