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
for f in usr/bin/travilo usr/bin/travilo-extract \
         usr/share/applications/travilo.desktop \
         usr/share/icons/hicolor/scalable/apps/travilo.svg \
         usr/share/metainfo/io.github.travilo.Travilo.metainfo.xml \
         usr/share/man/man1/travilo.1.gz; do
    [ -f "$root/$f" ] || fail "missing /$f"
done
[ -x "$root/usr/bin/travilo" ] || fail "/usr/bin/travilo not executable"
[ -x "$root/usr/bin/travilo-extract" ] || fail "/usr/bin/travilo-extract not executable"
# Nothing from the build tree (tests, benchmarks) is packed.
extra="$(cd "$root" && find . -type f | grep -v -e '^./usr/bin/travilo$' -e '^./usr/bin/travilo-extract$' -e '^./usr/share/' || true)"
[ -z "$extra" ] || fail "unexpected files: $extra"
# The desktop finds the entry's icon and program by these names.
grep -qx 'Icon=travilo' "$root/usr/share/applications/travilo.desktop" || fail "icon name"
grep -qx 'TryExec=travilo' "$root/usr/share/applications/travilo.desktop" || fail "TryExec"
gzip -t "$root/usr/share/man/man1/travilo.1.gz" || fail "manual page not gzip"
# The packed program runs (no display needed for --version).
env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/travilo" --version | grep -q '^Travilo ' \
    || fail "packed program does not run"
# The packed helper starts and ends quietly when nobody asks it anything.
"$root/usr/bin/travilo-extract" </dev/null || fail "packed travilo-extract does not run"
echo "package ok"
