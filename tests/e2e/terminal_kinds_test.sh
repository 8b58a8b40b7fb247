# The kind of terminal, from its terminfo description and the locale: one that cannot
# place its cursor (or none named) is refused with a message and the terminal untouched;
# a locale that is not UTF-8 gets the frames from the DEC line-drawing set.
source "$(dirname "$0")/lib.sh"

start_shell s L=$QORN_BIN/lufra

for term in dumb unset; do
  if [[ $term == unset ]]; then run="env -u TERM \$L"; else run="TERM=$term \$L"; fi
  rm -f "$E2E_TMP/out" "$E2E_TMP/err"
  shell_run s "$run >\$T/out 2>\$T/err" "0 1"
  expect_shell_back s 1 "0 1"
  [[ ! -s $E2E_TMP/out ]] || fail "TERM $term: wrote to standard output"
  grep -q "^lufra: cannot show its screen: .*\(dumb\|TERM\)" "$E2E_TMP/err" ||
    fail "TERM $term: no clear message: '$(cat "$E2E_TMP/err")'"
done

# Not UTF-8: box pieces in the line-drawing set (tmux reads them back as ACS letters, and
# shifts to the set with SO), no byte of UTF-8.
top='       lqqqu Upload tqqqk'
for locale in C POSIX; do
  shell_run s "LANG=$locale LC_ALL=$locale \$L"
  wait_for s "Upload"
  [[ $(screen_row s 4) == "$top" ]] || fail "LANG=$locale, row 4: '$(screen_row s 4)'"
  [[ $(screen_row s 5) == "       x                x" ]] || fail "LANG=$locale, row 5: '$(screen_row s 5)'"
  tmux_screen s -e | sed -n 4p | grep -q $'\x0elqqqu' || fail "LANG=$locale: not the line-drawing set"
  tmux_keys s Escape
  expect_shell_back s 0 "0 1"
done

# Terminals with fewer colours still draw: on 8 colours the bar's light blue (94) is blue in
# bold, with none the bar is in reverse video.
for term in vt100:default linux:34 xterm:34; do
  bar_fg=${term#*:} term=${term%:*}
  shell_run s "TERM=$term \$L"
  wait_for s "Upload"
  [[ $(screen_row s 4) == "       ╔═══╣ Upload ╠═══╗" ]] || fail "TERM=$term, row 4: '$(screen_row s 4)'"
  if [[ $bar_fg == default ]]; then
    wait_colours s 8 9 "default default"
    tmux_screen s -e | sed -n 8p | grep -qE $'\e\\[([0-9]+;)*7m' || fail "TERM=$term: no reverse video on the bar"
  else
    wait_colours s 8 9 "$bar_fg 47"
    tmux_screen s -e | sed -n 8p | grep -qE $'\e\\[1[m;]' || fail "TERM=$term: the bar is not bold"
  fi
  tmux_keys s Escape
  expect_shell_back s 0 "0 1"
done

echo "PASS: dumb and unnamed terminals refused, DEC line drawing outside UTF-8"
