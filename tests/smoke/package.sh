#!/usr/bin/env bash
# Builds the Debian package from the existing build tree (cpack -G DEB),
# unpacks it into a scratch root with dpkg -x and checks that every file is
# where the desktop looks for it, and that the dependencies were worked out
# from the binary.
# Usage: package.sh <path-to-travilo>  (the build folder is the binary's)
set -euo pipefail
program="${1:?usage: package.sh <path-to-travilo>}"
build="$(cd "$(dirname "$program")" && pwd)"
fail() { echo "FAIL: $*"; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "$tool not installed: skipped"; exit 0; }
done
[ -f "$build/CPackConfig.cmake" ] || fail "no CPackConfig.cmake in $build"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Settings go to a folder of the test's own, never the user's.
export XDG_CONFIG_HOME="$work/config"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) \
    || { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/out/travilo_*.deb)
[ -f "${debs[0]}" ] || { cat "$work/cpack.log"; fail "no .deb made"; }
deb="${debs[0]}"
echo "package: $(basename "$deb") ($(stat -c %s "$deb") bytes)"

dpkg-deb --field "$deb" Package | grep -qx travilo || fail "package name"
depends="$(dpkg-deb --field "$deb" Depends)"
echo "Depends: $depends"
# The document libraries come from the extraction helper's binary.
for dep in libqt6widgets6 libqt6svg6 libqt6core6 libc6 qt6-qpa-plugins libpoppler-cpp0v5 libarchive13 libxml2; do
    grep -q "\b$dep\b" <<<"$depends" || fail "Depends lacks $dep"
done

root="$work/root"
dpkg -x "$deb" "$root"
for f in usr/bin/travilo usr/bin/travilo-extract usr/lib/travilo/travilo-window \
         usr/share/doc/travilo/copyright \
         usr/share/doc/travilo/changelog.Debian.gz \
         usr/share/applications/travilo.desktop \
         usr/share/icons/hicolor/scalable/apps/travilo.svg \
         usr/share/metainfo/io.github.travilo.Travilo.metainfo.xml \
         usr/share/man/man1/travilo.1.gz \
         usr/share/man/man1/travilo-extract.1.gz \
         usr/share/bash-completion/completions/travilo \
         usr/share/travilo/translations/travilo_de.qm \
         usr/share/travilo/translations/travilo_zh_CN.qm \
         usr/share/man/de/man1/travilo.1.gz; do
    [ -f "$root/$f" ] || fail "missing /$f"
done
[ -x "$root/usr/bin/travilo" ] || fail "/usr/bin/travilo not executable"
[ -x "$root/usr/bin/travilo-extract" ] || fail "/usr/bin/travilo-extract not executable"
# The window is a program of the package's own, started by travilo: not on
# PATH, so no manual page of its own.
[ -x "$root/usr/lib/travilo/travilo-window" ] || fail "/usr/lib/travilo/travilo-window not executable"
# Nothing from the build tree (tests, benchmarks) is packed.
extra="$(cd "$root" && find . -type f | grep -v -e '^./usr/bin/travilo$' -e '^./usr/bin/travilo-extract$' \
    -e '^./usr/lib/travilo/travilo-window$' -e '^./usr/share/' || true)"
[ -z "$extra" ] || fail "unexpected files: $extra"
# The desktop finds the entry's icon and program by these names.
grep -qx 'Icon=travilo' "$root/usr/share/applications/travilo.desktop" || fail "icon name"
grep -qx 'TryExec=travilo' "$root/usr/share/applications/travilo.desktop" || fail "TryExec"
for page in travilo travilo-extract; do
    gzip -t "$root/usr/share/man/man1/$page.1.gz" || fail "manual page $page.1 not gzip"
done
# The desktop entry and the AppStream file carry their translations.
grep -q '^Comment\[de\]=' "$root/usr/share/applications/travilo.desktop" || fail "desktop entry untranslated"
grep -q 'xml:lang="ru"' "$root/usr/share/metainfo/io.github.travilo.Travilo.metainfo.xml" \
    || fail "AppStream file untranslated"
