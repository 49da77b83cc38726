"""No valid text reaches an engine limit: every method takes every worst-case
family at doubling sizes and returns its result. CI doubles up to 1 MiB;
TARVEK_LONG_INPUT_BYTES raises the top size (the soak runs 16 MiB)."""

import os

import pytest

import tarvek_core
from adversarial import FAMILIES, text

TOP = int(os.environ.get("TARVEK_LONG_INPUT_BYTES", 1 << 20))
SIZES = (TOP // 2, TOP)

G2P_METHODS = ("phonemize", "normalize_th", "segment_th", "phonemize_th", "audit_th", "normalize_id",
               "phonemize_id", "audit_id")
NORMALIZER_METHODS = ("normalize", "audit")


@pytest.fixture(scope="module")
def normalizer():
    return tarvek_core.Normalizer()


def method_of(name, g2p, normalizer):
    if name == "punc_norm":
        return tarvek_core.punc_norm
    if name in NORMALIZER_METHODS:
        return getattr(normalizer, name)
    return getattr(g2p, name)


@pytest.mark.parametrize("family", FAMILIES)
@pytest.mark.parametrize("name", G2P_METHODS + NORMALIZER_METHODS + ("punc_norm",))
def test_every_family_at_doubling_sizes(g2p, normalizer, name, family):
    run = method_of(name, g2p, normalizer)
    for size in SIZES:
        result = run(text(FAMILIES[family], size))
        assert isinstance(result, (str, list))


# Long runs of one class of characters that a rule repeats as a group, each
# after the words that give it its context: no method runs out of engine
# stack on them, at 1 MiB and at 4 MiB.
RUNS = {
    "capitals": ("x ", "M"),
    "a sequence of bases": ("Trình tự: ", "ACGTTGCA"),
    "letter-digit pairs": "A1",
    "capitals with a lower-case letter": "Ab",
    "commas": ("a", ","),
    "question and exclamation marks": ("a", "!?"),
    "marks with blanks": ("a", "; "),
    "full stops and colons": ("a", ".:"),
    "thai letters with dots": "ก.",
    "thousands commas": ("1", ",000"),
    "thousands dots": ("1", ".000"),
    "thousands blanks": ("1", " 000"),
    "path components": ("\\a", "\\a"),
    "identifier parts": ("a", ".b"),
    "underscored parts": ("a", "_b"),
}
# The sanitized run lowers TOP: the runs then shrink with it, four times
# over, as an instrumented build reads some twenty times slower.
_RUN_BASE = min(TOP, 1 << 20)
RUN_SIZES = (_RUN_BASE, 4 * _RUN_BASE)


@pytest.mark.parametrize("run", RUNS)
@pytest.mark.parametrize("name", G2P_METHODS + NORMALIZER_METHODS + ("punc_norm",))
def test_long_runs_of_one_class_end_without_internal_error(g2p, normalizer, name, run):
    method = method_of(name, g2p, normalizer)
    for size in RUN_SIZES:
        result = method(text(RUNS[run], size))
        assert isinstance(result, (str, list))
