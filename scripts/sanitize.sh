#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UBSan into
# build-asan and runs the test suite there. Any report stops the program
# that made it, so its test fails. Slower than the normal test command and
# not part of it; run it after changes to memory handling or parsers.
#
#   scripts/sanitize.sh [CTEST ARGS]            AddressSanitizer and UBSan
#   scripts/sanitize.sh --thread [CTEST ARGS]   ThreadSanitizer, into build-tsan;
#       without CTEST ARGS it runs the tests of the walk and of the threads
#       that work ahead of it. Any reported race fails its test. Reports
#       made wholly inside Qt's own (uninstrumented) code are suppressed by
#       scripts/tsan.supp.
#
# Extra arguments go to ctest (e.g. -R tst_DirList); with them only the
# tests they choose are built. JOBS sets the build's parallel jobs (default:
# the processors, as far as the free memory feeds them: common.sh).
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/.."
mode=address
if [ "${1:-}" = "--thread" ]; then
    mode=thread
    shift
fi
bash scripts/deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
jobs="$(build_jobs)"
if [ "$mode" = thread ]; then
    san="-fsanitize=thread -fno-omit-frame-pointer"
    dir=build-tsan
    if [ $# -eq 0 ]; then
        set -- -R 'tst_(SearchEngine|FileSearch|MapTextfile|ContentTest|SearchRun|SearchCommand|DirList|MatchOptions|InsideDocuments|KernelTerritory|BatchReader)$'
    fi
else
    san="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    dir=build-asan
fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAVILO_FUZZ=OFF -DTRAVILO_HARDENING=OFF \
    -DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="$san" "${launcher[@]}" >/dev/null
if [ $# -gt 0 ]; then
    # Only what the chosen tests need (and the document helper they may
    # start): the whole suite under a sanitizer takes long to build.
    targets=()
    for t in $(cd "$dir" && ctest -N "$@" | sed -n 's/^ *Test *#[0-9]*: *//p'); do
        targets+=(--target "$t")
    done
    cmake --build "$dir" -j"$jobs" "${targets[@]}"
else
    cmake --build "$dir" -j"$jobs"
fi
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
# Qt's own libraries are not instrumented: what they do between their own
# threads (QtTest's watchdog) is suppressed; any other report fails the test.
# die_after_fork=0: tests start the program and its helper from a process
# whose threads ran; the child execs at once, which ThreadSanitizer can follow.
export TSAN_OPTIONS="halt_on_error=1:exitcode=66:second_deadlock_stack=1:die_after_fork=0:suppressions=$PWD/scripts/tsan.supp${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
cd "$dir"
run=()
if [ "$mode" = thread ] && command -v setarch >/dev/null; then
    # ThreadSanitizer cannot map its shadow memory with the address space
    # randomised as much as newer kernels do.
    run=(setarch "$(uname -m)" -R)
fi
"${run[@]}" ctest --output-on-failure -j"$jobs" "$@"
