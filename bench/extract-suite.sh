#!/usr/bin/env bash
# Times whole extraction jobs against `bsdtar -xf` on five kinds of archive and prints one
# line per case: the medians of ours and bsdtar, their ratio, our peak resident memory, and
# 7zz's and unzip's times for reference where they read the format ("-" where they do
# not). The last line is the median ratio ours/bsdtar over the cases.
#
#   zip        the mixed corpus of bench/common.sh (about 300 MB in a few thousand files)
#   tar.gz     the same corpus
#   tar.xz     the same corpus, multi-block (xz -T2 writes blocks of 3 MiB at -1)
#   tar.bz2    the same corpus (bzip2 -9: blocks of 900 kB)
#   tar.zst    the same corpus (zstd -3, with its checksum)
#   small      100,000 small files, tar.gz
#   sparse     one 4 GiB entry that is all hole (a sparse tar entry), for the memory
#   7z         the mixed corpus as a 7z as 7zz -mmt=2 writes it: one LZMA2 stream of one
#              block, which no reader decodes on more than one core; also against 7zz
#   7zblocks   the same written with 7zz -mmt=4: LZMA2 in independent blocks, which 7zz
#              decodes on both cores
#   smallzip   the 100,000 small files as a zip
#   bigzip     one 4 GiB entry of zeros, deflated, in a zip
#
# Goals: zip <= 0.40, tar.gz <= 0.50, small files <= 1.0, overall <= 0.50, and a peak
# resident memory under 64 MB for the 4 GiB entry. Run it on a quiet machine.
# Goals on two cores: tar.bz2 <= 0.55 and tar.xz (multi-block) <= 0.55, peak resident
# memory under 128 MB in every case.
# Goals on two cores for zip and 7z: zip <= 0.40, 100,000 small files as a zip <= 0.80,
# 7z <= 0.75 of bsdtar and <= 1.0 of 7zz, the one large zip entry as close to the time of
# writing it as the disk allows.
#
#   bench/extract-suite.sh [RUNS]     (default 3 runs of each tool on each archive)
#   taskset -c 0,1 bench/extract-suite.sh [RUNS]     (pinned to two cores, as the goals are)
#   CASES="zip 7z" runs only those cases; SKIP_BUILD=1 uses the build as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh
runs=${1:-3}

if [ -z "${SKIP_BUILD:-}" ]; then
    scripts/bootstrap
    scripts/build >/dev/null
fi
job=$PWD/build/bench/extract_job

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnvale-suite.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

