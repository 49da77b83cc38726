#!/usr/bin/env python3
"""Soak test of the installed module: many threads, forks and bounded memory.

    python3 tools/soak.py [--minutes 10] [--threads 4] [--fork-every 5] [--seed 1] [--big [--family NAME]...]

Builds a dictionary (data/demo_dict.tsv plus a few Thai and Indonesian
entries) in a temporary directory and one shared Normalizer and one shared
G2P, and a fixed set of texts per language: templated raw Vietnamese text,
the normalizer's output of it, Thai and Indonesian sentences, runs of
unknown words that keep the caches filling and emptying, and short pieces of
every worst-case family. Every method's result for every text is computed
first on one thread. Then, for --minutes, several threads make random single
calls and batch calls on the shared objects, and the main thread forks now
and then; each child makes a few calls of its own and exits with a status the
parent checks. Every result must equal the one computed first. The process's
resident memory (VmRSS) is sampled each second: the run fails when the peak
of its last third exceeds 1.5 times the peak of its first third.

--big also runs every worst-case family of tests/python/adversarial.py at
16 MiB characters once through each method and prints the time per method
(--family limits it to the families named). --minutes 0 skips the timed run. Exits 1 on any failure.
"""

import argparse
import os
import random
import signal
import sys
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tools"))
sys.path.insert(0, str(ROOT / "bench"))
sys.path.insert(0, str(ROOT / "tests" / "python"))

import adversarial  # noqa: E402
import demo_dict  # noqa: E402
import trvk  # noqa: E402
import vietnamese  # noqa: E402  (the benchmark's templated raw text)

import tarvek_core  # noqa: E402

BIG_SIZE = 16 << 20

THAI_WORDS = {
    "สวัสดี": ("sa˨˩ wat˨˩ diː˧", 100), "ครับ": ("kʰrap˦˥", 80), "ประเทศ": ("pra˨˩ tʰeːt˥˩", 60),
    "ไทย": ("tʰaj˧", 90), "ภาษา": ("pʰaː˧ saː˩˩˦", 50), "ราคา": ("raː˧ kʰaː˧", 40), "วันที่": ("wan˧ tʰiː˥˩", 70),
    "คน": ("kʰon˧", 85), "ไป": ("paj˧", 95), "กิน": ("kin˧", 65),
}
INDONESIAN_WORDS = {"apa": "a p a", "kabar": "k a b a r", "harga": "h a r g a", "saya": "s a j a", "pergi": "p ə r g i"}
THAI_PIECES = list(THAI_WORDS) + ["ๆ", "12", "๑๒๓", "3.5", "25/12/2567", "10:30", "100 บาท", "email", "50%", "กขค",
                                  " ", " ", "฿20", "A4", "ฯลฯ", "!", "?"]
INDONESIAN_PIECES = ["apa", "kabar", "harga", "saya", "pergi", "ke", "pasar", "Rp 5.000", "Rp12.500,50", "17/8/1945",
                     "pukul 10.30", "3 km", "25%", "dll.", "Jl.", "no. 7", "HP", "1.234.567", "ke-2", "online",
                     "dr.", ",", ".", "?", "-"]


def unknown_word(rng):
    return "".join(rng.choice("bcdfghklmnpqrstvxz") + rng.choice("aeiouy") for _ in range(rng.randint(2, 5)))


def make_texts(rng):
    """Texts per corpus name: raw Vietnamese, Thai, Indonesian, and text for G2P.phonemize."""
    families = [adversarial.text(unit, rng.choice((20, 300, 3000))) for unit in adversarial.FAMILIES.values()]
    vi = vietnamese.make_corpus(rng, 1200) + families
    vi += [" ".join(unknown_word(rng) for _ in range(8)) for _ in range(300)]
    th = ["".join(rng.choice(THAI_PIECES) for _ in range(rng.randint(1, 30))) for _ in range(800)] + families
    id_ = [" ".join(rng.choice(INDONESIAN_PIECES) for _ in range(rng.randint(1, 25))) for _ in range(800)] + families
    # Unknown words in every text: the G2P caches (a few thousand entries)
    # keep filling up and emptying while other threads read them.
    g2p_text = [" ".join(unknown_word(rng) for _ in range(6)) + " xin chào <en>hello world</en>" for _ in range(2500)]
    return {"vi": vi, "th": th, "id": id_, "g2p": g2p_text}


