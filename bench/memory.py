#!/usr/bin/env python3
"""Peak resident memory of one `Normalizer.normalize` call per input byte.

    python3 bench/memory.py [--sizes 1,4,16] [--family NAME]... [--method normalize]

For every worst-case family of tests/python/adversarial.py (or those named)
and every size in MiB, a fresh child process builds the text, makes one short
call first (so that the patterns and tables are built and do not count),
resets its peak resident set (/proc/self/clear_refs), makes the one call and
reports how far its peak (VmHWM) rose above its resident set before the call,
divided by the input's UTF-8 length. The input's own bytes are not counted;
the result string is. Prints one line per family with the figure per size,
and, as "floor", the bytes per input byte of the result alone at the
largest size: its UTF-8 form and the Python string made from it, which
stand side by side when the call returns, so no call can peak below it.
Then the worst family per size. Linux only.
"""

import argparse
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "tests" / "python"))

import adversarial  # noqa: E402


def measure(unit, size_mib, method):
    got = adversarial.peak_memory(unit, size_mib << 20, method)
    return got["rise"] / got["bytes"], got["floor"] / got["bytes"]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--sizes", default="1,4,16", help="sizes in MiB, comma-separated (default 1,4,16)")
    parser.add_argument("--family", action="append", choices=list(adversarial.FAMILIES), metavar="NAME",
                        help="only this family (may be repeated; default: all)")
    parser.add_argument("--method", default="normalize", choices=("normalize", "audit"))
    args = parser.parse_args()
    sizes = [int(s) for s in args.sizes.split(",")]
    families = args.family or list(adversarial.FAMILIES)
    worst = {size: (0.0, "") for size in sizes}
    print(f"peak resident memory of one {args.method} call, bytes per input byte")
    print(f"{'family':26}" + "".join(f"{str(s) + ' MiB':>10}" for s in sizes) + f"{'floor':>10}", flush=True)
    for family in families:
        figures = []
        floor = 0.0
        for size in sizes:
            per_byte, floor = measure(adversarial.FAMILIES[family], size, args.method)
            figures.append(per_byte)
            if per_byte > worst[size][0]:
                worst[size] = (per_byte, family)
        print(f"{family:26}" + "".join(f"{f:10.1f}" for f in figures) + f"{floor:10.1f}", flush=True)
    for size in sizes:
        print(f"worst at {size} MiB: {worst[size][0]:.1f} ({worst[size][1]})")


if __name__ == "__main__":
    main()
