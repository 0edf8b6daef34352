#!/usr/bin/env bash
# Installs what building, running and testing Travilo needs on Debian 12,
# skipping everything that is already there.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
pkgs=(build-essential cmake qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
      qt6-qpa-plugins libgl-dev xvfb xauth x11-utils imagemagick ripgrep pkg-config libpcre2-dev
      fonts-dejavu-core clang libclang-rt-14-dev
      desktop-file-utils appstream dpkg-dev file man-db gzip dbus-daemon xdotool
      pkg-config libpoppler-cpp-dev libarchive-dev libxml2-dev zlib1g-dev pdfgrep ugrep liburing-dev
      git
      qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-wqy-microhei qt6ct)
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi
