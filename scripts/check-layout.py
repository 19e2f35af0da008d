#!/usr/bin/env python3
"""Checks the layout of src/: includes go one way, and no source file grows too long.

    scripts/check-layout.py includes     every #include "a/b.h" goes to a lower folder
    scripts/check-layout.py sizes        no .cpp or .h over 600 lines
    scripts/check-layout.py names        no two files of src/ share a name

A folder may include only folders of a lower rank (RANKS below; the README's "How the code
is laid out" says the same in words). Folders of equal rank never include each other, so
the panes stay apart and the reader's rooms form one order.
"""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')

RANKS = {
    'app': 100,
    'mainwindow': 90,
    # The panes.
    'extraction': 80, 'browser': 80, 'compression': 80, 'winmail': 80,
    'shared': 70,
    'platform': 60,
    # Build-time tools of the libraries.
    'archive/tool': 55, 'winmail/tool': 55,
    # The reader: the front door, then its rooms.
    'archive': 50,
    'archive/writers': 45,
    'archive/backends': 40,
    'archive/backends/codecs': 38,
    'archive/listing': 35,
    'archive/extraction': 30, 'archive/zip': 30,
    'archive/streams': 20, 'archive/names': 20,
    'archive/core': 10,
    # The TNEF decoder, a library of its own.
    'winmail/lib': 10,
}

MAX_LINES = 600
# Model data: the training text of the name-encoding models, sentences in each language.
DATA_FILES = {'archive/names/ORNameEncodingModelsText.cpp'}

INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def sources():
    for folder, _, files in os.walk(ROOT):
        for name in sorted(files):
            if name.endswith(('.cpp', '.h')):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, ROOT), path


def check_includes():
    faults = []
    for rel, path in sources():
        here = os.path.dirname(rel)
        if here not in RANKS:
            faults.append(f'{rel}: the folder {here} has no rank in scripts/check-layout.py')
            continue
        with open(path, encoding='utf-8', errors='replace') as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m or '/' not in m.group(1):
                    continue
                there = os.path.dirname(m.group(1))
                if there == here or there not in RANKS:
                    continue
                if RANKS[there] >= RANKS[here]:
                    faults.append(f'{rel}:{number}: {here} includes {m.group(1)}, '
                                  f'which is not below it')
    return faults


def check_sizes():
    faults = []
    for rel, path in sources():
        if rel in DATA_FILES:
            continue
        with open(path, encoding='utf-8', errors='replace') as f:
            count = sum(1 for _ in f)
        if count > MAX_LINES:
            faults.append(f'{rel}: {count} lines (at most {MAX_LINES}); split it by the '
                          f'jobs it does')
    return faults


def check_names():
    # Two classes of one name in one program break the one-definition rule (the linker may
    # take either's inline functions) and share one translation context.
    seen = {}
    faults = []
    for rel, _ in sources():
        name = os.path.basename(rel)
        if name in seen:
            faults.append(f'{rel}: the same name as {seen[name]}')
        else:
            seen[name] = rel
    return faults


def main():
    what = sys.argv[1] if len(sys.argv) > 1 else ''
    checks = {'includes': check_includes, 'sizes': check_sizes, 'names': check_names}
    if what not in checks:
        print(__doc__, file=sys.stderr)
        return 2
    faults = checks[what]()
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
