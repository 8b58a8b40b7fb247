#!/usr/bin/env bash
# The library used from a small project outside it (tests/install/consumer): installed, static
# and shared, through find_package and through pkg-config; and built from the source tree with
# add_subdirectory, which must need nothing the library itself does not (no GoogleTest).
# The build under test gives one of the two installed packages; the other kind is built here.
# The project's programs are the examples of README.md, taken from it as they stand, so that
# the README cannot show a program that does not build or print what it says: the C++ one,
# and the port on the manual's headers (qorn-dos, qorn::dos), built as C and as C++. The
# ports of tests/porting are built against each installed library as well, C and C++.
set -euo pipefail
source_dir=$1 build_dir=$2 cmake=$3 cxx=${4:-c++}
expected="March 7, 1988 was a Monday"
port_expected="March 7, 1988: the report is due in 8 days, on a Tuesday"
cc=${5:-cc}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "install test: $*" >&2; exit 1; }

# The ```cpp block that follows the README's "install-test example" marker.
consumer=$work/consumer
mkdir -p "$consumer"
cp "$source_dir/tests/install/consumer/CMakeLists.txt" "$consumer/"
awk '/^<!-- install-test example/ { armed = 1; next }
     armed == 1 && /^```cpp$/ { armed = 2; next }
     armed == 2 && /^```$/ { exit }
     armed == 2 { print }' "$source_dir/README.md" >"$consumer/consumer.cpp"
[ -s "$consumer/consumer.cpp" ] || fail "README.md has no install-test example"
grep -qF "$expected" "$source_dir/README.md" || fail "README.md does not say the example prints '$expected'"
awk '/^<!-- install-test port example/ { armed = 1; next }
     armed == 1 && /^```c$/ { armed = 2; next }
     armed == 2 && /^```$/ { exit }
     armed == 2 { print }' "$source_dir/README.md" >"$consumer/due.c"
[ -s "$consumer/due.c" ] || fail "README.md has no install-test port example"
grep -qF "$port_expected" "$source_dir/README.md" ||
  fail "README.md does not say the port example prints '$port_expected'"
configure() { "$cmake" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_COMPILER="$cc" "$@" >"$work/log" 2>&1 || { cat "$work/log"; fail "configure $*"; }; }
build() { "$cmake" --build "$1" >"$work/log" 2>&1 || { cat "$work/log"; fail "build $1"; }; }
check_output() {  # program what
  local out
  out=$("$1") || fail "$2: exit status $?"
  [ "$out" = "$expected" ] || fail "$2 printed: $out"
}
check_port() {  # program what
  local out
  out=$(QORN_DATE=1988-03-07 "$1") || fail "$2: exit status $?"
  [ "$out" = "$port_expected" ] || fail "$2 printed: $out"
}
# build_port NAME SOURCE [pkg-config options]: SOURCE as C99 and as C++11, warnings as errors.
build_port() {
  local name=$1 source=$2
  shift 2
  # shellcheck disable=SC2046
  "$cc" -std=c99 -Wall -Wextra -Wpedantic -Werror "$source" \
    $(pkg-config "$@" --cflags --libs qorn-dos) -Wl,-rpath,"$libdir" -o "$work/$name-c" ||
    fail "$kind: port $source as C"
  # shellcheck disable=SC2046
  "$cxx" -std=c++11 -Wall -Wextra -Wpedantic -Werror -x c++ "$source" -x none \
    $(pkg-config "$@" --cflags --libs qorn-dos) -Wl,-rpath,"$libdir" -o "$work/$name-cxx" ||
    fail "$kind: port $source as C++"
}

# The two installed packages: the build under test's, and the other kind built from source
# without optimisation (only the library), which is quicker.
"$cmake" --install "$build_dir" --prefix "$work/own" >/dev/null
if [ -n "$(find "$work/own" -name 'libqorn.so*' -print -quit)" ]; then
  own=shared other=static other_shared=OFF
else
  own=static other=shared other_shared=ON
fi
configure -S "$source_dir" -B "$work/other-build" -DBUILD_SHARED_LIBS=$other_shared \
  -DQORN_BUILD_PROGRAMS=OFF -DQORN_BUILD_TESTS=OFF -DQORN_BUILD_BENCH=OFF -DQORN_INSTALL=ON \
  -DCMAKE_INSTALL_PREFIX="$work/$other"
