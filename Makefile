# The front door: each target installs the Debian packages it lacks and leaves the rest to CMake.

BUILD = build
JOBS := $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: all test demo bench clean

all:
	@scripts/need.sh g++ cmake
	cmake -S . -B $(BUILD) -DBUILD_TESTING=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

test:
	@scripts/need.sh g++ cmake libgtest-dev simh strace
	cmake -S . -B $(BUILD) -DBUILD_TESTING=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --no-tests=error $(CTEST_FLAGS)

# The simulator exits with 0 even after a failed boot, so the printout is the proof.
demo: all
	@scripts/need.sh simh
	$(BUILD)/bin/cardmerge examples/phase-1.deck examples/phase-2.deck examples/program.deck >$(BUILD)/demo.deck
	$(BUILD)/bin/cardtape $(BUILD)/demo.deck $(BUILD)/demo.tap
	cp examples/boot.sim $(BUILD)
	cd $(BUILD) && rm -f demo.lpt && timeout 10 i1401 boot.sim </dev/null >demo.log
	cat $(BUILD)/demo.lpt
	@test -s $(BUILD)/demo.lpt || { cat $(BUILD)/demo.log; echo "Nothing was printed."; exit 1; } >&2

bench: all
	@scripts/need.sh hyperfine mawk time
	scripts/bench.sh $(BUILD)/bin

clean:
	rm -rf $(BUILD)
