#!/usr/bin/env bash
# Fuzzes one harness of fuzz/ for real: scripts/fuzz.sh NAME SECONDS [libFuzzer options]
# NAME is one of the fuzz/*.cpp harnesses (rtf_reader, mountinfo, date_text,
# mask_match, byte_search, path_mapping, xml_text). The working corpus grows in
# build-fuzz/corpus/NAME (seeded from fuzz/corpus/NAME); an input that fails
# is written to fuzz/crashes/NAME/, where the test command runs it again from
# then on: keep it there once the fault is fixed.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
    echo "usage: $0 NAME SECONDS [libFuzzer options]" >&2
    echo "names: $(cd fuzz && ls *.cpp | sed 's/\.cpp$//' | tr '\n' ' ')" >&2
    exit 2
fi
name=$1
seconds=$2
shift 2
[ -f "fuzz/$name.cpp" ] || { echo "no harness fuzz/$name.cpp" >&2; exit 2; }
bash scripts/deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j"$(build_jobs)" --target "fuzz_$name"
work="build-fuzz/corpus/$name"
mkdir -p "$work" "fuzz/crashes/$name"
cp -n "fuzz/corpus/$name"/* "$work"/ 2>/dev/null || true
exec "build-fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="fuzz/crashes/$name/" -print_final_stats=1 "$@" "$work"
