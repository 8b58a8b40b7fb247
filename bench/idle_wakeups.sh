#!/usr/bin/env bash
# What an idle menu costs the host: lufra runs in a tmux pane with no key pressed, and over
# SECONDS its wake-ups (voluntary context switches: each wait that ends on a timer), its
# polls of the terminal (strace, where tracing is allowed: one a turn of the menu's key loop,
# so the rate at which an idle hook would run) and its CPU time (task clock) are counted.
#
#   bench/idle_wakeups.sh [BIN] [SECONDS]
set -euo pipefail
bin=${1:-build/bin}
seconds=${2:-5}
socket="qorn-bench-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true' EXIT

tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 \
  "exec env LANG=C.UTF-8 TERM=tmux-256color $bin/lufra"
for ((i = 0; i < 200; i++)); do
  tmux -L "$socket" capture-pane -p | grep -qF Upload && break
  sleep 0.05
done
pid=$(tmux -L "$socket" display -p '#{pane_pid}')
sleep 1 # past the first polls of the loop

switches() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/status"; }
cpu_ns() { awk '{print $1}' "/proc/$pid/schedstat"; }

# Wake-ups and CPU time untraced: a tracer's stops would count as wake-ups of their own.
start_switches=$(switches)
start_cpu=$(cpu_ns)
start=$(date +%s%N)
sleep "$seconds"
end=$(date +%s%N)
end_switches=$(switches)
end_cpu=$(cpu_ns)

# Then the polls, traced, over as long again.
polls=""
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

awk -v s="$((end - start))" -v w="$((end_switches - start_switches))" \
  -v c="$((end_cpu - start_cpu))" -v p="${polls:-}" -v ps="$((${trace_end:-1} - ${trace_start:-0}))" 'BEGIN {
  secs = s / 1e9
  printf "idle menu (lufra, %.1f s): %.1f wake-ups/s (target: at most 20), task clock %.2f ms/s (%.3f%% of a CPU)", secs, w / secs, c / 1e6 / secs, c / 1e7 / secs
  if (p != "") printf ", %.1f polls/s (the idle hook: at least 18.2)", p / (ps / 1e9)
  printf "\n"
}'
