#!/usr/bin/env python3
"""Batch throughput of tarvek_core.G2P on a realistic dictionary.

    python3 bench/batch.py [--sentences N] [--repeat R]

Builds a dictionary of over 100,000 merged entries and a corpus of normalized
Vietnamese-and-English sentences (bench/corpus.py), then prints words per
second for `phonemize` on one thread and for `phonemize_batch` on 1, 2, 4 and
all processors, each with its ratio to the one-thread figure. Each batch
figure runs in a child process pinned to that many processors, since the
pool sizes itself from the processors the process may use.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent


def load(data_dir):
    import tarvek_core

    g2p = tarvek_core.G2P(str(Path(data_dir) / "dict.trvk"))
    corpus = (Path(data_dir) / "corpus.txt").read_text(encoding="utf-8").splitlines()
    words = sum(len(line.split()) for line in corpus)
    return g2p, corpus, words


def best_rate(run, words, repeat):
    run()  # warm the caches
    best = 0.0
    for _ in range(repeat):
        start = time.perf_counter()
        run()
        best = max(best, words / (time.perf_counter() - start))
    return best


def child(data_dir, cpus, repeat):
    """cpus 0: `phonemize` text by text; otherwise `phonemize_batch` on that many processors."""
    os.sched_setaffinity(0, set(sorted(os.sched_getaffinity(0))[: max(cpus, 1)]))
    g2p, corpus, words = load(data_dir)
    if cpus == 0:
        rate = best_rate(lambda: [g2p.phonemize(t) for t in corpus], words, repeat)
    else:
        rate = best_rate(lambda: g2p.phonemize_batch(corpus), words, repeat)
    print(json.dumps({"rate": rate}))


def measure(data_dir, cpus, repeat):
    out = subprocess.run(
        [sys.executable, __file__, "--child", str(cpus), "--data", data_dir, "--repeat", str(repeat)],
        check=True, capture_output=True, text=True,
    ).stdout
    return json.loads(out)["rate"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sentences", type=int, default=20_000)
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--child", type=int, help=argparse.SUPPRESS)
    parser.add_argument("--data", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.child is not None:
        child(args.data, args.child, args.repeat)
        return

    all_cpus = len(os.sched_getaffinity(0))
    with tempfile.TemporaryDirectory() as data_dir:
        subprocess.run([sys.executable, str(HERE / "corpus.py"), data_dir, str(args.sentences)], check=True)
        _, corpus, words = load(data_dir)
        print(f"corpus: {len(corpus)} sentences, {words} words; processors: {all_cpus}")
        single = measure(data_dir, 0, args.repeat)
        print(f"{'phonemize, 1 thread':<28}{single:>14,.0f} words/s  1.00x")
        for cpus in sorted({1, 2, 4, all_cpus}):
            if cpus > all_cpus:
                continue
            rate = measure(data_dir, cpus, args.repeat)
            print(f"{f'phonemize_batch, {cpus} cpu':<28}{rate:>14,.0f} words/s  {rate / single:.2f}x")


if __name__ == "__main__":
    main()
