# The front door: each target installs the Debian packages it lacks and leaves the rest to CMake.

BUILD = build
JOBS := $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: all test demo boot bench clean
# The targets share one build folder. CMake's own build is parallel all the same.
.NOTPARALLEL:

all:
	@scripts/need.sh g++ cmake
	cmake -S . -B $(BUILD) -DBUILD_TESTING=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

test:
	@scripts/need.sh g++ cmake libgtest-dev strace
	@scripts/need.sh --optional simh
	cmake -S . -B $(BUILD) -DBUILD_TESTING=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --no-tests=error $(CTEST_FLAGS)
	@for tool in i1401 mtdump; do \
	  command -v $$tool >/dev/null || echo "$$tool is not on PATH, so its test was skipped."; \
	done

demo: all
	@scripts/need.sh --optional simh
	$(BUILD)/bin/cardmerge examples/phase-1.deck examples/phase-2.deck examples/program.deck >$(BUILD)/demo.deck
	$(BUILD)/bin/cardtape $(BUILD)/demo.deck $(BUILD)/demo.tap
	@if command -v i1401 >/dev/null; then $(MAKE) boot; else \
	  echo "The tape is $(BUILD)/demo.tap. It was not booted, since i1401 is not on PATH."; \
	  echo "To get that simulator, build it from the source at https://opensimh.org."; \
	fi

# The end of demo. The simulator exits with 0 even after a failed boot, so the printout is the proof.
boot:
	cp examples/boot.sim $(BUILD)
	cd $(BUILD) && rm -f demo.lpt && timeout 10 i1401 boot.sim </dev/null >demo.log
	cat $(BUILD)/demo.lpt
	@test -s $(BUILD)/demo.lpt || { cat $(BUILD)/demo.log; echo "Nothing was printed."; exit 1; } >&2

bench: all
	@scripts/need.sh hyperfine mawk time
	scripts/bench.sh $(BUILD)/bin

clean:
	rm -rf $(BUILD)
