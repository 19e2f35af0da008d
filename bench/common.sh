# Shared by the bench scripts: sourced, never run.

now() { date +%s.%N; }
# The median of the numbers on standard input, one a line.
median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# make_corpus FOLDER: about 300 MB of mixed files (incompressible, text, half-compressible)
# in a few thousand files under FOLDER, the same bytes on every run.
make_corpus() {
    python3 - "$1" <<'PY'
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
}
