#!/usr/bin/env bash
# How well file-name encodings are detected: every name set of bench/encodings/ is
# encoded (with ICU) into each code page its file lists and stored raw in a zip, as
# Windows and old zip tools store names; the program's reader lists each zip and
# detects the encoding. Prints per code page and in total how many sets came out
# right without asking, how many would have been asked (confidence below the
# default threshold of 80), how many came out wrong without asking, and uchardet's
# answers on the same bytes, then the same by family of code pages and for the short
# sets (one to three names). The last line is the share of sets right without asking.
#
#   bench/encodings.sh [-v] [SETDIR]
#     -v: list every set that was not right without asking
#     -1: take every name alone as a set of its own (the hardest case: is the
#         detector still never sure of a wrong reading?)
#     SETDIR: the folder of name sets, bench/encodings by default; the validation
#             sets are in bench/encodings/validation (see bench/encodings/README.md)
set -euo pipefail
cd "$(dirname "$0")/.."
verbose=
singles=
while [ $# -gt 0 ]; do
    case $1 in
    -v) verbose=-v ;;
    -1) singles=1 ;;
    *) break ;;
    esac
    shift
done
setdir=${1:-bench/encodings}

scripts/bootstrap
[ -f build/build.ninja ] || scripts/build >/dev/null
cmake --build build --target encoding_sets >/dev/null
tool=$PWD/build/bench/encoding_sets

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnvale-encodings.XXXXXX")
trap 'rm -rf "$work"' EXIT

sets=("$setdir"/*.txt)
if [ -n "$singles" ]; then
    mkdir "$work/singles"
    python3 - "$work/singles" "${sets[@]}" <<'PY'
import os, sys
out = sys.argv[1]
for path in sys.argv[2:]:
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    with open(os.path.join(out, os.path.basename(path)), "w", encoding="utf-8") as f:
        label = ""
        for line in lines:
            if line.startswith("# code pages:"):
                f.write(line + "\n")
            elif line.startswith("## "):
                label = line[3:]
            elif line.strip() and not line.startswith("#"):
                f.write(f"## {label}: {line.strip()}\n{line.strip()}\n")
PY
    sets=("$work/singles"/*.txt)
fi
"$tool" make "$work" "${sets[@]}"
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
    if name in ("unknown", ""):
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

FAMILIES = {
    "Western": ["windows-1252", "ISO-8859-1", "ISO-8859-15", "ibm-850", "ibm-437", "macintosh"],
    "Central Eur.": ["windows-1250", "ISO-8859-2", "ibm-852"],
    "Cyrillic": ["windows-1251", "ibm-866", "KOI8-R", "KOI8-U", "ISO-8859-5", "ibm-855",
                 "x-mac-cyrillic"],
    "Greek": ["windows-1253", "ISO-8859-7", "ibm-737"],
    "Turkish": ["windows-1254", "ibm-857"],
    "Baltic": ["windows-1257"],
    "Hebrew": ["windows-1255", "ibm-862"],
    "Arabic": ["windows-1256"],
    "Thai": ["windows-874"],
    "Vietnamese": ["windows-1258"],
    "Japanese": ["windows-31j", "EUC-JP"],
    "Chinese": ["windows-936", "GB18030", "windows-950"],
    "Korean": ["windows-949", "EUC-KR"],
}
family_of = {page: family for family, pages in FAMILIES.items() for page in pages}

Tally = lambda: collections.Counter()
per_page = collections.defaultdict(Tally)
per_family = collections.defaultdict(Tally)
total, held_out, short = Tally(), Tally(), Tally()
misses = []
with open(os.path.join(work, "detected.jsonl"), encoding="utf-8") as f:
    for line in f:
        result = json.loads(line)
        set_id = os.path.basename(result["zip"])[:-4]
        row = rows[set_id]
        right = nfc(result.get("names", [])) == expected_names(set_id)
        asked = result.get("confidence", 0) * 100 < threshold
        outcome = "asked" if asked else ("right" if right else "wrong")
        offered = [o["encoding"] for o in result.get("offered", [])
                   if nfc(o["names"]) == expected_names(set_id)]
        theirs = uchardet_right(set_id, uchardet.get(set_id, ""))
        tallies = [per_page[row["code_page"]], per_family[family_of.get(row["code_page"], "other")],
                   total]
        if row["held_out"] == "1":
            tallies.append(held_out)
        if int(row["names"]) <= 3:
            tallies.append(short)
        for t in tallies:
            t["sets"] += 1
            t[outcome] += 1
            t["offered"] += asked and bool(offered)
            t["uchardet"] += theirs
        if outcome != "right":
            misses.append((row["code_page"], set_id, row["label"], row["held_out"] == "1", outcome,
                           right, result.get("encoding"), result.get("confidence", 0),
                           uchardet.get(set_id, ""),
                           " ".join(o["encoding"] for o in result.get("offered", []))))

def line(label, t):
    n = t["sets"]
    return (f"{label:<14} {n:>5} {t['right']:>7} {t['asked']:>7} ({t['offered']:>3} offered) "
            f"{t['wrong']:>6} {t['uchardet']:>9}   {100.0 * t['right'] / n:6.1f}%  "
            f"{100.0 * t['uchardet'] / n:6.1f}%")

print(f"{'code page':<14} {'sets':>5} {'right':>7} {'asked':>7} {'':>13} {'wrong':>6} "
      f"{'uchardet':>9}   {'ours':>7}  {'uchardet':>7}")
for page in sorted(per_page):
    print(line(page, per_page[page]))
print()
for family in FAMILIES:
    if family in per_family:
        print(line(family, per_family[family]))
if "other" in per_family:
    print(line("other", per_family["other"]))
print()
if held_out["sets"]:
    print(line("held out", held_out))
print(line("1-3 names", short))
print(line("total", total))
if verbose and misses:
    print("\nnot right without asking:")
    for page, set_id, label, held, outcome, right, enc, conf, theirs, offered in sorted(misses):
        print(f"  {set_id:<28} {outcome:<6} {'(right)' if right else '(wrong)':<8} {enc} "
              f"{conf:.2f}  offered: {offered}  uchardet {theirs}  "
              f"{'held out: ' if held else ''}{label}")
print(f"right without asking: {100.0 * total['right'] / total['sets']:.1f}% "
      f"({total['right']} of {total['sets']} sets; {total['wrong']} wrong without asking)")
PY
