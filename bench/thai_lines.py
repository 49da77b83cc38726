#!/usr/bin/env python3
"""Thai phonemizer speed on the lines of a file, one text per call.

    python3 bench/thai_lines.py --dict PATH --file PATH [--repeat R] [--espeak]

Reads the texts of `--file`: a plain text file one text a line, or a table
such as tests/data/th_acceptance.tsv (its first field; "#" lines and blank
lines skipped). Builds a `G2P` on the dictionary `--dict` (bench/thai_corpus.py
writes a realistic one), calls `phonemize_th` once to build the Thai word
trie, then times `phonemize_th` on every text, one call a text on one thread,
and prints the best of R passes as characters per second and milliseconds a
pass. The module is the one Python imports: set PYTHONPATH to time another
build; the path printed first says which one ran.

`--espeak` also times `espeak-ng -v th --ipa -q` reading the same texts, one a
line, best of R runs, and prints the ratio. On a shared machine the speed of
a core varies from run to run: pin the run to one core (`taskset -c N`) so
that both programs meet the same one.
"""

import argparse
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from batch import best_rate  # noqa: E402


def read_texts(path):
    texts = []
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        texts.append(line.split("\t", 1)[0])
    if not texts:
        sys.exit(f"{sys.argv[0]}: {path} holds no text")
    return texts


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dict", required=True, help="phoneme dictionary file")
    parser.add_argument("--file", required=True, help="texts, one a line, or a table whose first field is the text")
    parser.add_argument("--repeat", type=int, default=7)
    parser.add_argument("--espeak", action="store_true", help="time espeak-ng on the same texts too")
    args = parser.parse_args()

    import tarvek_core

    g2p = tarvek_core.G2P(args.dict)
    texts = read_texts(args.file)
    chars = sum(len(t) for t in texts)
    g2p.phonemize_th(texts[0])  # the word trie is built on first use

    def run():
        for text in texts:
            g2p.phonemize_th(text)

    rate = best_rate(run, chars, args.repeat)
    print(f"module: {tarvek_core.__file__}")
    print(f"{len(texts)} texts, {chars} characters")
    print(f"phonemize_th, 1 thread: {rate:,.0f} characters/s, {1000 * chars / rate:.2f} ms a pass (best of {args.repeat})")
    if args.espeak:
        espeak = espeak_rate(texts, chars, args.repeat)
        print(f"espeak-ng -v th --ipa: {espeak:,.0f} characters/s; phonemize_th is {rate / espeak:.1f}x")


def espeak_rate(texts, chars, repeat):
    """espeak-ng's best rate of `repeat` runs over the texts, one a line."""
    if shutil.which("espeak-ng") is None:
        sys.exit("espeak-ng not found: install it with `apt-get install espeak-ng`")
    with tempfile.TemporaryDirectory() as tmp:
        path = Path(tmp) / "texts.txt"
        path.write_text("".join(" ".join(text.split()) + "\n" for text in texts), encoding="utf-8")
        best = float("inf")
        for _ in range(repeat):
            start = time.perf_counter()
            subprocess.run(["espeak-ng", "-v", "th", "--ipa", "-q", "-f", str(path)], stdout=subprocess.DEVNULL, check=True)
            best = min(best, time.perf_counter() - start)
    return chars / best


if __name__ == "__main__":
    main()
