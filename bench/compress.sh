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
. bench/common.sh
runs=${1:-3}

scripts/bootstrap
scripts/build >/dev/null
job=$PWD/build/bench/compress_job

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnvale-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

echo "making the test data in $work ..."
make_corpus "$work/data/payload"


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
