#!/usr/bin/env bash
# The launcher soaked: about KEYS random keys and mouse reports on the headless screen
# (qornrun), in episodes that move the bar, open a question box and fill it at random, run a
# printing program (children started and ended: ponvex, zirtel, mekvu, fintaro, ravlo) and
# scroll its output. The launcher's resident memory and open descriptors are sampled while
# it runs; afterwards no child may be left. Prints the samples; status 1 when memory grew past
# the first half's peak by more than 1 MiB, a descriptor stayed open, a child was left or the
# launcher did not end well.
#
#   bench/soak_launcher.sh [BIN] [KEYS]
set -euo pipefail
bin=${1:-build/bin}
keys=${2:-200000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work QORN_DATE=1988-03-15
bin=$(cd "$bin" && pwd)
cd "$work"  # ravlo's chart files typed at random land here

# The script: episodes of about 20 keys each, with the bar moved between them by keys and
# mouse motion (no button: a click would start a screen program).
python3 - "$keys" >"$work/keys" 2>"$work/plan" <<'PY'
import random, sys
random.seed(1989)
total = int(sys.argv[1])
moves = ["{Up}", "{Down}", "{Home}", "{End}", "{PgUp}", "{PgDn}", "{Left}", "{Right}"]
field_keys = ["1", "2", "4", "9", "{Tab}", "{Shift-Tab}", "{Up}", "{Down}", "{Backspace}",
              "{Del}", "{Home}", "{End}", "{Ctrl-Y}", "{Alt-U}", "x", "-", ":"]
box_keys = ["{Up}", "{Down}", "{PgUp}", "{PgDn}", "{Home}", "{End}", "{Left}", "{Right}", "q"]
valid = {"p": "7{Tab}24{Tab}", "z": "21{Tab}1{Tab}", "m": "3", "r": "", "f": ""}
out, n, runs = [], 0, 0
while n < total:
    for _ in range(random.randint(1, 4)):
        if random.random() < 0.3:
            out.append("{mouse %d %d 0}" % (random.randint(0, 79), random.randint(0, 24)))
        else:
            out.append(random.choice(moves))
        n += 1
    program = random.choice("pzmrf")
    out.append(program)
    if program != "f":
        for _ in range(random.randint(0, 8)):
            out.append(random.choice(field_keys)); n += 1
        if random.random() < 0.3:
            out.append("{Esc}{idle}"); n += 2
            continue
        out.append("{Ctrl-Y}" + valid[program] + "{Enter}{Enter}{Enter}"); n += 6
    runs += 1
    for _ in range(random.randint(0, 8)):
        out.append(random.choice(box_keys)); n += 1
    out.append("{Esc}{idle}"); n += 3
out.append("{Esc}")
print("".join(out))
print("%d keys, %d runs asked for (a wrong value keeps the box open)" % (n, runs), file=sys.stderr)
PY

"$bin/qornrun" --keys-file "$work/keys" "$bin/qorn-demo" >"$work/screen" 2>"$work/err" &
pid=$!
samples=()
polls=0
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  fds=$(ls "/proc/$pid/fd" 2>/dev/null | wc -l || true)
  # Once qornrun has become the launcher, and until the launcher is on its way out.
  [[ -n $rss && $fds != 0 ]] && (( polls++ > 0 )) && samples+=("$rss $fds")
  sleep 0.5
done
status=0
wait "$pid" || status=$?

n=${#samples[@]}
printf '%-10s %10s %6s\n' launcher "RSS KiB" fds
peak=0
for ((i = 0; i < n; i++)); do
  read -r rss fds <<<"${samples[i]}"
  ((i < n / 2 && rss > peak)) && peak=$rss
  ((i % (n / 6 + 1) == 0 || i == n - 1)) && printf '%-10s %10s %6s\n' "" "$rss" "$fds"
done
read -r first_rss first_fds <<<"${samples[0]}"
read -r last_rss last_fds <<<"${samples[n - 1]}"
left=$(pgrep -f -- "$bin/(ponvex|zirtel|mekvu|fintaro|ravlo)" | wc -l || true)
echo "$(cat "$work/plan"); samples $n, launcher status $status, children left $left"
bad=0
[[ $status == 0 ]] || bad=1
[[ $left == 0 ]] || bad=1
((last_rss <= peak + 1024)) || bad=1
[[ $last_fds == "$first_fds" ]] || bad=1
grep -qF "qorn-demo: done." "$work/screen" || { echo "the launcher did not reach its end"; bad=1; }
((bad == 0)) && echo "flat" || { echo "GREW or FAILED"; cat "$work/err"; }
exit $bad
