#!/usr/bin/env bash
# Starts the real program on a virtual X display, waits for its window
# "Travilo V1.0", takes a screenshot and checks that it is not blank.
# Usage: main_window.sh <path-to-travilo>
set -euo pipefail
program="${1:?usage: main_window.sh <path-to-travilo>}"
for tool in xvfb-run xwininfo import convert; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    program=$1; work=$2
    "$program" >"$work/out.txt" 2>&1 & pid=$!
    found=no
    for _ in $(seq 1 100); do
        if xwininfo -root -tree 2>/dev/null | grep -q "\"Travilo V1.0\""; then
            found=yes; break
        fi
        kill -0 $pid 2>/dev/null || break
        sleep 0.2
    done
    if [ $found != yes ]; then
        echo "window \"Travilo V1.0\" did not appear"; cat "$work/out.txt"
        kill $pid 2>/dev/null || true
        exit 1
    fi
    sleep 1
    import -window root "$work/shot.png"
    kill $pid; wait $pid 2>/dev/null || true
' _ "$program" "$work"

deviation="$(convert "$work/shot.png" -format '%[fx:standard_deviation]' info:)"
echo "screenshot standard deviation: $deviation"
if awk -v d="$deviation" 'BEGIN { exit !(d > 0.02) }'; then
    [ -n "${TRAVILO_KEEP_SHOT:-}" ] && cp "$work/shot.png" "$TRAVILO_KEEP_SHOT"
    echo "main window shown"
    exit 0
fi
echo "screenshot is blank"
exit 1
