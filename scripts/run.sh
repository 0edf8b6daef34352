#!/usr/bin/env bash
# Builds and starts Travilo. Without a display it starts the program on a
# virtual X display, saves a screenshot of its window and exits.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(build_jobs)" --target travilo travilo-window
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec ./build/travilo
fi
shot="$PWD/screenshot.png"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    ./build/travilo & pid=$!
    for _ in $(seq 1 50); do
        xwininfo -root -tree 2>/dev/null | grep -q "Travilo V1.0" && break
        sleep 0.2
    done
    sleep 1
    import -window root "$1"
    kill $pid; wait $pid 2>/dev/null || true
' _ "$shot"
echo "No display found: Travilo ran on a virtual display; its window is saved in $shot."
echo "Start it from a desktop session (DISPLAY set) to work with it."
