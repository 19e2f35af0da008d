#!/usr/bin/env bash
# Times our compression against the usual tools on the same input and prints the median
# time ratios and the archive sizes:
#
#   mixed    the ~300 MB mixed corpus of bench/common.sh (incompressible, text and
#            half-compressible files): zip, tar.gz and 7z
#   text     a copy of /usr/include, real C and C++ sources (~150 MB here), where deflate
#            levels show: zip (time, and size against `zip -6`), tar.gz, tar.xz
#
# Peers: zip and tar.gz against bsdtar (`bsdtar --format zip -cf`, `bsdtar -czf`, both
# zlib level 6 on one thread), tar.xz against `bsdtar -cJf` (xz -6, one thread), 7z
# against `7zz a -mx=9`; sizes also against `zip -6`. Then a level table: our zip and 7z
# at store, fast, normal and best beside `zip -0/-1/-6/-9` and `7zz -mx=0/1/5/9` on the
# text corpus (one run each).
#
# Goals on two cores: tar.gz <= 0.30 of bsdtar's time, tar.xz <= 0.60, zip <= 0.15 with
# an archive <= 1.03x the size of `zip -6`; 7z <= 1.05 of 7zz's time. Run it pinned to two
# cores on a quiet machine, outputs on a tmpfs:
#
#   TMPDIR=/dev/shm taskset -c 0,1 bench/compress.sh [RUNS]     (default 3 runs of each)
#
# TARNVALE_BENCH_BUILT=1 skips the bootstrap and build (build/ must be current);
# TARNVALE_COMPRESS_JOB names another build's compress_job.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh
runs=${1:-3}

if [ -z "${TARNVALE_BENCH_BUILT:-}" ]; then
    scripts/bootstrap
    scripts/build >/dev/null
fi
job=${TARNVALE_COMPRESS_JOB:-$PWD/build/bench/compress_job}

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnvale-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

echo "making the test data in $work ..."
make_corpus "$work/mixed/payload"
mkdir -p "$work/text"
cp -a /usr/include "$work/text/payload"
# Links that lead nowhere make 7zz warn on every run.
find "$work/text/payload" -xtype l -delete
echo "text corpus: $(find "$work/text/payload" -type f | wc -l) files, $(du -sm "$work/text/payload" | cut -f1) MB"
out=$work/out

# seconds COMMAND...: runs it in a fresh output folder and prints the seconds it took.
seconds() {
    rm -rf "$out"; mkdir -p "$out"; sync
    local t0 t1
    t0=$(now); "$@" >/dev/null; t1=$(now)
    echo "$t1 - $t0" | bc -l
}

ours() { # ours CORPUS KIND [LEVEL]
    local level=()
    [ -n "${3:-}" ] && level=(--level "$3")
    "$job" --kind "$2" "${level[@]}" "$out" "$work/$1/payload"
}
peer() { # peer CORPUS KIND [LEVEL]: the peer tool of the kind, writing $out/peer.KIND
    case $2 in
    zip) (cd "$work/$1/payload" && bsdtar --format zip -cf "$out/peer.zip" .) ;;
    zip-info) (cd "$work/$1/payload" && zip -qry "-${3:-6}" "$out/peer.zip-info" .) ;;
    tar.gz) (cd "$work/$1" && bsdtar -czf "$out/peer.tar.gz" payload) ;;
    tar.xz) (cd "$work/$1" && bsdtar -cJf "$out/peer.tar.xz" payload) ;;
    7z) (cd "$work/$1" && 7zz a "-mx=${3:-9}" -bso0 -bsp0 "$out/peer.7z" payload) ;;
    esac
}

# bench CORPUS KIND: median times of ours and the peer over RUNS runs (after one to warm
# up), their ratio, and the sizes.
bench() {
    local corpus=$1 kind=$2 mine=() theirs=() ours_size their_size
    for ((i = 0; i <= runs; i++)); do
        t=$(seconds ours "$corpus" "$kind")
        [ "$i" -gt 0 ] && mine+=("$t")
        ours_size=$(stat -c %s "$out"/payload."$kind")
        t=$(seconds peer "$corpus" "$kind")
        [ "$i" -gt 0 ] && theirs+=("$t")
        their_size=$(stat -c %s "$out"/peer."$kind")
    done
    local mo mt
    mo=$(printf '%s\n' "${mine[@]}" | median)
    mt=$(printf '%s\n' "${theirs[@]}" | median)
    ratio=$(echo "$mo / $mt" | bc -l)
    last_size=$ours_size
    printf '%-6s %-7s ours %7.3f s  peer %7.3f s  time ratio %.3f   sizes ours %10d  peer %10d  (%.3f)\n' \
        "$corpus" "$kind" "$mo" "$mt" "$ratio" "$ours_size" "$their_size" \
        "$(echo "$ours_size / $their_size" | bc -l)"
}

# zip_size CORPUS: our zip's size (from the last bench) against `zip -6`.
zip_size() {
    rm -rf "$out"; mkdir -p "$out"; peer "$1" zip-info 6
    local z6
    z6=$(stat -c %s "$out/peer.zip-info")
    printf '%-6s zip     size ours %d  zip -6 %d  ratio %.3f\n' "$1" "$last_size" "$z6" \
        "$(echo "$last_size / $z6" | bc -l)"
}

echo
echo "== speed (median of $runs runs; ratio ours/peer) =="
bench mixed zip;    zip_mixed=$ratio; zip_size mixed
bench text zip;     zip_text=$ratio;  zip_size text
bench mixed tar.gz; gz_mixed=$ratio
bench text tar.gz;  gz_text=$ratio
bench text tar.xz;  xz_text=$ratio
bench mixed 7z;     seven=$ratio

echo
echo "== levels, text corpus (one run each): seconds and bytes =="
printf '%-7s  %-22s  %-22s  %-22s  %-22s\n' level "ours zip" "zip -N" "ours 7z" "7zz -mx=N"
for pair in store:0:0 fast:1:1 normal:6:5 best:9:9; do
    IFS=: read -r level zipn sevenn <<<"$pair"
    t1=$(seconds ours text zip "$level"); s1=$(stat -c %s "$out/payload.zip")
    t2=$(seconds peer text zip-info "$zipn"); s2=$(stat -c %s "$out/peer.zip-info")
    t3=$(seconds ours text 7z "$level"); s3=$(stat -c %s "$out/payload.7z")
    t4=$(seconds peer text 7z "$sevenn"); s4=$(stat -c %s "$out/peer.7z")
    printf '%-7s  %7.2f s %12d  %7.2f s %12d  %7.2f s %12d  %7.2f s %12d\n' \
        "$level" "$t1" "$s1" "$t2" "$s2" "$t3" "$s3" "$t4" "$s4"
done

echo
printf 'goals: tar.gz <= 0.30 (mixed %.3f, text %.3f); tar.xz <= 0.60 (text %.3f); ' \
    "$gz_mixed" "$gz_text" "$xz_text"
printf 'zip <= 0.15 (mixed %.3f, text %.3f); 7z <= 1.05 (%.3f)\n' "$zip_mixed" "$zip_text" "$seven"
rm -rf "$out"