def make_dictionary(path):
    merged, common = demo_dict.read()
    trvk.write(
        path,
        merged=merged,
        common=common,
        sections=[
            (3, [(w, r) for w, (r, _) in THAI_WORDS.items()]),
            (4, [(w, str(f)) for w, (_, f) in THAI_WORDS.items()]),
            (5, list(INDONESIAN_WORDS.items())),
        ],
    )


class Op:
    def __init__(self, name, corpus, single, batch=None):
        self.name, self.corpus, self.single, self.batch = name, corpus, single, batch
        self.texts = self.expected = None


def make_ops(normalizer, g2p):
    return [
        Op("Normalizer.normalize", "vi", normalizer.normalize, normalizer.normalize_batch),
        Op("Normalizer.audit", "vi", normalizer.audit),
        Op("punc_norm", "vi", tarvek_core.punc_norm),
        Op("G2P.phonemize", "g2p", g2p.phonemize, g2p.phonemize_batch),
        Op("G2P.phonemize_th", "th", g2p.phonemize_th, g2p.phonemize_th_batch),
        Op("G2P.normalize_th", "th", g2p.normalize_th, g2p.normalize_th_batch),
        Op("G2P.segment_th", "th", g2p.segment_th),
        Op("G2P.audit_th", "th", g2p.audit_th),
        Op("G2P.phonemize_id", "id", g2p.phonemize_id, g2p.phonemize_id_batch),
        Op("G2P.normalize_id", "id", g2p.normalize_id, g2p.normalize_id_batch),
        Op("G2P.audit_id", "id", g2p.audit_id),
    ]


def rss_kib():
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS in /proc/self/status")


def one_call(op, rng, max_batch):
    """One random call of `op`: (calls made, items checked, a mismatch or None)."""
    if op.batch is not None and rng.random() < 0.5:
        picks = [rng.randrange(len(op.texts)) for _ in range(rng.randint(1, max_batch))]
        got = op.batch([op.texts[i] for i in picks])
        for i, result in zip(picks, got):
            if result != op.expected[i]:
                return 1, len(picks), f"{op.name}_batch on text {i}: {result!r:.200} != {op.expected[i]!r:.200}"
        if len(got) != len(picks):
            return 1, len(picks), f"{op.name}_batch returned {len(got)} results for {len(picks)} texts"
        return 1, len(picks), None
    i = rng.randrange(len(op.texts))
    result = op.single(op.texts[i])
    if result != op.expected[i]:
        return 1, 1, f"{op.name} on text {i}: {result!r:.200} != {op.expected[i]!r:.200}"
    return 1, 1, None


def run_child(ops, seed):
    """In a forked child: a few calls checked against the expected results."""
    code = 2
    try:
        rng = random.Random(seed)
        code = 0
        for _ in range(30):
            if one_call(rng.choice(ops), rng, 50)[2] is not None:
                code = 1
                break
    finally:
        os._exit(code)


