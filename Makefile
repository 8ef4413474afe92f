# The short ways to build, run and check Vexelquill. CMake does the work.

JOBS ?= $(shell nproc)
WERROR ?= $(if $(CI),ON,OFF)
FUZZ_SECONDS ?= 600

MAKEFLAGS += --no-print-directory
REQUIRE = @scripts/require-packages
SOURCES = $(shell find editor exercises platform tests -name '*.cpp' -o -name '*.h')

# $(call configure_in,directory,CMake options)
define configure_in
	@cmake -S . -B $1 -DVEXEL_WERROR=$(WERROR) $2 --log-level=WARNING >/dev/null
endef

# $(call build_in,directory,CMake options,targets)
define build_in
	$(call configure_in,$1,$2)
	@cmake --build $1 --parallel $(JOBS) --target $3
endef

.PHONY: build run install test lint format fuzz bench clean vexel
.NOTPARALLEL:

build:
	$(REQUIRE) g++ cmake
	$(call build_in,build,,all)

vexel:
	$(REQUIRE) g++ cmake
	$(call build_in,build,,vexel)

run: vexel
	@PATH="$(CURDIR)/build/bin:$$PATH" build/bin/vexel $(ARGS)

# PREFIX=folder installs there instead of in CMake's default, /usr/local.
install: build
	cmake --install build $(if $(PREFIX),--prefix "$(PREFIX)")

test:
	$(REQUIRE) g++ cmake libgtest-dev libgmock-dev tmux
	$(call build_in,build,-DVEXEL_TESTS=ON,all tests)
	ctest --test-dir build --parallel $(JOBS) --output-on-failure
	$(call build_in,build/sanitize,-DVEXEL_TESTS=ON -DVEXEL_SANITIZE=ON,all tests)
	ctest --test-dir build/sanitize --parallel $(JOBS) --output-on-failure

# clang-tidy needs only the compile commands. On standard error it counts the warnings that it
# did not show, one line a file; the rest is what a developer must read.
lint:
	$(REQUIRE) g++ cmake clang-format clang-tidy
	$(call configure_in,build)
	@clang-format --dry-run --Werror $(SOURCES)
	@scripts/check-floors
	@find editor exercises platform -name '*.cpp' | \
		xargs -P $(JOBS) -n 4 clang-tidy -p build --quiet 2>build/clang-tidy.log; \
		status=$$?; grep -v ' generated\.$$' build/clang-tidy.log >&2; exit $$status

format:
	$(REQUIRE) clang-format
	@clang-format -i $(SOURCES)

# The seeds run alone first, because -fork passes silently over one that fails.
fuzz:
	$(REQUIRE) cmake clang libclang-rt-dev
	$(call build_in,build/fuzz,-DCMAKE_CXX_COMPILER=clang++ -DVEXEL_FUZZ=ON,editor_fuzzer)
	mkdir -p build/fuzz/corpus
	cd build/fuzz && tests/fuzz/editor_fuzzer $(CURDIR)/tests/fuzz/seeds/*
	cd build/fuzz && tests/fuzz/editor_fuzzer -fork=$(JOBS) -ignore_timeouts=0 -ignore_ooms=0 \
		-entropic=0 -timeout=20 -max_len=1024 -max_total_time=$(FUZZ_SECONDS) corpus $(CURDIR)/tests/fuzz/seeds

bench: vexel
	$(REQUIRE) python3 vim
	bench/compare.py build/bin/vexel

clean:
	rm -rf build
