#!/usr/bin/env bash
# The library's C names (what a C program links against) against the C library's: none of
# them may be a symbol of glibc or libm; every name the porting headers declare must be in the
# library; and the manual's names that glibc or libm have as well must be exactly the clashes
# the headers resolve and the README lists.
set -euo pipefail
library=$1 headers=$2 cc=${3:-cc}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Defined global symbols of the library without C++ mangling: its C-linkage names (the
# compiler's own hidden DW.ref. marks of a static library left out).
case $library in
*.so*) defined=$(nm -D --defined-only "$library") ;;
*) defined=$(nm -g --defined-only "$library" 2>/dev/null) ;;
esac
c_names=$(awk 'NF >= 3 && $2 ~ /^[TDBRVW]$/ && $3 !~ /^(_Z|DW\.ref\.)/ { print $3 }' <<<"$defined" | sort -u)
[[ $(wc -l <<<"$c_names") -gt 200 ]] || fail "too few C names in $library: $c_names"
stray=$(grep -v '^qorn_' <<<"$c_names" || true)
[[ -z $stray ]] || fail "C names without the qorn_ prefix: $stray"

# What glibc and libm define, versions stripped.
system=""
for lib in libc.so.6 libm.so.6; do
  path=$("$cc" -print-file-name="$lib")
  [[ -f $path ]] || fail "cannot find $lib ($path)"
  system+=$(nm -D --defined-only "$path" | awk '{ sub(/@.*/, "", $3); print $3 }')$'\n'
done
system=$(sort -u <<<"$system")
collisions=$(comm -12 <(echo "$c_names") <(echo "$system"))
[[ -z $collisions ]] || fail "C names that glibc or libm define too: $collisions"

# The manual's names as the headers declare them, each linked as qorn_<name>.
manual=$( (grep -ho 'QORN_DOS_LINK([A-Za-z_0-9]*)' "$headers"/*.h | sed 's/QORN_DOS_LINK(\(.*\))/\1/'
  grep -ho 'qorn_\(round\|getdate\|gettext\)(' "$headers"/*.h | sed 's/qorn_\(.*\)(/\1/') |
  grep -v '^name$' | sort -u)
missing=$(comm -23 <(sed 's/^/qorn_/' <<<"$manual" | sort) <(echo "$c_names"))
[[ -z $missing ]] || fail "declared in the porting headers but not in the library: $missing"
clashes=$(comm -12 <(echo "$manual") <(echo "$system") | tr '\n' ' ')
[[ $clashes == "getdate gettext round " ]] ||
  fail "manual names shared with the C library: '$clashes' (the headers resolve getdate gettext round)"
echo "symbols ok: $(wc -l <<<"$c_names") C names, none in glibc or libm"
