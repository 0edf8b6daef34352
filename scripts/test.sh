#!/usr/bin/env bash
# Builds everything (program, tests, benchmarks) and runs the test suite.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAVILO_HARDENING=ON >/dev/null
cmake --build build -j"$(build_jobs)"
cd build
ctest --output-on-failure -j"$(build_jobs)"
