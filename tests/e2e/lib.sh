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