build "$work/other-build"
"$cmake" --install "$work/other-build" >/dev/null
mv "$work/own" "$work/$own"

for kind in static shared; do
  prefix=$work/$kind
  pc=$(find "$prefix" -name qorn.pc -print -quit)
  [ -n "$pc" ] || fail "$kind: no qorn.pc installed"
  libdir=$(dirname "$(dirname "$pc")")

  if [ $kind = shared ]; then
    soname=$(readelf -d "$libdir/libqorn.so" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
    [ "$soname" = "libqorn.so.2" ] || fail "shared: SONAME '$soname'"
    # Only the public API leaves the library: names in namespace qorn, none of its internal
    # namespaces, and the C names (qorn_*: the porting headers' names and the file calls by
    # DOS path, qorn_dos_*).
    exported=$(nm -D -C --defined-only "$libdir/libqorn.so" | awk '$2 != "A"' | cut -d' ' -f3-)
    internal=$(grep -Ev '^(qorn::|qorn_)' <<<"$exported" || true)
    internal+=$(grep -E '^qorn::(.*::)?[a-z_]*(detail|support|testing|dateconv)::' <<<"$exported" || true)
    [ -z "$internal" ] || fail "shared: internal symbols exported: $internal"
    grep -q 'qorn::isleapyear' <<<"$exported" || fail "shared: qorn::isleapyear not exported"
    grep -qx 'qorn_getget' <<<"$exported" || fail "shared: qorn_getget (the C name) not exported"
  else
    [ -f "$libdir/libqorn.a" ] && [ -z "$(find "$prefix" -name 'libqorn.so*' -print -quit)" ] ||
      fail "static: not libqorn.a alone in $libdir"
  fi

  configure -S "$consumer" -B "$work/cmake-$kind" -DCMAKE_PREFIX_PATH="$prefix"
  build "$work/cmake-$kind"
  check_output "$work/cmake-$kind/consumer" "$kind find_package consumer"
  check_port "$work/cmake-$kind/due" "$kind find_package port (qorn::dos)"

  export PKG_CONFIG_PATH=$(dirname "$pc")
  pkg-config --exists qorn || fail "$kind: pkg-config cannot find qorn"
  # shellcheck disable=SC2046
  "$cxx" "$consumer/consumer.cpp" $(pkg-config --cflags --libs qorn) -Wl,-rpath,"$libdir" \
    -o "$work/pc-$kind" || fail "$kind: pkg-config build"
  check_output "$work/pc-$kind" "$kind pkg-config consumer"
  if [ $kind = static ]; then
    # shellcheck disable=SC2046
    "$cxx" "$consumer/consumer.cpp" $(pkg-config --static --cflags --libs qorn) \
      -o "$work/pc-static-static" || fail "static: pkg-config --static build"
    check_output "$work/pc-static-static" "static pkg-config --static consumer"
  fi
  pkg-config --cflags qorn-dos | grep -q -- '-std=' && fail "$kind: qorn-dos.pc sets a -std flag"
  build_port "due-$kind" "$consumer/due.c"
  check_port "$work/due-$kind-c" "$kind pkg-config port as C"
  check_port "$work/due-$kind-cxx" "$kind pkg-config port as C++"
  if [ $kind = static ]; then
    build_port "due-static-static" "$consumer/due.c" --static
    check_port "$work/due-static-static-c" "static pkg-config --static port as C"
  fi
  for port in "$source_dir"/tests/porting/*.c; do
    build_port "port-$kind" "$port"
  done
  unset PKG_CONFIG_PATH
done

# From the source tree, as a subproject: QORN's tests are not configured, so GoogleTest is not
# looked for, and only the library is built.
configure -S "$consumer" -B "$work/subdir" -DQORN_SOURCE_DIR="$source_dir" \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
grep -q "QORN_BUILD_TESTS:BOOL=OFF" "$work/subdir/CMakeCache.txt" || fail "subproject builds tests"
build "$work/subdir"
check_output "$work/subdir/consumer" "add_subdirectory consumer"
check_port "$work/subdir/due" "add_subdirectory port (qorn::dos)"
echo "install ok: static and shared through find_package and pkg-config, add_subdirectory; ports as C and C++"
