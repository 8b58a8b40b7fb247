#!/usr/bin/env bash
# Start-up cost of the printing programs beside a small C tool (`date +%F`):
# each command runs N times in a row and the mean wall time per run is compared.
set -euo pipefail
bin=${1:-build/bin}
runs=${2:-300}
chart=$(mktemp)
trap 'rm -f "$chart"' EXIT

mean_us() {
  local start end i
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do "$@" >/dev/null; done
  end=$(date +%s%N)
  echo $(((end - start) / runs / 1000))
}

base=$(mean_us date +%F)
printf '%-22s %8s us\n' "date +%F" "$base"
for cmd in "ponvex 1 24" "zirtel 21 5" "mekvu" "ravlo $chart"; do
  set -- $cmd
  prog=$1
  shift
  t=$(mean_us "$bin/$prog" "$@")
  printf '%-22s %8s us  %s x date\n' "$cmd" "$t" "$(awk -v a="$t" -v b="$base" 'BEGIN{printf "%.2f", a/b}')"
done
