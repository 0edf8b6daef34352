#!/usr/bin/env bash
# Makes the README's picture of the main window after a search: builds the
# program, writes a small sample folder, starts the program on a virtual X
# display with that folder, presses Enter (the location box has the focus,
# so a search starts) and saves the window as docs/travilo-window.png.
# Then the same on a dark desktop (qt6ct's "darker" colour scheme as the
# desktop's palette): docs/travilo-window-dark.png.
# The user's own settings are neither read nor written.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(build_jobs)" --target travilo travilo-window

out="$PWD/docs/travilo-window.png"
out_dark="$PWD/docs/travilo-window-dark.png"
work="$(mktemp -d)"
sample=/tmp/travilo-sample
trap 'rm -rf "$work" "$sample"' EXIT
rm -rf "$sample"

# A few letters and notes, some of which hold the default find text.
file() {
    mkdir -p "$(dirname "$sample/$1")"
    printf '%s\n' "$2" >"$sample/$1"
    touch -d "$3" "$sample/$1"
}
file "Letters/to the landlord.txt" "I will search the contract for the clause." "2026-03-02 09:14"
file "Letters/old/reply.txt" "A search of the records found nothing." "2025-11-20 17:40"
file "Notes/reading list.txt" "Search: The Name of the Rose" "2026-05-11 21:03"
file "Notes/todo.txt" "buy bread" "2026-06-01 08:30"
file "Notes/travel/packing.txt" "search the attic for the big suitcase" "2026-07-15 12:00"
file "Projects/finder/ideas.txt" "remember the last search" "2026-12-01 10:22"
file "Projects/finder/readme.html" "<p>search</p>" "2026-12-01 10:25"
file "Recipes/bread.txt" "flour, water, salt, time" "2024-02-29 18:45"

# shot <png> [env...]: one picture, with the environment given.
shot() {
    local png=$1
    shift
    env XDG_CONFIG_HOME="$work/config" LC_ALL=C.UTF-8 LANGUAGE= "$@" \
        xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    program=$1; sample=$2; shot=$3
    "$program" "$sample" >/dev/null 2>&1 & pid=$!
    for _ in $(seq 1 100); do
        xwininfo -root -tree 2>/dev/null | grep -q "\"Travilo V1.0\"" && break
        sleep 0.2
    done
    sleep 1
    id=$(xwininfo -name "Travilo V1.0" | awk "/Window id:/ { print \$4 }")
    xdotool windowfocus --sync "$id" key --window "$id" Return
    sleep 2
    import -window "$id" "$shot"
    kill $pid; wait $pid 2>/dev/null || true
' _ "$PWD/build/travilo" "$sample" "$png"
}

shot "$work/shot.png"
cp "$work/shot.png" "$out"
echo "Saved $out"

# The dark desktop: qt6ct gives the program its palette, as a desktop's
# platform theme does.
mkdir -p "$work/config/qt6ct"
cat >"$work/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF
rm -rf "$work/config/travilo"
shot "$work/shot-dark.png" QT_QPA_PLATFORMTHEME=qt6ct
cp "$work/shot-dark.png" "$out_dark"
echo "Saved $out_dark"
