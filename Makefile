# Quick start:  make run   (install, build, start the window)
#               make test  (install, build, run every test, sanitizer build included)
SHELL := /bin/bash
JOBS ?= $(shell nproc)
DEBS := g++ cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build build-asan run test test-release test-asan bench fuzz clean

deps:
	@missing=""; for p in $(DEBS); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

build: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLUVANE_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)

run: build
	./build/bin/fluvane

test-release: build
	cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd build-asan && QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --output-on-failure -j $(JOBS) -LE slow

test: test-release test-asan

bench: build
	for b in build/bin/bench_*; do $$b; done

# The set-up file reader under libFuzzer (clang, address and undefined-behaviour sanitizers),
# seeded with written set-ups; not part of `make test`.
FUZZ_DEBS := clang libclang-rt-dev cmake ninja-build
FUZZ_RUNS ?= 1000000
fuzz:
	@missing=""; for p in $(FUZZ_DEBS); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
	cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-fuzz -j $(JOBS)
	mkdir -p build-fuzz/seeds build-fuzz/corpus
	./build-fuzz/setup_file_seeds build-fuzz/seeds
	./build-fuzz/setup_file_fuzz -runs=$(FUZZ_RUNS) -max_len=16384 -timeout=10 \
	  -print_final_stats=1 build-fuzz/corpus build-fuzz/seeds

clean:
	rm -rf build build-asan build-fuzz
