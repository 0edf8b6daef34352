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
echo "command line ok"
