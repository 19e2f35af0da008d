#!/usr/bin/env bash
# Peak memory for archives of very many entries: a zip of 1,000,000 empty files in 10,000
# folders, extracted by a whole extraction job (bench/extract_job) and listed by the
# browser's lister and tree builder (bench/list_tree), beside `bsdtar -xf` / `bsdtar -tf` on
# the same zip and our extraction of the same entries as a tar. Prints the times and peak
# resident memory of each. Goals: our peak at most 256 MiB for extraction and for listing.
#
#   taskset -c 0,1 bench/many-entries.sh [ENTRIES]     (default 1000000; outputs on tmpfs
#   when /dev/shm exists; build first with cmake --build build)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh
entries=${1:-1000000}
build=${TARNVALE_BUILD_DIR:-build}
cmake --build "$build" --target extract_job list_tree >/dev/null

base=${TMPDIR:-/tmp}
[ -d /dev/shm ] && base=/dev/shm
work=$(mktemp -d "$base/tarnvale-many.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

echo "making $entries entries in $work ..." >&2
python3 - "$entries" "$work" <<'PY'
import sys, tarfile, zipfile, io
count, work = int(sys.argv[1]), sys.argv[2]
names = ['d%03d/e%02d/f%07d' % (i // 10000 % 1000, (i // 100) % 100, i) for i in range(count)]
with zipfile.ZipFile(work + '/many.zip', 'w', zipfile.ZIP_STORED) as z:
    for name in names:
        z.writestr(name, b'')
with tarfile.open(work + '/many.tar', 'w', format=tarfile.USTAR_FORMAT) as t:
    for name in names:
        t.addfile(tarfile.TarInfo(name), io.BytesIO(b''))
PY

out=$work/out
# measure LABEL CMD...: runs CMD in a fresh output folder; prints seconds and peak MiB.
measure() {
    local label=$1
    shift
    rm -rf "$out"
    mkdir -p "$out"
    local t0 t1
    t0=$(now)
    /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>&1 || echo "failed: $*" >&2
    t1=$(now)
    printf '%-28s %8.2f s %8d MiB\n' "$label" "$(echo "$t1 - $t0" | bc -l)" $(($(cat "$work/rss") / 1024))
}
measure "extraction, zip (ours)" "$build/bench/extract_job" "$work/many.zip" "$out"
measure "extraction, zip (bsdtar)" bsdtar -xf "$work/many.zip" -C "$out"
measure "extraction, tar (ours)" "$build/bench/extract_job" "$work/many.tar" "$out"
measure "listing, zip (ours)" "$build/bench/list_tree" "$work/many.zip"
measure "listing, zip (bsdtar -tf)" bsdtar -tf "$work/many.zip"
rm -rf "$out"