def wait_child(pid, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            return os.waitstatus_to_exitcode(status)
        time.sleep(0.01)
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    return None


def soak(ops, minutes, threads, fork_every, seed):
    failures = []
    stop = threading.Event()
    counts = [[0, 0] for _ in range(threads)]

    def worker(k):
        rng = random.Random(seed * 1000 + k)
        try:
            while not stop.is_set():
                calls, items, mismatch = one_call(rng.choice(ops), rng, 200)
                counts[k][0] += calls
                counts[k][1] += items
                if mismatch:
                    failures.append(mismatch)
                    stop.set()
        except BaseException as e:  # noqa: BLE001  (any failure ends the soak, reported)
            failures.append(f"thread {k}: {type(e).__name__}: {e}")
            stop.set()

    start_rss = rss_kib()
    samples = [(0.0, start_rss)]
    began = time.monotonic()
    deadline = began + minutes * 60
    pool = [threading.Thread(target=worker, args=(k,), daemon=True) for k in range(threads)]
    for t in pool:
        t.start()
    forks, child_failures, next_fork = 0, 0, began + fork_every
    try:
        while time.monotonic() < deadline and not stop.is_set():
            time.sleep(1.0)
            samples.append((time.monotonic() - began, rss_kib()))
            if time.monotonic() >= next_fork:
                next_fork += fork_every
                forks += 1
                pid = os.fork()
                if pid == 0:
                    run_child(ops, seed * 7919 + forks)
                code = wait_child(pid, 60)
                if code != 0:
                    child_failures += 1
                    failures.append(f"child {forks}: " + ("hung" if code is None else f"exit status {code}"))
    finally:
        stop.set()
        for t in pool:
            t.join()
    elapsed = time.monotonic() - began
    samples.append((elapsed, rss_kib()))

    calls = sum(c for c, _ in counts)
    items = sum(i for _, i in counts)
    third = elapsed / 3
    first = max(r for t, r in samples if t <= third)
    last = max(r for t, r in samples if t >= 2 * third)
    peak = max(r for _, r in samples)
    print(f"soak: {elapsed / 60:.1f} min, {threads} threads, {calls} calls ({items} texts), "
          f"{forks} forks ({child_failures} failed)")
    print(f"soak: RSS start {start_rss / 1024:.0f} MiB, peak {peak / 1024:.0f} MiB, end {samples[-1][1] / 1024:.0f} MiB; "
          f"peak of first third {first / 1024:.0f} MiB, of last third {last / 1024:.0f} MiB")
    if elapsed > 30 and last > 1.5 * first:
        failures.append(f"RSS kept growing: last-third peak {last} KiB > 1.5 x first-third peak {first} KiB")
    return failures


def big_sweep(ops, families):
    """Every worst-case family named (all when none is) at BIG_SIZE characters once through each method."""
    methods = [(op.name, op.single) for op in ops]
    totals = {name: 0.0 for name, _ in methods}
    slowest = {name: ("", 0.0) for name, _ in methods}
    chosen = {f: u for f, u in adversarial.FAMILIES.items() if not families or f in families}
    began = time.monotonic()
    for family, unit in chosen.items():
        text = adversarial.text(unit, BIG_SIZE)
        family_began = time.monotonic()
        for name, method in methods:
            t0 = time.monotonic()
            result = method(text)
            took = time.monotonic() - t0
            if not isinstance(result, (str, list)):
                return [f"{name} on {family}: returned {type(result).__name__}"]
            del result
            totals[name] += took
            if took > slowest[name][1]:
                slowest[name] = (family, took)
        print(f"big: {family}: {time.monotonic() - family_began:.1f} s", flush=True)
    print(f"big: {len(chosen)} families at {BIG_SIZE >> 20} MiB characters, "
          f"{time.monotonic() - began:.0f} s in all")
    for name, _ in methods:
        family, took = slowest[name]
        print(f"big: {name:22} {totals[name]:7.1f} s  (slowest: {family}, {took:.1f} s)")
    with open("/proc/self/status") as status:
        hwm = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
    print(f"big: peak RSS {hwm / 1024:.0f} MiB")
    return []


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--minutes", type=float, default=10.0)
    parser.add_argument("--threads", type=int, default=4)
    parser.add_argument("--fork-every", type=float, default=5.0, help="seconds between forks")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--big", action="store_true", help="also run the 16 MiB worst-case sweep")
    parser.add_argument("--family", action="append", choices=list(adversarial.FAMILIES), metavar="NAME",
                        help="with --big: only this worst-case family (may be repeated)")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as tmp:
        path = str(Path(tmp) / "soak.trvk")
        make_dictionary(path)
        normalizer = tarvek_core.Normalizer(dict_path=path)
        g2p = tarvek_core.G2P(path)
        ops = make_ops(normalizer, g2p)
        print(f"soak: module {tarvek_core.__file__}")

        failures = []
        if args.minutes > 0:
            texts = make_texts(random.Random(args.seed))
            texts["g2p"] += normalizer.normalize_batch(texts["vi"])
            t0 = time.monotonic()
            for op in ops:
                op.texts = texts[op.corpus]
                op.expected = [op.single(t) for t in op.texts]
            print(f"soak: {sum(len(op.texts) for op in ops)} expected results computed on one thread "
                  f"in {time.monotonic() - t0:.1f} s")
            failures += soak(ops, args.minutes, args.threads, args.fork_every, args.seed)
        if args.big and not failures:
            failures += big_sweep(ops, args.family or [])
    for failure in failures[:20]:
        print(f"FAIL: {failure}")
    print("soak: " + ("FAILED" if failures else "passed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
