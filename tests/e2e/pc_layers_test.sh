#!/usr/bin/env bash
# The emulated PC's layers: its back ends (src/pc/backend/) turn bytes into events and cells
# into bytes below the machine, and include none of its headers; what both need
# (src/pc/base/) includes nothing above itself.
source "$(dirname "$0")/lib.sh"
src="$(cd "$(dirname "$0")/../../src/pc" && pwd)"

# layer folder | the project headers it may include
for rule in "backend|pc/backend/ pc/base/" "base|pc/base/"; do
  folder=${rule%%|*}
  allowed=${rule#*|}
  while IFS= read -r line; do
    header=$(sed -E 's/.*#include [<"]([^>"]*)[>"].*/\1/' <<<"$line")
    ok=0
    for prefix in $allowed; do [[ $header == "$prefix"* ]] && ok=1; done
    [[ $header == qorn/* ]] && ok=0
    ((ok)) || fail "src/pc/$folder includes a header above it: $line"
  done < <(grep -rnE '#include ("|<qorn/)' "$src/$folder")
done
echo "PASS: the PC's layers"
