#!/usr/bin/env bash
# The bash completion file: it parses, completes the options of the window
# and of --find, the formats, and folders or (with --find) files too; with
# Debian's bash-completion where it is installed, else on its own.
# Usage: bash_completion.sh <path-to-travilo> (unused: the file is the source's)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
completion="$here/../../resources/travilo.bash-completion"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

bash -n "$completion" || fail "does not parse"
if [ -f /usr/share/bash-completion/bash_completion ]; then
    # shellcheck disable=SC1091
    source /usr/share/bash-completion/bash_completion
fi
# shellcheck disable=SC1090
source "$completion"

complete_line() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _travilo travilo "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort
}

has() { grep -qx -- "$2" <<<"$1" || fail "'$3' does not offer $2: $(tr '\n' ' ' <<<"$1")"; }
lacks() { ! grep -qx -- "$2" <<<"$1" || fail "'$3' offers $2"; }

out="$(complete_line travilo --)"
has "$out" --find "travilo --"
has "$out" --help "travilo --"
lacks "$out" --lines "travilo --"

out="$(complete_line travilo --find x --)"
for option in --masks --ignore-case --whole-word --regex --any-encoding --documents --larger --smaller \
              --after --before --format --null --lines --count --verbose; do
    has "$out" "$option" "travilo --find x --"
done

out="$(complete_line travilo --find x --format "")"
for format in paths text csv html json; do
    has "$out" "$format" "--format"
done

mkdir "$work/folder"
touch "$work/file.txt"
cd "$work"
out="$(complete_line travilo --find x "")"
has "$out" folder "travilo --find x"
has "$out" file.txt "travilo --find x"
out="$(complete_line travilo "")"
has "$out" folder "travilo"
lacks "$out" file.txt "travilo"
echo "bash completion ok"