# The licence, machine-readable, and the maintainer at the project's own home.
head -1 "$root/usr/share/doc/travilo/copyright" \
    | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "copyright file not machine-readable"
grep -q '^License: GPL-3+$' "$root/usr/share/doc/travilo/copyright" || fail "copyright names no GPL-3+"
maintainer="$(dpkg-deb --field "$deb" Maintainer)"
grep -q '@travilo\.github\.io>$' <<<"$maintainer" || fail "maintainer address: $maintainer"
zcat "$root/usr/share/doc/travilo/changelog.Debian.gz" | head -1 \
    | grep -q "^travilo ($(dpkg-deb --field "$deb" Version)) " || fail "changelog does not name this version"
# Built with Debian's hardening flags (scripts/test.sh and package.sh turn
# them on): read-only relocations bound at start.
if grep -qx 'TRAVILO_HARDENING:BOOL=ON' "$build/CMakeCache.txt" && command -v readelf >/dev/null; then
    for binary in bin/travilo bin/travilo-extract lib/travilo/travilo-window; do
        readelf -lW "$root/usr/$binary" | grep -q GNU_RELRO || fail "$binary: no RELRO"
        readelf -dW "$root/usr/$binary" | grep -Eq 'BIND_NOW|FLAGS.*NOW' || fail "$binary: no BIND_NOW"
        # Fortified functions (lintian's hardening-no-fortify-functions).
        symbols="$(readelf --dyn-syms -W "$root/usr/$binary")"
        grep -E '__[a-z_]+_chk@' <<<"$symbols" | grep -v '__stack_chk_fail' >/dev/null \
            || fail "$binary: no fortified functions"
    done
fi
# lintian, where installed, reports no errors (warnings are shown).
if command -v lintian >/dev/null; then
    lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
    cat "$work/lintian.log"
    if grep -q '^E: ' "$work/lintian.log"; then
        fail "lintian reports errors"
    fi
else
    echo "lintian not installed: not run"
fi
# The packed program runs (no display needed for --version).
env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/travilo" --version | grep -q '^Travilo ' \
    || fail "packed program does not run"
# The packed program searches from the command line without a display.
mkdir -p "$work/tree/sub"
printf 'one\npacked text\n' >"$work/tree/sub/a.txt"
printf 'other\n' >"$work/tree/b.txt"
found="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_CACHE_HOME="$work/cache" \
    "$root/usr/bin/travilo" --find 'packed text' --lines "$work/tree")" || fail "packed --find exited $?"
[ "$found" = "$work/tree/sub/a.txt:2:packed text" ] || fail "packed --find printed: $found"
# The search loads no window system; the window's program does.
readelf -dW "$root/usr/bin/travilo" | grep -q 'NEEDED.*libQt6Core' || fail "travilo does not use Qt Core"
! readelf -dW "$root/usr/bin/travilo" | grep -E 'NEEDED.*lib(Qt6(Gui|Widgets|DBus|Svg)|xcb|GL)' \
    || fail "travilo links the window system"
readelf -dW "$root/usr/lib/travilo/travilo-window" | grep -q 'NEEDED.*libQt6Widgets' \
    || fail "travilo-window does not use Qt Widgets"
# Without FOLDER or --find, the packed travilo starts the packed window
# program: with no display that one stops at Qt's display connection.
window_err="$( (ulimit -c 0; env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
    XDG_CONFIG_HOME="$work/config" "$root/usr/bin/travilo" </dev/null) 2>&1 >/dev/null || true)"
! grep -q 'cannot start the window program' <<<"$window_err" || fail "packed window: $window_err"
grep -qi 'display' <<<"$window_err" || fail "packed travilo did not reach the window: $window_err"
bash -n "$root/usr/share/bash-completion/completions/travilo" || fail "bash completion does not parse"
# The packed helper starts and ends quietly when nobody asks it anything.
"$root/usr/bin/travilo-extract" </dev/null || fail "packed travilo-extract does not run"
echo "package ok"
