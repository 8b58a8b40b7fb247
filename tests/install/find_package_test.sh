#!/usr/bin/env bash
# Installs the built library into a scratch prefix, then builds and runs a small
# consumer project against it, once through find_package and once through pkg-config.
set -euo pipefail
source_dir=$1 build_dir=$2 cmake=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cmake" --install "$build_dir" --prefix "$work/prefix" >/dev/null
"$cmake" -S "$source_dir/tests/install/consumer" -B "$work/build" -G Ninja \
  -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
"$cmake" --build "$work/build" >/dev/null
out=$("$work/build/consumer")
[ "$out" = "February 29, 2000: leap" ] || { echo "consumer printed: $out"; exit 1; }

PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig" pkg-config --exists qorn 2>/dev/null || {
  if command -v pkg-config >/dev/null; then echo "pkg-config cannot find qorn"; exit 1; fi
}
if command -v pkg-config >/dev/null; then
  flags=$(PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig" pkg-config --cflags --libs qorn)
  # shellcheck disable=SC2086
  g++ "$source_dir/tests/install/consumer/consumer.cpp" $flags -o "$work/consumer-pc"
  [ "$("$work/consumer-pc")" = "February 29, 2000: leap" ]
fi
echo "install ok"
