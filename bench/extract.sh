#!/usr/bin/env bash
# Times a whole extraction job against `bsdtar -xf` on the same archives (about 300 MB
# in a few thousand files, as zip and as tar.gz, and as a GNU tar.gz in which one name is
# stored as non-ASCII bytes without a declared encoding, so that the name's encoding is
# detected). Prints the median ratio ours/bsdtar on its last line; the goal is at most 1.10.
#
#   bench/extract.sh [RUNS]     (default 5 runs of each tool on each archive)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh
runs=${1:-5}

scripts/bootstrap
scripts/build >/dev/null
job=$PWD/build/bench/extract_job

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnvale-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

echo "making the test data in $work ..."
make_corpus "$work/data/payload"
(cd "$work/data" && bsdtar -a -cf "$work/bench.zip" payload && bsdtar -a -cf "$work/bench.tar.gz" payload)
# The same files, one of them renamed to a UTF-8 name that the GNU format stores as bytes.
first=$(cd "$work/data" && find payload -type f | sort | sed -n 1p)
mv "$work/data/$first" "$(dirname "$work/data/$first")/Übersicht März.dat"
(cd "$work/data" && LC_ALL=C.UTF-8 bsdtar --format gnutar -czf "$work/bench-names.tar.gz" payload)
ls -l "$work"/bench*


ratios=()
for archive in "$work/bench.zip" "$work/bench.tar.gz" "$work/bench-names.tar.gz"; do
    ours=() theirs=()
    for ((i = 0; i <= runs; i++)); do
        out=$work/out; rm -rf "$out"; mkdir -p "$out"; sync
        t0=$(now); "$job" "$archive" "$out" >/dev/null; t1=$(now)
        [ "$i" -gt 0 ] && ours+=("$(echo "$t1 - $t0" | bc -l)")
        rm -rf "$out"; mkdir -p "$out"; sync
        t0=$(now); bsdtar -xf "$archive" -C "$out"; t1=$(now)
        [ "$i" -gt 0 ] && theirs+=("$(echo "$t1 - $t0" | bc -l)")
    done
    rm -rf "$work/out"
    mo=$(printf '%s\n' "${ours[@]}" | median)
    mt=$(printf '%s\n' "${theirs[@]}" | median)
    r=$(echo "$mo / $mt" | bc -l)
    printf '%-20s ours %.3f s  bsdtar %.3f s  ratio %.3f\n' "$(basename "$archive")" "$mo" "$mt" "$r"
    ratios+=("$r")
done
printf 'median ratio ours/bsdtar: %.3f\n' "$(printf '%s\n' "${ratios[@]}" | median)"
