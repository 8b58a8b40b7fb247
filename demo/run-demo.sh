#!/usr/bin/env bash
# `make demo`: the launcher of the nine programs when there is a terminal to show it in;
# without one, says so and prints ravlo's chart of a day in the library's own century.
set -euo pipefail
bin=${1:-build/bin}

# A terminal for the screen: standard input and output on it, and /dev/tty usable.
if [[ -t 0 && -t 1 ]] && { : </dev/tty; } 2>/dev/null; then
  exec "$bin/qorn-demo"
fi

echo "make demo: no terminal here, so the launcher (build/bin/qorn-demo) cannot start."
echo "Instead, ravlo's chart of 15 March 1988 (QORN_DATE=1988-03-15 $bin/ravlo FILE):"
echo
chart=$(mktemp)
trap 'rm -f "$chart"' EXIT
QORN_DATE=1988-03-15 "$bin/ravlo" "$chart"
cat "$chart"
echo
