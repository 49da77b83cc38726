"""Memory, not time: one `normalize` call on a megabyte of a worst-case
family, in a fresh child, may hold at its peak the result (its UTF-8 form
and the Python string made from it, which stand side by side when the call
returns) and at most 16 bytes per input byte beside it, plus a constant.
bench/memory.py reports the same figures for every family and size."""

import json
import os
import subprocess
import sys
from pathlib import Path

import pytest

from adversarial import FAMILIES

HERE = Path(__file__).resolve().parent
SIZE = 1 << 20
PER_BYTE = 16
CONSTANT = 8 << 20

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

unit, size = json.loads(sys.argv[2])
text = adversarial.text(unit, size)
normalizer = tarvek_core.Normalizer()
normalizer.normalize(adversarial.text(unit, 4096))
with open("/proc/self/clear_refs", "w") as f:
    f.write("5")
before = status("VmRSS")
result = normalizer.normalize(text)
peak = status("VmHWM")
print(json.dumps({"bytes": len(text.encode()), "rise": peak - before,
                  "result": len(result.encode()) + sys.getsizeof(result)}))
"""

# The families that peaked highest, and a few plain ones.
CHECKED = ["digits", "decimal commas", "dates", "bars", "percent", "dotted words", "slash paths", "identifier",
           "open bracket and spaces", "letters", "vietnamese"]


SANITIZED = "ASAN_OPTIONS" in os.environ or "libasan" in os.environ.get("LD_PRELOAD", "")


@pytest.mark.skipif(not Path("/proc/self/clear_refs").exists(), reason="needs Linux /proc")
@pytest.mark.skipif(SANITIZED, reason="a sanitizer's own shadow memory and quarantine would be counted")
@pytest.mark.parametrize("family", CHECKED)
def test_peak_memory_beside_the_result(family):
    out = subprocess.run([sys.executable, "-c", CHILD, str(HERE), json.dumps([FAMILIES[family], SIZE])],
                         check=True, capture_output=True, text=True).stdout
    got = json.loads(out)
    bound = got["result"] + PER_BYTE * got["bytes"] + CONSTANT
    assert got["rise"] <= bound, (f"{family}: peak {got['rise'] / got['bytes']:.1f} bytes per input byte, "
                                  f"result {got['result'] / got['bytes']:.1f}")