echo "making the test data in $work ..." >&2
make_corpus "$work/data/payload" >&2
(cd "$work/data" && bsdtar -a -cf "$work/mixed.zip" payload && bsdtar -a -cf "$work/mixed.tar.gz" payload)
(cd "$work/data" && bsdtar -cf - payload | xz -T2 -1 > "$work/mixed.tar.xz")
(cd "$work/data" && bsdtar -cf - payload | bzip2 -9 > "$work/mixed.tar.bz2")
(cd "$work/data" && bsdtar -cf - payload | zstd -q -3 -T2 > "$work/mixed.tar.zst")
# 7z and the large zip entry
(cd "$work/data" && 7zz a -bd -bso0 -t7z -m0=lzma2 -mx=5 -mmt=2 "$work/mixed.7z" payload)
(cd "$work/data" && 7zz a -bd -bso0 -t7z -m0=lzma2 -mx=5 -mmt=4 "$work/blocks.7z" payload)
rm -rf "$work/data"
mkdir -p "$work/bigzip" && truncate -s 4G "$work/bigzip/zeros.img"
(cd "$work/bigzip" && zip -q -1 "$work/big.zip" zeros.img)
rm -rf "$work/bigzip"
python3 - "$work/small/payload" <<'PY'
import os, random, sys
root = sys.argv[1]
rng = random.Random(99)
for n in range(100000):
    folder = os.path.join(root, f"d{n // 1000:03d}")
    if n % 1000 == 0:
        os.makedirs(folder, exist_ok=True)
    size = rng.randint(16, 2048)
    with open(os.path.join(folder, f"f{n:06d}.txt"), 'wb') as f:
        f.write(bytes(rng.getrandbits(7) for _ in range(size // 8)) * 8)
PY
(cd "$work/small" && bsdtar -czf "$work/small.tar.gz" payload)
(cd "$work/small" && zip -q -r "$work/small.zip" payload) # smallzip
rm -rf "$work/small"
mkdir -p "$work/sparse" && truncate -s 4G "$work/sparse/disk.img"
(cd "$work/sparse" && bsdtar -cf "$work/sparse.tar" disk.img)
rm -rf "$work/sparse"
ls -l "$work"/*.zip "$work"/*.tar* "$work"/*.7z >&2

out=$work/out
fresh() { rm -rf "$out"; mkdir -p "$out"; sync; }
# seconds CMD...: runs CMD in a fresh output folder and prints how long it took.
seconds() {
    fresh
    local t0 t1
    t0=$(now); "$@" >/dev/null 2>&1 || echo "failed: $*" >&2; t1=$(now)
    echo "$t1 - $t0" | bc -l
}
ours() { /usr/bin/time -f %M -o "$work/rss" "$job" "$1" "$out"; }
theirs() { bsdtar -xf "$1" -C "$out"; }
sevenzip() { 7zz x -y -o"$out" "$1"; }
sevenzip_stream() { 7zz x -so "$1" | 7zz x -si -ttar -y -o"$out"; }
unzip_() { unzip -q -o "$1" -d "$out"; }

ratios=()
printf '%-8s %9s %9s %7s %9s %9s %9s\n' case ours bsdtar ratio 'peak RSS' 7zz unzip
for case in ${CASES:-zip tar.gz tar.xz tar.bz2 tar.zst small sparse 7z 7zblocks smallzip bigzip}; do
    case $case in
    zip) archive=$work/mixed.zip seven=sevenzip unz=unzip_ ;;
    tar.gz) archive=$work/mixed.tar.gz seven=sevenzip_stream unz= ;;
    tar.xz) archive=$work/mixed.tar.xz seven=sevenzip_stream unz= ;;
    tar.bz2) archive=$work/mixed.tar.bz2 seven=sevenzip_stream unz= ;;
    tar.zst) archive=$work/mixed.tar.zst seven=sevenzip_stream unz= ;;
    small) archive=$work/small.tar.gz seven=sevenzip_stream unz= ;;
    sparse) archive=$work/sparse.tar seven= unz= ;; # 7zz writes the 4 GiB out in full
    7z) archive=$work/mixed.7z seven=sevenzip unz= ;;
    7zblocks) archive=$work/blocks.7z seven=sevenzip unz= ;;
    smallzip) archive=$work/small.zip seven=sevenzip unz=unzip_ ;;
    bigzip) archive=$work/big.zip seven=sevenzip unz=unzip_ ;;
    esac
    o=() t=() s=() u=() rss=0
    for ((i = 0; i <= runs; i++)); do
        a=$(seconds ours "$archive"); r=$(cat "$work/rss")
        b=$(seconds theirs "$archive")
        [ -n "$seven" ] && c=$(seconds "$seven" "$archive")
        [ -n "$unz" ] && d=$(seconds "$unz" "$archive")
        [ "$i" -eq 0 ] && continue # warms the caches
        o+=("$a") t+=("$b")
        [ -n "$seven" ] && s+=("$c")
        [ -n "$unz" ] && u+=("$d")
        [ "$r" -gt "$rss" ] && rss=$r
    done
    rm -rf "$out"
    mo=$(printf '%s\n' "${o[@]}" | median)
    mt=$(printf '%s\n' "${t[@]}" | median)
    ms=-; [ ${#s[@]} -gt 0 ] && ms=$(printf '%.3f' "$(printf '%s\n' "${s[@]}" | median)")
    mu=-; [ ${#u[@]} -gt 0 ] && mu=$(printf '%.3f' "$(printf '%s\n' "${u[@]}" | median)")
    r=$(echo "$mo / $mt" | bc -l)
    printf '%-8s %9.3f %9.3f %7.3f %6d MB %9s %9s\n' "$case" "$mo" "$mt" "$r" $((rss / 1024)) "$ms" "$mu"
    ratios+=("$r")
done
printf 'median ratio ours/bsdtar: %.3f\n' "$(printf '%s\n' "${ratios[@]}" | median)"
