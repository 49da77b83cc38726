"""Memory, not time: one `normalize` call on a megabyte of a worst-case
family, in a fresh child, may hold at its peak the result (its UTF-8 form
and the Python string made from it, which stand side by side when the call
returns) and at most 16 bytes per input byte beside it, plus a constant.
bench/memory.py reports the same figures for every family and size."""

import os
from pathlib import Path

import pytest

from adversarial import FAMILIES, peak_memory

SIZE = 1 << 20
PER_BYTE = 16
CONSTANT = 8 << 20

# The families that peaked highest, and a few plain ones.
CHECKED = ["digits", "decimal commas", "dates", "bars", "percent", "dotted words", "slash paths", "identifier",
           "open bracket and spaces", "letters", "vietnamese"]


SANITIZED = "ASAN_OPTIONS" in os.environ or "libasan" in os.environ.get("LD_PRELOAD", "")


@pytest.mark.skipif(not Path("/proc/self/clear_refs").exists(), reason="needs Linux /proc")
@pytest.mark.skipif(SANITIZED, reason="a sanitizer's own shadow memory and quarantine would be counted")
@pytest.mark.parametrize("family", CHECKED)
def test_peak_memory_beside_the_result(family):
    got = peak_memory(FAMILIES[family], SIZE)
    bound = got["floor"] + PER_BYTE * got["bytes"] + CONSTANT
    assert got["rise"] <= bound, (f"{family}: peak {got['rise'] / got['bytes']:.1f} bytes per input byte, "
                                  f"result {got['floor'] / got['bytes']:.1f}")
