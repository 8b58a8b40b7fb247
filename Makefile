# The two entry points; everything else is CMake (see README.md).
.PHONY: all build demo test test-sanitize release clang shared package bench fuzz clean

all: build

build:
	cmake --preset default
	cmake --build --preset default

demo: build
	@bash demo/run-demo.sh build/bin

test: build
	ctest --preset default -j2

test-sanitize:
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize -j2

# The other builds CI checks, each with its unit and install tests: Release with g++, the
# whole tree with clang++, and libqorn.so (the build the packages come from).
release clang shared:
	cmake --preset $@
	cmake --build --preset $@
	ctest --preset $@ -j2

# A .tar.gz and a .deb in build-shared/packages, from the shared build.
package: shared
	cpack --preset package
	dpkg-deb -c build-shared/packages/qorn_*.deb

bench: build
	@for b in build/bench/*_bench; do [ -x "$$b" ] && "$$b"; done
	@bash bench/startup.sh build/bin
	@bash bench/idle_wakeups.sh build/bin

# Needs clang; runs each fuzz target for FUZZ_SECONDS from its seed corpus.
FUZZ_SECONDS ?= 20
fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz
	bash fuzz/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build build-release build-clang build-shared build-sanitize build-fuzz
