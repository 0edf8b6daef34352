#!/usr/bin/env bash
# Starts the real program on a virtual X display, waits for its window
# "Travilo V1.0", takes a screenshot and checks that it is not blank and that
# the window's class is the desktop entry's StartupWMClass. Then does the same
# at a scale of 2 (QT_SCALE_FACTOR=2): the window must be twice the size and
# the green light drawn in blocks of 2 x 2 device pixels (four times as many
# pixels of exactly its colour: scaled without blur). Closed with Alt+X, the
# window saves the search in its settings file (XDG_CONFIG_HOME of its own).
# The program runs with QT_QPA_PLATFORM removed from its environment, so a
# caller's offscreen setting cannot keep it off the display; every wait is
# for what is seen, not for a time, so a loaded machine only makes it slower.
# Usage: main_window.sh <path-to-travilo>
set -euo pipefail
program="${1:?usage: main_window.sh <path-to-travilo>}"
for tool in xvfb-run xwininfo xprop import convert xdotool; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Settings go to a folder of the test's own, never the user's.
export XDG_CONFIG_HOME="$work/config"

xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" bash -c '
    program=$1; work=$2
    # Pixels of exactly the green light colour in a screenshot.
    green() {
        convert "$1" -fill black +opaque "#008000" -fill white -opaque "#008000" \
            -format "%[fx:round(mean*w*h)]" info:
    }
    shoot() {
        local scale=$1 name=$2
        env -u QT_QPA_PLATFORM QT_SCALE_FACTOR=$scale "$program" >"$work/out-$name.txt" 2>&1 & local pid=$!
        local found=no
        for _ in $(seq 1 600); do
            if xwininfo -root -tree 2>/dev/null | grep -q "\"Travilo V1.0\""; then
                found=yes; break
            fi
            kill -0 $pid 2>/dev/null || break
            sleep 0.2
        done
        if [ $found != yes ]; then
            echo "window \"Travilo V1.0\" did not appear at scale $scale"; cat "$work/out-$name.txt"
            kill $pid 2>/dev/null || true
            return 1
        fi
        # Shown once painted: the green light is there and stays the same
        # in two screenshots in a row.
        local last=-1 now
        for _ in $(seq 1 300); do
            import -window root "$work/shot-$name.png"
            now=$(green "$work/shot-$name.png")
            [ "$now" -gt 20 ] && [ "$now" = "$last" ] && break
            kill -0 $pid 2>/dev/null || break
            last=$now
            sleep 0.2
        done
        xwininfo -name "Travilo V1.0" >"$work/info-$name.txt"
        xprop -name "Travilo V1.0" WM_CLASS >"$work/class-$name.txt"
        kill $pid; wait $pid 2>/dev/null || true
    }
    # travilo FOLDER: a folder starts quietly, anything else adds an error box
    # (a second window of the same title) and a message on stderr.
    windows() { xwininfo -root -tree 2>/dev/null | grep -c "\"Travilo V1.0\": (\"travilo\"" || true; }
    start_with() {
        local folder=$1 name=$2 want=$3
        env -u QT_QPA_PLATFORM "$program" "$folder" >"$work/out-$name.txt" 2>"$work/err-$name.txt" & local pid=$!
        for _ in $(seq 1 600); do
            [ "$(windows)" -ge "$want" ] && break
            kill -0 $pid 2>/dev/null || break
            sleep 0.2
        done
        sleep 0.5
        windows >"$work/count-$name.txt"
        kill $pid; wait $pid 2>/dev/null || true
    }
    # Closed the ordinary way (Alt+X), the window saves the search.
    close_by_keys() {
        env -u QT_QPA_PLATFORM "$program" "$1" >/dev/null 2>&1 & local pid=$!
        for _ in $(seq 1 600); do
            xwininfo -root -tree 2>/dev/null | grep -q "\"Travilo V1.0\"" && break
            sleep 0.2
        done
        sleep 0.5
        # The window that carries the title may be made anew while the
        # remembered place and size are applied: look it up again until the
        # keys reach a live one. The keys go through XTEST to the focused
        # window: an event sent to a window by name may arrive without its
        # Alt, and type an "x" into the focused field instead.
        local id try
        for try in 1 2 3 4 5; do
            for id in $(xdotool search --onlyvisible --name "^Travilo V1\\.0\$" 2>/dev/null); do
                xdotool windowfocus --sync "$id" key --clearmodifiers alt+x 2>/dev/null && break
            done
            for _ in $(seq 1 25); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
            kill -0 $pid 2>/dev/null || break
        done
        kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true
    }
    shoot 1 one && shoot 2 two && start_with "$work" good 1 && start_with "$work/none" bad 2 \
        && mkdir -p "$work/remembered" && close_by_keys "$work/remembered" \
        && cp "$XDG_CONFIG_HOME/travilo/travilo.conf" "$work/first.conf" && close_by_keys "$work"
