#!/usr/bin/env bash
# Times the browser's lister and tree builder (bench/list_tree, no window) on zips of
# 100,000 and 10,000 small entries in nested folders against `bsdtar -tf` on the same
# zips. Prints the figures and, on its last line, the median ratio ours / bsdtar for
# 100,000 entries. Goals: that ratio <= 5, and our 100,000-entry time at most 12 times
# our 10,000-entry time (growth in proportion to the entries).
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
        z.writestr('top/d%03d/e%03d/file%06d.txt' % (i // 1000, (i // 50) % 20, i), b'x' * (i % 97))
PY
}

median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
seconds() { # command...
    local start end
    start=$(date +%s.%N); "$@" >/dev/null; end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}

make_zip 100000 big.zip
make_zip 10000 small.zip

declare -A ours peer
for name in small big; do
    ours[$name]=$(for _ in $(seq "$runs"); do "$build/bench/list_tree" "$work/$name.zip" | cut -d' ' -f1; done | median)
    peer[$name]=$(for _ in $(seq "$runs"); do seconds bsdtar -tf "$work/$name.zip"; done | median)
    printf '%-6s ours %.3f s  bsdtar -tf %.3f s\n' "$name" "${ours[$name]}" "${peer[$name]}"
done
printf 'growth 100,000 / 10,000 entries (ours): %.2f (goal <= 12)\n' \
    "$(echo "${ours[big]} / ${ours[small]}" | bc -l)"
printf 'median ratio ours/bsdtar (100,000 entries): %.2f\n' \
    "$(echo "${ours[big]} / ${peer[big]}" | bc -l)"
