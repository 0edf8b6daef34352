#!/usr/bin/env bash
# Runs one fuzz harness once over every file of its seed corpus and of the
# crash inputs kept so far: a regression check of a few seconds, no fuzzing.
# usage: regress.sh HARNESS_BINARY NAME
set -euo pipefail
bin=$1
name=$2
here=$(cd "$(dirname "$0")" && pwd)
inputs=()
for dir in "$here/corpus/$name" "$here/crashes/$name"; do
    [ -d "$dir" ] || continue
    while IFS= read -r -d '' f; do
        inputs+=("$f")
    done < <(find "$dir" -type f ! -name '.*' -print0 | sort -z)
done
if [ ${#inputs[@]} -eq 0 ]; then
    echo "no inputs for $name" >&2
    exit 1
fi
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
"$bin" -timeout=60 -rss_limit_mb=4096 "${inputs[@]}"
echo "$name: ${#inputs[@]} inputs passed"
