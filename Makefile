# The two entry points; everything else is CMake (see README.md).
.PHONY: all build demo test test-sanitize memcheck release clang shared package bench soak fuzz clean

all: build

build:
	cmake --preset default -DQORN_BUILD_TESTS=ON
	cmake --build --preset default

# The launcher needs only a C++20 compiler, CMake, Ninja, pkg-config and libtinfo: where
# GoogleTest is not installed, the tests are left out of this build (make test puts them
# back, and needs it).
DEMO_TESTS := $(if $(wildcard /usr/include/gtest/gtest.h /usr/local/include/gtest/gtest.h),ON,OFF)
demo:
	cmake --preset default -DQORN_BUILD_TESTS=$(DEMO_TESTS)
	cmake --build --preset default
	@bash demo/run-demo.sh build/bin

test: build
	ctest --preset default -j2

# The unit and end-to-end tests with the library and the programs built with
# AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize:
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize -j2

# The programs' scenarios once under valgrind's memcheck: no error, no block lost.
memcheck: build
	bash tests/memory/valgrind_scenarios.sh build/bin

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

# 200,000 random keys and mouse reports into each menu, getget and the launcher (its children
# started and ended): memory and descriptors sampled, no child left.
soak: build
	build/bench/soak 200000
	bash bench/soak_launcher.sh build/bin 200000

# Needs clang; runs each fuzz target for FUZZ_SECONDS from its seed corpus.
FUZZ_SECONDS ?= 20
fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz
	bash fuzz/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build build-release build-clang build-shared build-sanitize build-fuzz
