#!/usr/bin/env bash
# The programs' entry point for `make demo`: today's date chart from ravlo.
set -euo pipefail
bin=${1:-build/bin}
chart=$(mktemp)
trap 'rm -f "$chart"' EXIT
"$bin/ravlo" "$chart"
cat "$chart"
