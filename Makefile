# The README's two commands. Each one installs what is missing, configures and builds into build/.
# The test build (and its clang fuzz tree) fails on any compiler warning in our own code; the
# release build only shows them, so that a newer compiler never stops `make run`.
JOBS ?= $(shell nproc)

.PHONY: run test build-release build-test bench setup clean web web-setup web-serve web-test

setup:
	bash scripts/setup

build-release: setup
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBRISOLEN_BUILD_TESTS=OFF -DBRISOLEN_WERROR=OFF
	cmake --build build/release -j $(JOBS)

build-test: setup
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DBRISOLEN_SANITIZE=ON -DBRISOLEN_BUILD_BENCH=OFF -DBRISOLEN_WERROR=ON
	cmake --build build/test -j $(JOBS)
	FUZZ_SMOKE_JOBS=$(JOBS) cmake --build build/test --target fuzz_tree

# Runs the game: a window when a display is there. Without one, the headless tours, one after
# the other on one data folder (sound on SDL's dummy audio driver):
# 1. the studio's tour: a first launch (content/scripts/demo.txt), with the cross promotion
#    that an earlier launch left in the data folder (content/scripts/studio_data);
# 2. a second launch on what the first left: it starts in the language picked there (Arabic),
#    picks English again and starts the play over behind the parental gate, so the rooms'
#    tour begins on rooms as new (content/scripts/studio_again.txt);
# 3. the rooms of the home, as a returning player in English without ads
#    (content/scripts/home_tour.txt), then a run that shows every room as the child left it,
#    as after a restart (content/scripts/home_again.txt);
# 4. the example rooms, with ads off (content/examples/scripts/tour.txt).
# Screenshots go to one folder per tour under TOUR_SHOTS; the data folder is build/tour-data,
# fresh each time.
TOUR_SEED ?= 20261225
TOUR_SHOTS ?= $(CURDIR)/build/tour-screenshots
run: build-release
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then exec ./build/release/nestwick --content content --content content/examples; fi; \
	export SDL_AUDIODRIVER=$${SDL_AUDIODRIVER:-dummy}; \
	game="./build/release/nestwick --headless --seed $(TOUR_SEED)"; \
	data=build/tour-data; rm -rf "$$data" && mkdir -p "$$data" && cp -R content/scripts/studio_data/. "$$data/" && \
	rm -rf "$(TOUR_SHOTS)" && \
	$$game --content content --data-dir "$$data" --screenshots "$(TOUR_SHOTS)/studio" && \
	$$game --content content --data-dir "$$data" --screenshots "$(TOUR_SHOTS)/studio_again" \
	       --script content/scripts/studio_again.txt && \
	$$game --no-ads --lang en --content content --data-dir "$$data" \
	       --screenshots "$(TOUR_SHOTS)/home" --script content/scripts/home_tour.txt && \
	$$game --no-ads --lang en --content content --data-dir "$$data" \
	       --screenshots "$(TOUR_SHOTS)/home_again" --script content/scripts/home_again.txt && \
	$$game --content content/examples --content content --data-dir "$$data" --no-ads \
	       --screenshots "$(TOUR_SHOTS)/examples" --script content/examples/scripts/tour.txt

# The tests run in one locale whatever the machine's, since a first start takes its language
# from the environment.
test: build-test
	cd build/test && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 SDL_AUDIODRIVER=dummy \
	  ctest --output-on-failure -j $(JOBS)

bench: build-release
	for b in build/release/bench/bench_*; do $$b; done

# The game in a browser: scripts/setup-web installs the toolchain and builds the libraries for
# the browser into a cache folder outside the repository (once); the page goes to build/web.
WEB_PORT ?= 8765
WEB_JOBS ?= $(if $(filter-out 1 2 3,$(JOBS)),4,$(JOBS))
web-setup:
	WEB_JOBS=$(WEB_JOBS) bash scripts/setup-web

web: web-setup
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build/web-cmake -DCMAKE_BUILD_TYPE=Release -DBRISOLEN_WERROR=OFF \
	  -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=$(CURDIR)/build/web >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build build/web-cmake -j $(WEB_JOBS)
	@echo "The game in a browser is in build/web (make web-serve serves it)"

web-serve: web
	@echo "Serving build/web at http://127.0.0.1:$(WEB_PORT)/ (Ctrl-C stops)"
	cd build/web && python3 -m http.server --bind 127.0.0.1 $(WEB_PORT)

web-test: web build-release
	bash scripts/web-test

clean:
	rm -rf build
