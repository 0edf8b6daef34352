#!/usr/bin/env bash
# Brings resources/translations/travilo_<lang>.ts up to date with the
# program's texts (lupdate over src/ and the texts kept in resources/: the
# Help text, the desktop entry, the AppStream file, the manual's NAME line).
# New texts come in unfinished; the completeness test then names them until
# translated.
# Usage: scripts/update-translations.sh [build-folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target travilo-l10n -j5 >/dev/null
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
"$build/travilo-l10n" texts "$root/resources/help.txt" "$root/resources/travilo.desktop" \
    "$root/resources/io.github.travilo.Travilo.metainfo.xml" "$root/resources/travilo.1" > "$tmp/ResourceTexts.cpp"
for lang in de fr es it pt_BR ru zh_CN ja; do
    "$lupdate" -silent -locations none -no-obsolete -source-language en -target-language "$lang" \
        "$root/src" "$tmp/ResourceTexts.cpp" -ts "$root/resources/translations/travilo_$lang.ts" \
        2> >(grep -v "Ignoring definition of undeclared qualified class" >&2)
done
