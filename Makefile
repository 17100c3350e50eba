# Thin front door: every target installs what it needs, configures and builds.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 300

RELEASE_DIR := build
TEST_DIR := build-test
BENCH_DIR := build-bench
FUZZ_DIR := build-fuzz
PACKAGE_DIR := build-package

.PHONY: all setup build run test monkey bench fuzz package clean

all: build

setup:
	@scripts/setup

build: setup
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMIRA_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set)."; \
	  echo "Start numira from a desktop session, or under Xvfb: xvfb-run make run"; \
	  exit 1; \
	fi
	cd $(RELEASE_DIR)/bin && ./numira

test: setup
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUMIRA_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# Long random-input runs of the four programs under the sanitizers
# (MONKEY_EVENTS per program, a new seed each time unless MONKEY_SEED is
# given; a failure prints its seed and last events), then the kill test with
# its full count of kills.
MONKEY_EVENTS ?= 20000
MONKEY_SEED ?=

monkey: setup
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUMIRA_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS) --target monkey_driver fault_tests
	cd $(TEST_DIR) && export QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 && \
	  tests/monkey_driver all $(MONKEY_EVENTS) $(MONKEY_SEED) && \
	  NUMIRA_KILLS=100 tests/fault_tests

bench: setup
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMIRA_TESTS=OFF -DNUMIRA_GUI=OFF -DNUMIRA_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	$(BENCH_DIR)/bench/parser_bench
	$(BENCH_DIR)/bench/convert_bench
	bench/convert_vs_units.sh $(BENCH_DIR)/bin/numira-cli
	bench/stats_vs_python.sh $(BENCH_DIR)/bin/numira-cli

# Every reader's fuzzer for FUZZ_SECONDS each, from its checked-in seeds and
# dictionary; what a run finds stays in build-fuzz/corpus/<target>.
FUZZ_TARGETS := parser settings language tablefile statsdata planner organizer noteimport

fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DNUMIRA_TESTS=OFF -DNUMIRA_GUI=OFF -DNUMIRA_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$t; \
	  echo "== $$t: $(FUZZ_SECONDS) s"; \
	  $(FUZZ_DIR)/fuzz/$${t}_fuzz $(FUZZ_DIR)/corpus/$$t fuzz/seeds/$$t \
	    -max_total_time=$(FUZZ_SECONDS) -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
	    -dict=fuzz/$$t.dict -print_final_stats=1 || exit 1; \
	done

# The Debian package numira_<version>_<arch>.deb, installed under /usr.
package: setup
	cmake -S . -B $(PACKAGE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMIRA_TESTS=OFF
	cmake --build $(PACKAGE_DIR) -j $(JOBS)
	cd $(PACKAGE_DIR) && cpack -G DEB

clean:
	rm -rf $(RELEASE_DIR) $(TEST_DIR) $(BENCH_DIR) $(FUZZ_DIR) $(PACKAGE_DIR)
