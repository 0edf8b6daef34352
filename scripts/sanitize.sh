#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UBSan into
# build-asan and runs the test suite there. Any report stops the program
# that made it, so its test fails. Slower than the normal test command and
# not part of it; run it after changes to memory handling or parsers.
# Extra arguments go to ctest (e.g. -R tst_DirList).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
san="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAVILO_FUZZ=OFF -DTRAVILO_HARDENING=OFF \
    -DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="$san" "${launcher[@]}" >/dev/null
cmake --build build-asan -j"$(nproc)"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
cd build-asan
ctest --output-on-failure -j"$(nproc)" "$@"
