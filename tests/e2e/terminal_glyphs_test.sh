# Every code-page-437 glyph in every colour, drawn by the terminal back end and read
# back from tmux with its colours.
source "$(dirname "$0")/lib.sh"

probe=$QORN_BIN/qorn_terminal_probe
pages=43  # six attributes a page, 256 glyphs each

tmux_start glyphs "$probe" glyphs
for ((page = 0; page < pages; page++)); do
  wait_for glyphs "$(printf 'page %02d' "$page")"
  tmux_screen glyphs -e -N >"$E2E_TMP/page"
  "$probe" check "$page" <"$E2E_TMP/page" || fail "page $page differs"
  tmux_keys glyphs Space
done
wait_for glyphs "[exit 0]"
echo "PASS: $pages pages of glyphs and colours"
