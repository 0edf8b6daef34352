#!/usr/bin/env bash
# The real program's command line without a display: --help and --version
# print and exit 0, a wrong option exits 2 with a message on stderr, and no
# window system is touched for any of them.
# Usage: command_line.sh <path-to-travilo>
set -euo pipefail
program="${1:?usage: command_line.sh <path-to-travilo>}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Settings go to a folder of the test's own, never the user's.
export XDG_CONFIG_HOME="$work/config"
fail() { echo "FAIL: $*"; exit 1; }

# No display of any kind: a window-system connection would fail loudly.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@" \
        >"$work/out" 2>"$work/err" </dev/null
}

run --help || fail "--help exited $?"
grep -q '^Usage: travilo \[OPTION\]... \[FOLDER\]' "$work/out" || fail "--help: $(cat "$work/out")"
grep -q -- '--version' "$work/out" || fail "--help names no --version"
[ ! -s "$work/err" ] || fail "--help wrote to stderr: $(cat "$work/err")"

run -h || fail "-h exited $?"
grep -q '^Usage:' "$work/out" || fail "-h printed no usage"

run --version || fail "--version exited $?"
grep -qx 'Travilo [0-9][0-9.]*' "$work/out" || fail "--version: $(cat "$work/out")"

for bad in --no-such-option -q "/tmp /tmp"; do
    # shellcheck disable=SC2086
    set +e; run $bad; status=$?; set -e
    [ "$status" -eq 2 ] || fail "'$bad' exited $status, not 2"
    [ ! -s "$work/out" ] || fail "'$bad' wrote to stdout"
    grep -q '^travilo: ' "$work/err" || fail "'$bad': no message on stderr"
    grep -q -- '--help' "$work/err" || fail "'$bad': message does not point to --help"
done
grep -q 'too many arguments' "$work/err" || fail "two folders: $(cat "$work/err")"

# The search without the window: no display, output and status as a script
# reads them.
export XDG_CACHE_HOME="$work/cache"
tree="$work/tree"
mkdir -p "$tree/sub"
printf 'alpha\nthe needle here\n' >"$tree/sub/a.txt"
printf 'no match\n' >"$tree/b.txt"
mkfifo "$tree/fifo.txt"
run --find needle "$tree" || fail "--find exited $?"
[ "$(cat "$work/out")" = "$tree/sub/a.txt" ] || fail "--find printed: $(cat "$work/out")"
[ ! -s "$work/err" ] || fail "--find wrote to stderr: $(cat "$work/err")"
run --find needle --lines "$tree" || fail "--find --lines exited $?"
[ "$(cat "$work/out")" = "$tree/sub/a.txt:2:the needle here" ] || fail "--lines printed: $(cat "$work/out")"
run --find '' -m '*.txt' --format csv "$tree" || fail "--find --format csv exited $?"
[ "$(head -1 "$work/out")" = "$(printf 'File,Fullpath,Size,Date\r')" ] || fail "csv header: $(head -1 "$work/out")"
[ "$(wc -l <"$work/out")" -eq 3 ] || fail "csv rows: $(cat "$work/out")"
set +e; run --find 'not anywhere' "$tree"; status=$?; set -e
[ "$status" -eq 1 ] || fail "nothing found exited $status, not 1"
set +e; run --find needle "$tree/missing"; status=$?; set -e
[ "$status" -eq 2 ] || fail "missing path exited $status, not 2"
grep -q 'missing": no such file or folder' "$work/err" || fail "missing path: $(cat "$work/err")"
run --help || fail "--help exited $?"
grep -q -- '--lines' "$work/out" || fail "--help names no --lines"
echo "command line ok"
