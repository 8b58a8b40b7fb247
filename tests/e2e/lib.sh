# Helpers for end-to-end tests: run a program in a detached tmux session at 80x25,
# type keys into it and read the screen back.
# Each test sources this file; QORN_BIN points at the built programs.
set -euo pipefail
: "${QORN_BIN:?QORN_BIN must point at the built programs}"
export LANG=C.UTF-8 LC_ALL=C.UTF-8

E2E_SOCKET="qorn-e2e-$$"
E2E_TMP=$(mktemp -d)
trap 'tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true; rm -rf "$E2E_TMP"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# tmux_start NAME COMMAND...: the command runs in a fresh 80x25 pane.
tmux_start() {
  local name=$1
  shift
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s "$name" -x 80 -y 25 \
    "env LANG=C.UTF-8 TERM=tmux-256color $*; echo \"[exit \$?]\"; sleep 600"
  tmux -L "$E2E_SOCKET" set-option -t "$name" remain-on-exit on >/dev/null
}

tmux_keys() {
  local name=$1
  shift
  tmux -L "$E2E_SOCKET" send-keys -t "$name" "$@"
}

# tmux_screen NAME [-e]: the pane's text (with colours as escapes under -e).
tmux_screen() {
  local name=$1
  shift
  tmux -L "$E2E_SOCKET" capture-pane -p -t "$name" "$@"
}

# wait_for NAME TEXT [SECONDS]: waits until the pane shows TEXT.
wait_for() {
  local name=$1 text=$2 limit=${3:-10} i
  for ((i = 0; i < limit * 20; i++)); do
    tmux_screen "$name" | grep -qF -- "$text" && return 0
    sleep 0.05
  done
  tmux_screen "$name" >&2
  fail "timed out waiting for '$text'"
}

# screen_row NAME ROW: one row (1-based) of the pane's text.
screen_row() {
  tmux_screen "$1" | sed -n "${2}p"
}

# cell_colours NAME ROW COL: the SGR foreground and background numbers of one cell (1-based)
# as capture-pane -e reports them, e.g. "94 47"; "default" where none is set, "5;N" or
# "2;R;G;B" for extended colours.
cell_colours() {
  local name=$1 row=$2 col=$3 line fg=default bg=default i=0 j n=0 k p params
  local -a ps
  line=$(tmux_screen "$name" -e | sed -n "${row}p")
  while ((i < ${#line})); do
    if [[ ${line:i:1} == $'\e' && ${line:i+1:1} == '[' ]]; then
      j=$((i + 2))
      params=""
      while ((j < ${#line})) && [[ ${line:j:1} == [0-9\;] ]]; do
        params+=${line:j:1}
        j=$((j + 1))
      done
      i=$((j + 1))
      [[ ${line:j:1} == m ]] || continue
      IFS=';' read -ra ps <<<"${params:-0}"
      for ((k = 0; k < ${#ps[@]}; k++)); do
        p=${ps[k]:-0}
        case $p in
          0) fg=default bg=default ;;
          3[0-7] | 9[0-7]) fg=$p ;;
          4[0-7] | 10[0-7]) bg=$p ;;
          39) fg=default ;;
          49) bg=default ;;
          38 | 48)
            local v
            if [[ ${ps[k + 1]:-} == 5 ]]; then
              v="5;${ps[k + 2]:-}"
              k=$((k + 2))
            else
              v="2;${ps[k + 2]:-};${ps[k + 3]:-};${ps[k + 4]:-}"
              k=$((k + 4))
            fi
            if [[ $p == 38 ]]; then fg=$v; else bg=$v; fi
            ;;
        esac
      done
      continue
    fi
    n=$((n + 1))
    if ((n == col)); then
      echo "$fg $bg"
      return 0
    fi
    i=$((i + 1))
  done
  echo "$fg $bg"
}

# wait_colours NAME ROW COL "FG BG": waits until that cell shows those colours.
wait_colours() {
  local name=$1 row=$2 col=$3 want=$4 i
  for ((i = 0; i < 200; i++)); do
    [[ $(cell_colours "$name" "$row" "$col") == "$want" ]] && return 0
    sleep 0.05
  done
  tmux_screen "$name" >&2
  fail "cell $col,$row has colours '$(cell_colours "$name" "$row" "$col")', expected '$want'"
}

# pane_flags NAME: the pane's modes as PANE_FLAGS_FORMAT names them; by default
# "ALTERNATE CURSOR", the alternate-screen and cursor-visible flags.
PANE_FLAGS_FORMAT='#{alternate_on} #{cursor_flag}'
pane_flags() {
  tmux -L "$E2E_SOCKET" display -p -t "$1" "$PANE_FLAGS_FORMAT"
}

# wait_flags NAME FLAGS: waits until the pane's modes are FLAGS.
wait_flags() {
  local i
  for ((i = 0; i < 200; i++)); do
    [[ $(pane_flags "$1") == "$2" ]] && return 0
    sleep 0.05
  done
  fail "flags $(pane_flags "$1"), expected $2"
}

# start_shell NAME [VAR=VALUE...]: an interactive bash in a fresh pane, so that job control
# (Ctrl-C, Ctrl-Z, fg) is real; T is the scratch folder, and the given variables are set.
start_shell() {
  local name=$1
  shift
  tmux_start "$name" "T=$E2E_TMP $* PS1='$ ' bash --norc --noprofile"
  wait_for "$name" '$'
}

# shell_run NAME COMMAND [FLAGS]: in start_shell's pane, clears the screen, saves stty's
# settings in $T/before and runs COMMAND, then waits until the pane's modes are FLAGS ("1 0",
# the program's own screen, by default). Reading the screen before that could find the last
# screen that the program before left above the prompt.
shell_run() {
  rm -f "$E2E_TMP/before"
  tmux_keys "$1" "clear; stty -a >\$T/before; $2" Enter
  wait_flags "$1" "${3:-1 0}"
}

# expect_shell_back NAME STATUS FLAGS: once the program in start_shell's pane has ended,
# the shell saw STATUS, the pane's modes are FLAGS and stty's settings equal those saved
# in $T/before by the command line that started it. (A job killed by a signal ends the
# shell's command list, so the status is asked for afterwards.)
expect_shell_back() {
  local name=$1 status=$2 flags=$3 i
  for ((i = 0; i < 200; i++)); do
    [[ $(tmux -L "$E2E_SOCKET" display -p -t "$name" '#{pane_current_command}') == bash ]] && break
    sleep 0.05
  done
  rm -f "$E2E_TMP/after"
  tmux_keys "$name" "echo \"[exit \$?]\"; stty -a >\$T/after" Enter
  wait_for "$name" "[exit $status]"
  for ((i = 0; i < 100; i++)); do [[ -s $E2E_TMP/after ]] && break; sleep 0.05; done
  [[ $(pane_flags "$name") == "$flags" ]] || fail "after exit $status: flags $(pane_flags "$name")"
  diff "$E2E_TMP/before" "$E2E_TMP/after" >&2 || fail "after exit $status: stty settings differ"
}

# The menu programs' bar colours: attribute 0x79, light blue on light grey.
menu_bar_colours='94 47'

# expect_value NAME TEXT: the menu programs print their values at the 61st column of
# the 23rd row; waits for TEXT there.
expect_value() {
  wait_for "$1" "$2"
  [[ $(screen_row "$1" 23) == "$(printf '%60s' '')$2" ]] || fail "row 23: '$(screen_row "$1" 23)'"
}
