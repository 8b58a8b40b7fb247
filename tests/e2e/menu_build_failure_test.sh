# lufra and sornik when their menu cannot be built: a calloc shim refuses the block for
# the screen saved under the box (lufra: 18 x 11 cells, sornik: 80 x 2, two bytes a
# cell), so each prints its one-line message with the builder's error code 2 and ends.
source "$(dirname "$0")/lib.sh"

if ! command -v cc >/dev/null; then
  echo "menu build failure: skipped, no C compiler for the calloc shim"
  exit 0
fi
if grep -qa "__asan_init" "$QORN_BIN/lufra"; then
  echo "menu build failure: skipped, a sanitizer build owns calloc"
  exit 0
fi

cat >"$E2E_TMP/shim.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>

void* calloc(size_t n, size_t size) {
  static void* (*real)(size_t, size_t);
  const char* refuse = getenv("REFUSE_CALLOC_BYTES");
  if (refuse != NULL && n * size == (size_t)atol(refuse)) return NULL;
  if (real == NULL) real = (void* (*)(size_t, size_t))dlsym(RTLD_NEXT, "calloc");
  if (real == NULL) {
    /* dlsym itself may want zeroed memory before the real calloc is known */
    void* p = malloc(n * size);
    if (p != NULL) memset(p, 0, n * size);
    return p;
  }
  return real(n, size);
}
EOF
cc -shared -fPIC -o "$E2E_TMP/shim.so" "$E2E_TMP/shim.c" -ldl || fail "cannot build the calloc shim"

# Standard output to a file: exactly the message, status 0.
check_output() {
  local program=$1 bytes=$2 want=$3 status
  set +e
  REFUSE_CALLOC_BYTES=$bytes LD_PRELOAD=$E2E_TMP/shim.so "$QORN_BIN/$program" \
    </dev/null >"$E2E_TMP/$program.out" 2>"$E2E_TMP/$program.err"
  status=$?
  set -e
  [[ $status == 0 ]] || fail "$program: status $status ($(cat "$E2E_TMP/$program.err"))"
  printf "$want" | cmp -s - "$E2E_TMP/$program.out" ||
    fail "$program printed '$(cat "$E2E_TMP/$program.out")'"
}
check_output lufra 396 'ph == NULL  (popuperrno = 2)\n'
check_output sornik 320 'lh == NULL    (litebarerrno = 2)\n'

# On the terminal: the message on the screen and the terminal given back.
start_shell sh
tmux_keys sh "clear; stty -a >\$T/before; REFUSE_CALLOC_BYTES=396 LD_PRELOAD=\$T/shim.so $QORN_BIN/lufra" Enter
wait_for sh "ph == NULL  (popuperrno = 2)"
expect_shell_back sh 0 "0 1"
tmux_screen sh | grep -qE "Upload|═" && fail "lufra drew its menu after all"
echo "menu build failure: ok"
