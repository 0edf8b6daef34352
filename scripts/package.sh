#!/usr/bin/env bash
# Builds the Debian package build/travilo_<version>-1_<arch>.deb (program,
# desktop entry, icon, AppStream metadata, manual page; dependencies worked
# out from the binary). Install it with: sudo apt install ./build/travilo_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAVILO_HARDENING=ON >/dev/null
cmake --build build -j"$(nproc)" --target travilo
cd build
cpack -G DEB
ls -1 "$PWD"/travilo_*.deb
