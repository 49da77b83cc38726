#!/usr/bin/env python3
"""Peak resident memory of one call per input byte, for every method.

    python3 bench/memory.py [--sizes 1,4,16] [--method NAME]... [--family NAME]...

For every method (or those named) and every worst-case family of its
language in tests/python/adversarial.py (or those named), and every size in
Mi characters, a fresh child process builds the text, makes one short call
first (so that the patterns and tables are built and do not count), resets
its peak resident set (/proc/self/clear_refs), makes the one call and
reports how far its peak (VmHWM) rose above its resident set before the
call, divided by the input's UTF-8 length. The input's own bytes are not
counted; the result is. Prints one table per method, a line per family with
the figure per size, and, as "floor", the bytes per input byte of the
result alone at the largest size: for a string its UTF-8 form and the
Python string made from it, which stand side by side when the call returns,
so no call can peak below it. Then the worst family per size. The methods
of `G2P` run on a small dictionary written for the purpose. Linux only.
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


def report(method, families, sizes):
    worst = {size: (0.0, "") for size in sizes}
    print(f"peak resident memory of one {method} call, bytes per input byte")
    print(f"{'family':26}" + "".join(f"{str(s) + ' Mi':>10}" for s in sizes) + f"{'floor':>10}", flush=True)
    for family, unit in families.items():
        figures = []
        floor = 0.0
        for size in sizes:
            per_byte, floor = measure(unit, size, method)
            figures.append(per_byte)
            if per_byte - floor > worst[size][0]:
                worst[size] = (per_byte - floor, family)
        print(f"{family:26}" + "".join(f"{f:10.1f}" for f in figures) + f"{floor:10.1f}", flush=True)
    for size in sizes:
        print(f"worst beyond the result at {size} Mi: {worst[size][0]:.1f} ({worst[size][1]})")
    print(flush=True)


def main():
    every_family = {}
    for _, families in adversarial.METHODS.values():
        every_family.update(families)
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--sizes", default="1,4,16", help="sizes in Mi characters, comma-separated (default 1,4,16)")
    parser.add_argument("--method", action="append", choices=list(adversarial.METHODS), metavar="NAME",
                        help="only this method (may be repeated; default: all)")
    parser.add_argument("--family", action="append", choices=list(every_family), metavar="NAME",
                        help="only this family, for the methods of its language (may be repeated; default: all)")
    args = parser.parse_args()
    sizes = [int(s) for s in args.sizes.split(",")]
    for method in args.method or list(adversarial.METHODS):
        families = adversarial.METHODS[method][1]
        if args.family:
            families = {name: unit for name, unit in families.items() if name in args.family}
        if families:
            report(method, families, sizes)


if __name__ == "__main__":
    main()
