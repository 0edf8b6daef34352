#!/usr/bin/env bash
# Builds the Debian package build-package/travilo_<version>-1_<arch>.deb
# (program, extraction helper, desktop entry, icon, AppStream metadata,
# manual pages; dependencies worked out from the binaries). Install it with:
# sudo apt install ./build-package/travilo_*.deb
#
# It builds in a folder of its own, with Debian's hardening flags, and only
# what the package holds: the developer's build/ (its options, its tests)
# is left as it is.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/.."
bash scripts/deps.sh
dir=build-package
# No install step builds everything first: the targets below are what the
# package holds.
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAVILO_HARDENING=ON -DTRAVILO_FUZZ=OFF \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$dir" -j"$(build_jobs)" --target travilo travilo-window travilo-extract
cd "$dir"
rm -f travilo_*.deb
cpack -G DEB
ls -1 "$PWD"/travilo_*.deb
