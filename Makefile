# The README's two commands: `make run` plays the game, `make test` builds and runs every test;
# `make run-server` starts the game server for online play.
PRESET ?= dev
ARGS ?=
BUILD_DIR := build/$(PRESET)
STAMP := build/.deps-installed

.PHONY: all run run-server test build configure deps bench clean

all: build

$(STAMP): scripts/install-deps
	./scripts/install-deps
	@mkdir -p build && touch $@

deps: $(STAMP)

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

run: build
	./$(BUILD_DIR)/app/varnhold $(ARGS)

run-server: build
	./$(BUILD_DIR)/app/varnhold-server $(ARGS)

test: build
	ctest --preset $(PRESET)

bench: deps
	cmake --preset release
	cmake --build --preset release
	for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
