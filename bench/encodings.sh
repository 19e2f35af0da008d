#!/usr/bin/env bash
# How well file-name encodings are detected: every name set of bench/encodings/ is
# encoded (with ICU) into each code page its file lists and stored raw in a zip, as
# Windows and old zip tools store names; the program's reader lists each zip and
# detects the encoding. Prints per code page and in total how many sets came out
# right without asking, how many would have been asked (confidence below the
# default threshold of 80), how many came out wrong without asking, and uchardet's
# answers on the same bytes. The last line is the share of sets right without asking.
#
#   bench/encodings.sh [-v]     (-v: list every set that was not right without asking)
set -euo pipefail
cd "$(dirname "$0")/.."
verbose=${1:-}

scripts/bootstrap
[ -f build/build.ninja ] || scripts/build >/dev/null
cmake --build build --target encoding_sets >/dev/null
tool=$PWD/build/bench/encoding_sets

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnvale-encodings.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$tool" make "$work" bench/encodings/*.txt
"$tool" detect "$work"/*.zip >"$work/detected.jsonl"
for names in "$work"/*.names; do
    printf '%s\t%s\n' "$(basename "$names" .names)" "$(uchardet "$names")"
done >"$work/uchardet.tsv"

python3 - "$work" "$verbose" <<'PY'
import codecs, collections, json, os, sys, unicodedata

work, verbose = sys.argv[1], sys.argv[2] == "-v"
threshold = 80

def nfc(names):
    return [unicodedata.normalize("NFC", n) for n in names]

def expected_names(set_id):
    with open(os.path.join(work, set_id + ".expected"), encoding="utf-8") as f:
        return nfc(f.read().splitlines())

def uchardet_right(set_id, answer):
    """True when uchardet's answer decodes the stored names to the expected ones."""
    with open(os.path.join(work, set_id + ".names"), "rb") as f:
        raw = f.read().splitlines()
    name = answer.strip().lower()
    if name in ("ascii", "unknown", ""):
        return False
    try:
        codecs.lookup(name)
    except LookupError:
        name = {"mac-centraleurope": "mac-latin2", "ibm855": "cp855",
                "ibm866": "cp866", "ibm852": "cp852", "tis-620": "cp874",
                "iso-8859-11": "cp874"}.get(name, name)
    try:
        decoded = [b.decode(name) for b in raw]
    except (LookupError, UnicodeDecodeError):
        return False
    return nfc(decoded) == expected_names(set_id)

rows = {}
with open(os.path.join(work, "index.tsv"), encoding="utf-8") as f:
    header = f.readline().rstrip("\n").split("\t")
    for line in f:
        row = dict(zip(header, line.rstrip("\n").split("\t")))
        rows[row["id"]] = row
uchardet = {}
with open(os.path.join(work, "uchardet.tsv"), encoding="utf-8") as f:
    for line in f:
        set_id, answer = line.rstrip("\n").split("\t", 1)
        uchardet[set_id] = answer

Tally = lambda: collections.Counter()
per_page = collections.defaultdict(Tally)
total, held_out = Tally(), Tally()
misses = []
with open(os.path.join(work, "detected.jsonl"), encoding="utf-8") as f:
    for line in f:
        result = json.loads(line)
        set_id = os.path.basename(result["zip"])[:-4]
        row = rows[set_id]
        right = nfc(result.get("names", [])) == expected_names(set_id)
        asked = result.get("confidence", 0) * 100 < threshold
        outcome = "asked" if asked else ("right" if right else "wrong")
        theirs = uchardet_right(set_id, uchardet.get(set_id, ""))
        for t in (per_page[row["code_page"]], total) + ((held_out,) if row["held_out"] == "1" else ()):
            t["sets"] += 1
            t[outcome] += 1
            t["asked right" if asked and right else "asked wrong" if asked else ""] += 1
            t["uchardet"] += theirs
        if outcome != "right":
            misses.append((row["code_page"], set_id, row["label"], row["held_out"] == "1", outcome,
                           right, result.get("encoding"), result.get("confidence", 0),
                           uchardet.get(set_id, "")))

def line(label, t):
    n = t["sets"]
    return (f"{label:<14} {n:>5} {t['right']:>7} {t['asked']:>7} ({t['asked right']:>3} right) "
            f"{t['wrong']:>6} {t['uchardet']:>9}   {100.0 * t['right'] / n:6.1f}%  "
            f"{100.0 * t['uchardet'] / n:6.1f}%")

print(f"{'code page':<14} {'sets':>5} {'right':>7} {'asked':>7} {'':>11} {'wrong':>6} "
      f"{'uchardet':>9}   {'ours':>7}  {'uchardet':>7}")
for page in sorted(per_page):
    print(line(page, per_page[page]))
print(line("held out", held_out))
print(line("total", total))
if verbose and misses:
    print("\nnot right without asking:")
    for page, set_id, label, held, outcome, right, enc, conf, theirs in sorted(misses):
        print(f"  {set_id:<28} {outcome:<6} {'(right)' if right else '(wrong)':<8} {enc} "
              f"{conf:.2f}  uchardet {theirs}  {'held out: ' if held else ''}{label}")
print(f"right without asking: {100.0 * total['right'] / total['sets']:.1f}% "
      f"({total['right']} of {total['sets']} sets; {total['wrong']} wrong without asking)")
PY
