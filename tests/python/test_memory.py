"""Memory, not time: one call on a megabyte of a worst-case family, in a
fresh child, may hold at its peak the result (its UTF-8 form and the Python
string made from it, which stand side by side when the call returns) and
beside it at most 16 bytes per input byte for the Vietnamese normalizer, 32
for the other methods, plus a constant. bench/memory.py reports the same
figures for every method, family and size."""

import os
from pathlib import Path

import pytest

from adversarial import FAMILIES, ID_FAMILIES, TH_FAMILIES, peak_memory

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


# (method, family): texts whose readings are many times longer than they
# are, and single words of a megabyte that the rules or the split of unknown
# words read.
OTHER_METHODS = [
    ("phonemize", "digits"),
    ("phonemize", "letters"),
    ("phonemize", "slashes"),
    ("phonemize", "dotted words"),
    ("phonemize", "at signs"),
    ("phonemize_th", "thai scores"),
    ("phonemize_th", "thai unspaced"),
    ("phonemize_th", "thai letters"),
    ("phonemize_th", "thai phone"),
    ("phonemize_th", "thai prose with numbers"),
    ("phonemize_th", "thai latin runs"),
    ("normalize_th", "thai scores"),
    ("segment_th", "thai unspaced"),
    ("audit_th", "thai prose with numbers"),
    ("audit_th", "thai percent ranges"),
    ("phonemize_id", "indonesian numbers"),
    ("phonemize_id", "indonesian phone"),
    ("phonemize_id", "indonesian letters"),
    ("phonemize_id", "indonesian slashes"),
    ("normalize_id", "indonesian money"),
    ("normalize_id", "indonesian dates"),
    ("audit_id", "indonesian units"),
    ("audit_id", "indonesian dates"),
    # A path's reading is many times the path's length, and the audit has
    # no result to set beside the working text.
    ("audit", "backslash paths"),
]
OTHER_PER_BYTE = 32


@pytest.mark.skipif(not Path("/proc/self/clear_refs").exists(), reason="needs Linux /proc")
@pytest.mark.skipif(SANITIZED, reason="a sanitizer's own shadow memory and quarantine would be counted")
@pytest.mark.parametrize(("method", "family"), OTHER_METHODS)
def test_peak_memory_of_the_other_methods(method, family):
    unit = {**FAMILIES, **TH_FAMILIES, **ID_FAMILIES}[family]
    got = peak_memory(unit, SIZE, method)
    bound = got["floor"] + OTHER_PER_BYTE * got["bytes"] + CONSTANT
    assert got["rise"] <= bound, (f"{method} on {family}: peak {got['rise'] / got['bytes']:.1f} bytes per input "
                                  f"byte, result {got['floor'] / got['bytes']:.1f}")


# One word of letters that the letter rules read, at 4 Mi, where the
# constant no longer hides a few bytes per input byte: its phones are held
# once for the syllables, and must cost no more than the letters.
@pytest.mark.skipif(not Path("/proc/self/clear_refs").exists(), reason="needs Linux /proc")
@pytest.mark.skipif(SANITIZED, reason="a sanitizer's own shadow memory and quarantine would be counted")
@pytest.mark.parametrize("family", ["indonesian consonant run", "indonesian random letters"])
def test_peak_memory_of_one_long_word_of_letters(family):
    got = peak_memory(ID_FAMILIES[family], 4 * SIZE, "phonemize_id")
    bound = got["floor"] + OTHER_PER_BYTE * got["bytes"] + CONSTANT
    assert got["rise"] <= bound, (f"phonemize_id on {family}: peak {got['rise'] / got['bytes']:.1f} bytes per "
                                  f"input byte, result {got['floor'] / got['bytes']:.1f}")
