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
import json
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "tests" / "python"))

import adversarial  # noqa: E402

CHILD = r"""
import json, sys
sys.path.insert(0, sys.argv[1])
import adversarial, tarvek_core

def status(field):
    with open("/proc/self/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1]) * 1024
    raise RuntimeError(field)

unit, size, method = json.loads(sys.argv[2])
text = adversarial.text(unit, size)
encoded = len(text.encode("utf-8"))
normalizer = tarvek_core.Normalizer()
run = getattr(normalizer, method)
run(adversarial.text(unit, 4096))
text.encode("utf-8")  # CPython keeps no UTF-8 copy of a str: the call makes its own
with open("/proc/self/clear_refs", "w") as f:
    f.write("5")
before = status("VmRSS")
result = run(text)
peak = status("VmHWM")
floor = len(result.encode("utf-8")) + sys.getsizeof(result) if isinstance(result, str) else 0
print(json.dumps({"bytes": encoded, "rise": peak - before, "floor": floor}))
"""


def measure(unit, size_mib, method):
    args = json.dumps([unit, size_mib << 20, method])
    out = subprocess.run([sys.executable, "-c", CHILD, str(HERE.parent / "tests" / "python"), args],
                         check=True, capture_output=True, text=True).stdout
    got = json.loads(out)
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
