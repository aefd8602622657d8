# The front door: each target installs the Debian packages it lacks and leaves the rest to CMake.

BUILD = build
JOBS := $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: all test clean

all:
	@scripts/need.sh g++ cmake
	cmake -S . -B $(BUILD) -DBUILD_TESTING=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

test:
	@scripts/need.sh g++ cmake libgtest-dev strace
	cmake -S . -B $(BUILD) -DBUILD_TESTING=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --no-tests=error $(CTEST_FLAGS)

clean:
	rm -rf $(BUILD)
