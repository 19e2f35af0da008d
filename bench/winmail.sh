#!/usr/bin/env bash
# Times tarnvale-winmail against ytnef (Debian ytnef-tools, an independent
# decoder) on a large winmail file: one 200 MB attachment, several small ones
# and a compressed RTF body of 2.5 MB. Each tool decodes the attachments and the
# RTF body into a fresh folder, several runs each, alternating; it prints the
# median time of ours divided by the median time of ytnef (goal: at most 1.0)
# and the RTF decompression speed. Last, our peak resident memory on a file with
# a 1000 MB attachment (goal: below 64 MB, whatever the input's size).
#
# Usage: bench/winmail.sh [RUNS] [ATTACHMENT_MB] [MEMORY_ATTACHMENT_MB]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
runs=${1:-5}
attachment_mb=${2:-200}
memory_mb=${3:-1000}
build=${TARNVALE_BENCH_BUILD_DIR:-$root/build-bench-winmail}

command -v ytnef >/dev/null || { echo "winmail.sh: ytnef is missing (apt-get install ytnef-tools)" >&2; exit 1; }

# The decoder, its command and the bench's helper, optimised, without Qt.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNVALE_DECODER_ONLY=ON \
    -DTARNVALE_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target tarnvale-winmail winmail_bench >/dev/null
ours=$build/src/winmail/tool/tarnvale-winmail
helper=$build/winmail_bench

work=$(mktemp -d "${TMPDIR:-/tmp}/winmail-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
input=$work/winmail.dat
"$helper" make "$input" "$attachment_mb"
echo "input: $(du -m "$input" | cut -f1) MB ($attachment_mb MB attachment, 6 small ones, 2.5 MB RTF body)"

# Both decode the attachments and the RTF body; ytnef needs its attachment
# size limit raised above the big attachment.
run_ours() { "$ours" --body-pref=r -C "$1" "$input" >/dev/null; }
run_ytnef() { ytnef -s $((attachment_mb * 2)) -F -f "$1" "$input" >/dev/null 2>&1; }

seconds() { date +%s.%N; }
time_one() { # NAME: runs it into a fresh folder, prints the seconds taken
    local out=$work/out-$1
    rm -rf "$out"; mkdir "$out"; sync
    local start end
    start=$(seconds)
    "run_$1" "$out"
    end=$(seconds)
    # Check the output once per run, outside the timing.
    [ "$(stat -c %s "$out"/video* 2>/dev/null | head -1)" = $((attachment_mb << 20)) ] ||
        { echo "winmail.sh: $1 did not write the big attachment" >&2; exit 1; }
    awk -v a="$start" -v b="$end" 'BEGIN {printf "%.4f\n", b - a}'
}

median() { sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

# A warm-up run each (page cache), then alternating timed runs.
time_one ours >/dev/null
time_one ytnef >/dev/null
: >"$work/t-ours"; : >"$work/t-ytnef"
for ((i = 1; i <= runs; i++)); do
    time_one ours >>"$work/t-ours"
    time_one ytnef >>"$work/t-ytnef"
done
m_ours=$(median <"$work/t-ours")
m_ytnef=$(median <"$work/t-ytnef")
"$helper" rtf-speed
printf 'tarnvale-winmail: median %.3f s over %d runs (%s)\n' "$m_ours" "$runs" "$(tr '\n' ' ' <"$work/t-ours")"
printf 'ytnef:            median %.3f s over %d runs (%s)\n' "$m_ytnef" "$runs" "$(tr '\n' ' ' <"$work/t-ytnef")"
awk -v a="$m_ours" -v b="$m_ytnef" 'BEGIN {printf "ratio ours/ytnef (median): %.3f\n", a / b}'

# Peak memory on a larger input: the attachments stream to their files.
rm -f "$input" "$work"/out-*/* 2>/dev/null || true
rm -rf "$work"/out-*
"$helper" make "$input" "$memory_mb"
mkdir "$work/out-memory"
echo "memory input: $(du -m "$input" | cut -f1) MB ($memory_mb MB attachment)"
"$helper" peak "$ours" --body-pref=r -C "$work/out-memory" "$input" | sed 's/^/tarnvale-winmail /'
[ "$(stat -c %s "$work/out-memory"/video*)" = $((memory_mb << 20)) ] ||
    { echo "winmail.sh: the big attachment was not written whole" >&2; exit 1; }
