#!/usr/bin/env bash
# Times the browser's lister and tree builder (bench/list_tree, no window) against
# `bsdtar -tf` on the same archives: zips of 10,000, 100,000 and 1,000,000 small entries in
# nested folders and a tar.gz of the 100,000. Prints each time, our peak resident memory,
# the growth from 100,000 to 1,000,000 entries, and on its last line the median ratio
# ours / bsdtar for the 100,000-entry zip.
#
# Goals (issue: listing as fast as bsdtar): 100,000 entries <= 2x `bsdtar -tf` (zip and
# tar.gz); the 1,000,000-entry time at most 12x the 100,000-entry time (linear growth);
# peak memory < 256 MB for 1,000,000 entries.
#
#   taskset -c 0,1 bench/list.sh      (RUNS=5 by default; the machine may be shared, so
#                                      each figure is a median)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TARNVALE_BUILD_DIR:-build}
runs=${RUNS:-5}
cmake --build "$build" --target list_tree >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_zip() { # count name
    python3 - "$1" "$work/$2" <<'PY'
import sys, zipfile
count, out = int(sys.argv[1]), sys.argv[2]
with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as z:
    for i in range(count):
        z.writestr('top/d%03d/e%03d/file%07d.txt' % (i // 1000 % 1000, (i // 50) % 20, i), b'x' * (i % 97))
PY
}
make_targz() { # count name
    python3 - "$1" "$work/$2" <<'PY'
import sys, tarfile, io
count, out = int(sys.argv[1]), sys.argv[2]
with tarfile.open(out, 'w:gz') as t:
    for i in range(count):
        data = b'x' * (i % 97)
        info = tarfile.TarInfo('top/d%03d/e%03d/file%07d.txt' % (i // 1000, (i // 50) % 20, i))
        info.size = len(data)
        t.addfile(info, io.BytesIO(data))
PY
}

median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
seconds() { # command...
    local start end
    start=$(date +%s.%N); "$@" >/dev/null; end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}
# ours ARCHIVE: the lister's own time (first field of list_tree's output); the peak
# resident memory goes to $work/rss.
ours() { /usr/bin/time -f %M -o "$work/rss" "$build/bench/list_tree" "$1" | cut -d' ' -f1; }

make_zip 10000 small.zip
make_zip 100000 big.zip
make_zip 1000000 huge.zip
make_targz 100000 big.tar.gz

declare -A mine peer peak
for name in small.zip big.zip huge.zip big.tar.gz; do
    r=${runs}
    [ "$name" = huge.zip ] && r=$(( (runs + 1) / 2 ))
    rss=0
    values=()
    for _ in $(seq "$r"); do
        values+=("$(ours "$work/$name")")
        [ "$(cat "$work/rss")" -gt "$rss" ] && rss=$(cat "$work/rss")
    done
    mine[$name]=$(printf '%s\n' "${values[@]}" | median)
    peer[$name]=$(for _ in $(seq "$r"); do seconds bsdtar -tf "$work/$name"; done | median)
    peak[$name]=$((rss / 1024))
    printf '%-11s ours %7.3f s  bsdtar -tf %7.3f s  ratio %5.2f  peak %4d MiB\n' "$name" \
        "${mine[$name]}" "${peer[$name]}" "$(echo "${mine[$name]} / ${peer[$name]}" | bc -l)" \
        "${peak[$name]}"
done
printf 'growth 100,000 -> 1,000,000 entries (ours): %.2f (goal <= 12)\n' \
    "$(echo "${mine[huge.zip]} / ${mine[big.zip]}" | bc -l)"
printf 'peak for 1,000,000 entries: %d MiB (goal < 244 MiB, that is 256 MB)\n' "${peak[huge.zip]}"
printf 'median ratio ours/bsdtar (100,000 entries, zip): %.2f\n' \
    "$(echo "${mine[big.zip]} / ${peer[big.zip]}" | bc -l)"
