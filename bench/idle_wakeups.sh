#!/usr/bin/env bash
# What an idle program costs the host: each idle state below runs in a tmux pane with no key
# pressed, and over SECONDS its wake-ups (voluntary context switches: each wait that ends on
# a timer), its polls of the terminal (strace, where tracing is allowed: one a turn of the
# program's input loop, so the rate at which an idle hook would run) and its CPU time (task
# clock) are counted. The states: lufra's menu (a key loop), gweldo's coordinate test (a
# loop paced by the program's own delay), its range dialogue and its graphics stage (loops
# that poll the mouse driver alone).
#
#   bench/idle_wakeups.sh [BIN] [SECONDS]
set -euo pipefail
bin=${1:-build/bin}
seconds=${2:-5}
socket="qorn-bench-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true' EXIT

pane() { tmux -L "$socket" "$@"; }
wait_for() {
  for ((i = 0; i < 200; i++)); do
    pane capture-pane -p -t "$1" | grep -qF "$2" && return 0
    sleep 0.05
  done
  echo "idle_wakeups: '$2' never came up in $1" >&2
  exit 1
}
# SGR mouse reports of the left button at cell (10,10) on pane $1. gweldo's coordinate test
# ends on the left button seen down after a release: a click, then the button held.
press_left() { pane send-keys -t "$1" -l $'\e[<0;10;10M'; }
release_left() { pane send-keys -t "$1" -l $'\e[<0;10;10m'; }
type_r() { pane send-keys -t "$1" -l R; }
click_and_hold_left() {
  press_left "$1"
  sleep 0.3
  release_left "$1"
  sleep 0.2
  press_left "$1"
}

# measure NAME PROGRAM READY [STEP...]: starts PROGRAM, waits for READY on its screen, runs
# each STEP (a shell command on the pane's name) and waits for the text after it, then counts.
measure() {
  local label=$1 program=$2 ready=$3 name="state$((++states))"
  shift 3
  pane -f /dev/null new-session -d -s "$name" -x 80 -y 25 \
    "exec env LANG=C.UTF-8 TERM=tmux-256color $bin/$program"
  wait_for "$name" "$ready"
  while (($# >= 2)); do
    eval "$1 $name"
    wait_for "$name" "$2"
    shift 2
  done
  local pid
  pid=$(pane display -p -t "$name" '#{pane_pid}')
  sleep 1 # past the first polls of the loop

  switches() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/status"; }
  cpu_ns() { awk '{print $1}' "/proc/$pid/schedstat"; }

  # Wake-ups and CPU time untraced: a tracer's stops would count as wake-ups of their own.
  local start_switches start_cpu start end end_switches end_cpu
  start_switches=$(switches)
  start_cpu=$(cpu_ns)
  start=$(date +%s%N)
  sleep "$seconds"
  end=$(date +%s%N)
  end_switches=$(switches)
  end_cpu=$(cpu_ns)

  # Then the polls, traced, over as long again.
  local polls="" trace tracer trace_start=0 trace_end=1
  trace="$(mktemp)"
  if strace -c -e trace=poll,ppoll -p "$pid" -o "$trace" 2>/dev/null & then
    tracer=$!
    trace_start=$(date +%s%N)
    sleep "$seconds"
    kill -INT "$tracer" 2>/dev/null || true
    wait "$tracer" 2>/dev/null || true
    trace_end=$(date +%s%N)
    polls=$(awk '$NF ~ /^p?poll$/ {print $4}' "$trace")
  fi
  rm -f "$trace"
  pane kill-session -t "$name"

  awk -v n="$label" -v s="$((end - start))" -v w="$((end_switches - start_switches))" \
    -v c="$((end_cpu - start_cpu))" -v p="${polls:-}" -v ps="$((trace_end - trace_start))" 'BEGIN {
    secs = s / 1e9
    printf "%s (%.1f s): %.1f wake-ups/s (target: at most 20), task clock %.2f ms/s (%.3f%% of a CPU)", n, secs, w / secs, c / 1e6 / secs, c / 1e7 / secs
    if (p != "") printf ", %.1f polls/s", p / (ps / 1e9)
    printf "\n"
  }'
}

states=0
measure "idle menu (lufra)" lufra Upload
measure "gweldo coordinate test" gweldo "Press ESC to abort demo"
measure "gweldo range dialogue" gweldo "Press ESC to abort demo" \
  type_r "upper left corner"
measure "gweldo graphics stage" gweldo "Press ESC to abort demo" \
  click_and_hold_left "Press left button to quit" release_left "Press left button to quit"
