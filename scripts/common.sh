# Sourced by the scripts in this folder: what they share.

# Parallel build jobs for this machine as it is now: one per processor this
# process may use, but no more than the memory at hand feeds (a C++ compile
# with Qt's headers and debug information takes up to about 1.5 GiB), and at
# least one. JOBS, when set, wins.
build_jobs() {
    if [ -n "${JOBS:-}" ]; then
        echo "$JOBS"
        return
    fi
    local cores avail_kib by_memory
    cores="$(nproc 2>/dev/null || echo 1)"
    avail_kib="$(awk '/^MemAvailable:/ { print $2; exit }' /proc/meminfo 2>/dev/null || true)"
    if [ -n "$avail_kib" ]; then
        by_memory=$((avail_kib * 2 / 3 / 1048576))   # KiB / 1.5 GiB
        [ "$by_memory" -lt "$cores" ] && cores="$by_memory"
    fi
    [ "$cores" -lt 1 ] && cores=1
    echo "$cores"
}

# apt-get that waits for the package system's locks instead of failing
# (exit 100) while another install or update holds them: dpkg's lock is
# waited for by apt itself, the lists' lock (apt-get update) is retried
# here, for up to APT_LOCK_WAIT seconds in all (default 900).
apt_get() {
    local sudo=() waited=0 limit="${APT_LOCK_WAIT:-900}" log status
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    log="$(mktemp)"
    while :; do
        status=0
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout="$limit" "$@" 2>"$log" \
            || status=$?
        if [ "$status" -eq 100 ] && grep -Eqi 'could not get lock|unable to (acquire|lock)' "$log" \
            && [ "$waited" -lt "$limit" ]; then
            [ "$waited" -eq 0 ] && echo "Waiting for another package install to finish..." >&2
            sleep 5
            waited=$((waited + 5))
            continue
        fi
        cat "$log" >&2
        rm -f "$log"
        return "$status"
    done
}
