# A window too small for the 80x25 picture shows a notice that fits it and names the size
# needed; keys typed meanwhile wait, and reach the menu only once the picture is back.
source "$(dirname "$0")/lib.sh"

bar=$menu_bar_colours

# small_window NAME COLS ROWS: lufra started in a window of that size, its output to $T/NAME.
small_window() {
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s "$1" -x "$2" -y "$3" \
    "env LANG=C.UTF-8 TERM=tmux-256color $QORN_BIN/lufra >$E2E_TMP/$1; echo \"[exit \$?]\"; sleep 600"
}

for size in 40x10 20x5; do
  cols=${size%x*} rows=${size#*x}
  small_window "w$size" "$cols" "$rows"
  w="w$size"
  wait_for "$w" "$size"
  notice=$(tmux_screen "$w")
  grep -q "80x25" <<<"$notice" || fail "$size: the notice does not say the size needed: $notice"
  grep -q "enlarge" <<<"$notice" || fail "$size: the notice does not say what to do: $notice"
  # Chosen while the window is small: nothing happens yet.
  tmux_keys "$w" y
  sleep 0.5
  [[ ! -s $E2E_TMP/$w ]] || fail "$size: a key chose while the picture was hidden: $(cat "$E2E_TMP/$w")"
  [[ $(tmux_screen "$w") == "$notice" ]] || fail "$size: the notice changed: $(tmux_screen "$w")"
  tmux -L "$E2E_SOCKET" resize-window -t "$w" -x 80 -y 25
  wait_for "$w" "Upload"
  wait_colours "$w" 9 9 "$bar"
  for ((i = 0; i < 100; i++)); do [[ -s $E2E_TMP/$w ]] && break; sleep 0.05; done
  [[ $(cat "$E2E_TMP/$w") == "k =  2" ]] || fail "$size: after the resize the menu chose '$(cat "$E2E_TMP/$w")'"
  tmux_keys "$w" Escape
  wait_for "$w" "[exit 0]"
done

echo "PASS: the notice fits 40x10 and 20x5, and keys wait for the picture"
