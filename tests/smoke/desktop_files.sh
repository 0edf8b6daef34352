#!/usr/bin/env bash
# The desktop entry, the AppStream metadata and the manual page pass their
# validators (each check runs when its tool is installed). The window class
# named by StartupWMClass is checked on the real window by main_window.sh.
# Usage: desktop_files.sh <path-to-travilo>
set -euo pipefail
res="$(cd "$(dirname "$0")/../../resources" && pwd)"
fail() { echo "FAIL: $*"; exit 1; }
# The files as installed: the build's, with their translations merged in.
bin="$(cd "$(dirname "$1")" && pwd)"
entry="$bin/travilo.desktop"
meta="$bin/io.github.travilo.Travilo.metainfo.xml"
man="$res/travilo.1"

if command -v desktop-file-validate >/dev/null; then
    out="$(desktop-file-validate "$entry" 2>&1)" || fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
    echo "desktop entry valid"
else
    echo "desktop-file-validate not installed: skipped"
fi
for line in 'Exec=travilo %f' 'TryExec=travilo' 'MimeType=inode/directory;' \
            'Keywords=find;search;grep;files;' 'StartupWMClass=travilo' 'Icon=travilo'; do
    grep -qxF "$line" "$entry" || fail "desktop entry lacks '$line'"
done

if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$meta" || fail "appstreamcli validate"
    grep -q '<launchable type="desktop-id">travilo.desktop</launchable>' "$meta" \
        || fail "metadata does not launch travilo.desktop"
    grep -q '<caption>' "$meta" || fail "screenshot without caption"
    grep -q '<release ' "$meta" || fail "no release entry"
else
    echo "appstreamcli not installed: skipped"
fi

if command -v man >/dev/null; then
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "manual page: $warnings"
    text="$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$man" 2>/dev/null)"
    for part in '--help' '--version' 'EXIT STATUS' 'FIFO' 'C:\home' 'D:'; do
        grep -qF -- "$part" <<<"$text" || fail "manual page lacks '$part'"
    done
    echo "manual page clean"
else
    echo "man not installed: skipped"
fi
echo "desktop files ok"
