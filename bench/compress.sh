#!/usr/bin/env bash
# Times our zip writer against `bsdtar --format zip -cf` and our 7z writer against
# `7zz a -mx=9` on the same ~300 MB mixed corpus as bench/extract.sh. Prints the median
# time ratios and the archive sizes; the last line is the zip time ratio ours/bsdtar.
# Goals: zip at most 0.25 of bsdtar's time with an archive at most 3% larger; 7z at most
# 1.05 of 7zz's time.
#
#   bench/compress.sh [RUNS]     (default 3 runs of each tool)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}

scripts/bootstrap
scripts/build >/dev/null
job=$PWD/build/bench/compress_job

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnvale-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

echo "making the test data in $work ..."
python3 - "$work/data/payload" <<'PY'
import os, random, sys
root = sys.argv[1]
rng = random.Random(1234)
words = [''.join(rng.choice('abcdefghijklmnopqrstuvwxyz') for _ in range(rng.randint(2, 10)))
         for _ in range(5000)]
total, target, n = 0, 300 * 1024 * 1024, 0
while total < target:
    folder = os.path.join(root, f"dir{n // 100:03d}", f"sub{(n // 10) % 10}")
    os.makedirs(folder, exist_ok=True)
    kind = n % 10
    if kind == 0:      # a few large files of incompressible data
        size = rng.randint(2, 6) * 1024 * 1024
        data = os.urandom(size)
    elif kind < 4:     # text
        size = rng.randint(4, 200) * 1024
        data = (' '.join(rng.choice(words) for _ in range(size // 6))).encode()[:size]
    else:              # half-compressible binary
        size = rng.randint(4, 120) * 1024
        data = bytes(rng.getrandbits(4) for _ in range(size))
    with open(os.path.join(folder, f"file{n:05d}.dat"), 'wb') as f:
        f.write(data)
    total += len(data)
    n += 1
print(f"{n} files, {total // (1024 * 1024)} MB")
PY

now() { date +%s.%N; }
median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# time_runs KIND: median seconds of ours and of the peer, and the two archive sizes.
out=$work/out
bench() {
    local kind=$1 ours=() theirs=() t0 t1 ours_size their_size
    for ((i = 0; i <= runs; i++)); do
        rm -rf "$out"; mkdir -p "$out"; sync
        t0=$(now); "$job" --kind "$kind" "$out" "$work/data/payload" >/dev/null; t1=$(now)
        [ "$i" -gt 0 ] && ours+=("$(echo "$t1 - $t0" | bc -l)")
        ours_size=$(stat -c %s "$out"/payload."$kind")
        rm -rf "$out"; mkdir -p "$out"; sync
        t0=$(now)
        if [ "$kind" = zip ]; then
            # Our zip of a folder holds its contents, so bsdtar is given the same.
            (cd "$work/data/payload" && bsdtar --format zip -cf "$out/peer.zip" .)
        else
            (cd "$work/data" && 7zz a -mx=9 -bso0 -bsp0 "$out/peer.7z" payload)
        fi
        t1=$(now)
        [ "$i" -gt 0 ] && theirs+=("$(echo "$t1 - $t0" | bc -l)")
        their_size=$(stat -c %s "$out"/peer."$kind")
    done
    rm -rf "$out"
    local mo mt
    mo=$(printf '%s\n' "${ours[@]}" | median)
    mt=$(printf '%s\n' "${theirs[@]}" | median)
    ratio=$(echo "$mo / $mt" | bc -l)
    size_ratio=$(echo "$ours_size / $their_size" | bc -l)
    printf '%-4s ours %.3f s  peer %.3f s  time ratio %.3f   sizes ours %d  peer %d  (%.3f)\n' \
        "$kind" "$mo" "$mt" "$ratio" "$ours_size" "$their_size" "$size_ratio"
}

bench 7z
seven_ratio=$ratio
bench zip
printf '7z time ratio ours/7zz: %.3f\n' "$seven_ratio"
printf 'zip time ratio ours/bsdtar: %.3f\n' "$ratio"
