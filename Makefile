# The README's two commands. Each one installs what is missing, configures and builds into build/.
JOBS ?= $(shell nproc)

.PHONY: run test build-release build-test bench setup clean

setup:
	bash scripts/setup

build-release: setup
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBRISOLEN_BUILD_TESTS=OFF
	cmake --build build/release -j $(JOBS)

build-test: setup
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DBRISOLEN_SANITIZE=ON -DBRISOLEN_BUILD_BENCH=OFF
	cmake --build build/test -j $(JOBS)
	FUZZ_SMOKE_JOBS=$(JOBS) cmake --build build/test --target fuzz_tree

# Runs the game: a window when a display is there, otherwise the headless demo tour and then
# the rooms of the home on the same data folder (build/tour-data, fresh each time), so the
# rooms are played by a returning player, in English and without ads; a last run on that folder
# shows every room as the child left it, as after a restart. Without a display the tours' sound
# goes to SDL's dummy audio driver.
run: build-release
	if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  export SDL_AUDIODRIVER=$${SDL_AUDIODRIVER:-dummy}; \
	  rm -rf build/tour-data && mkdir -p build/tour-data && \
	  ./build/release/nestwick --headless --data-dir build/tour-data --content content --content content/examples && \
	  ./build/release/nestwick --headless --no-ads --lang en --data-dir build/tour-data \
	    --content content --script content/scripts/home_tour.txt && \
	  ./build/release/nestwick --headless --no-ads --lang en --data-dir build/tour-data \
	    --content content --script content/scripts/home_again.txt; \
	else \
	  ./build/release/nestwick --content content --content content/examples; \
	fi

test: build-test
	cd build/test && SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

bench: build-release
	for b in build/release/bench/bench_*; do $$b; done

clean:
	rm -rf build