' _ "$program" "$work"

fail() { echo "FAIL: $*"; exit 1; }

deviation="$(convert "$work/shot-one.png" -format '%[fx:standard_deviation]' info:)"
echo "screenshot standard deviation: $deviation"
awk -v d="$deviation" 'BEGIN { exit !(d > 0.02) }' || fail "screenshot is blank"
[ -n "${TRAVILO_KEEP_SHOT:-}" ] && cp "$work/shot-one.png" "$TRAVILO_KEEP_SHOT"
echo "main window shown"

class="$(cat "$work/class-one.txt")"
echo "$class"
grep -q '= "travilo", "travilo"' <<<"$class" || fail "window class is not travilo"

size() { awk -v k="$2:" '$1 == k { print $2 }' "$work/info-$1.txt"; }
w1="$(size one Width)"; h1="$(size one Height)"
w2="$(size two Width)"; h2="$(size two Height)"
echo "window at scale 1: ${w1}x${h1}, at scale 2: ${w2}x${h2}"
[ $((w2 - 2 * w1)) -ge -2 ] && [ $((w2 - 2 * w1)) -le 2 ] || fail "width is not doubled"
[ $((h2 - 2 * h1)) -ge -2 ] && [ $((h2 - 2 * h1)) -le 2 ] || fail "height is not doubled"

# Pixels of exactly the green light's colour.
green() {
    convert "$work/shot-$1.png" -fill black +opaque '#008000' -fill white -opaque '#008000' \
        -format '%[fx:round(mean*w*h)]' info:
}
g1="$(green one)"; g2="$(green two)"
echo "green light pixels at scale 1: $g1, at scale 2: $g2"
[ "$g1" -gt 20 ] || fail "the green light is not drawn"
[ "$g2" -ge $((4 * g1 * 95 / 100)) ] && [ "$g2" -le $((4 * g1 * 105 / 100)) ] \
    || fail "the light at scale 2 is not the scale-1 picture in 2 x 2 blocks"
[ -n "${TRAVILO_KEEP_SHOT:-}" ] && cp "$work/shot-two.png" "${TRAVILO_KEEP_SHOT%.png}-scale2.png"
echo "scale 2 ok"

[ "$(cat "$work/count-good.txt")" -eq 1 ] || fail "a folder at start: $(cat "$work/count-good.txt") windows"
! grep -q '^travilo:' "$work/err-good.txt" || fail "a folder at start: $(cat "$work/err-good.txt")"
[ "$(cat "$work/count-bad.txt")" -eq 2 ] || fail "no error box for a missing folder"
grep -q "^travilo: \"$work/none\" is not a folder" "$work/err-bad.txt" \
    || fail "a missing folder: $(cat "$work/err-bad.txt")"
echo "start folder ok"

settings="$XDG_CONFIG_HOME/travilo/travilo.conf"
[ -f "$settings" ] || fail "closing the window saved no settings in $settings"
grep -qx "Mode=Folder" "$settings" || fail "the saved location is not the folder: $(cat "$settings")"
grep -qxF "Folder=$work/remembered" "$work/first.conf" \
    || fail "the first saved folder is not $work/remembered: $(cat "$work/first.conf")"
# The second start found the first one's folder remembered; the folder on
# its command line won over it.
grep -qxF "Folder=$work" "$settings" || fail "the saved folder is not $work: $(cat "$settings")"
echo "closing saves the search; a folder given at start wins over the remembered one"
