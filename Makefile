# make run: install what is missing, build and start the main program.
# make test: install what is missing, build everything and the benchmarks, and run every test.
# make bench: build and run the benchmarks (Release).
# make asan: build and run every test under the address and undefined-behaviour sanitizers.
# make fuzz: build the fuzz targets with clang and run each for FUZZ_SECONDS.
# make install-user: build and put the programs into <program folder>/bin/, where the updater
#   installs its updates ($KESTRUN_HOME, else ~/.local/share/kestrun).
BUILD ?= build
JOBS ?= $(shell nproc)
# Most tests wait on timers, child programs and local servers rather than compute, so more
# of them run at once than there are cores.
TEST_JOBS ?= $(shell echo $$(( $$(nproc) * 4 )))
FUZZ_SECONDS ?= 60
STARTED := $(shell date +%s)
PROGRAM_FOLDER ?= $(or $(KESTRUN_HOME),$(HOME)/.local/share/kestrun)

.PHONY: all deps configure build run test bench asan fuzz install-user clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Check >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/kr

test: build
	@cmake --build $(BUILD) -j $(JOBS) --target bench_programs
	@scripts/run-tests $(BUILD) $(TEST_JOBS) $(STARTED)

bench: deps
	@cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-bench -j $(JOBS) --target all bench_programs
	@for b in $$(find build-bench/bench -maxdepth 1 -type f -perm -u+x -name 'bench_*' | sort); do echo "== $$b"; $$b; done

asan: deps
	@cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKR_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp ctest --output-on-failure -j $(JOBS)

fuzz: deps
	@scripts/install-fuzz-deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKR_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	@scripts/run-fuzz build-fuzz/fuzz $(FUZZ_SECONDS)

install-user: build
	@mkdir -p "$(PROGRAM_FOLDER)/bin"
	@for program in $$(find $(BUILD)/bin -maxdepth 1 -type f -perm -u+x ! -name 'test_*' ! -name '*standin*' | sort); do \
	  install -m 755 "$$program" "$(PROGRAM_FOLDER)/bin/" && echo "installed $(PROGRAM_FOLDER)/bin/$$(basename $$program)"; \
	done

clean:
	rm -rf $(BUILD) build-bench build-asan build-fuzz
