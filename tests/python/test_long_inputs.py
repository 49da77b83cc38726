"""No valid text reaches an engine limit: every method takes every worst-case
family, doubled up to a few megabytes, and returns a string (or, for the
audits, a list). The soak runs the same families at 16 MB."""

import pytest

import tarvek_core
from adversarial import FAMILIES, text

SIZES = (1 << 18, 1 << 19, 1 << 20, 1 << 21)


def methods(g2p):
    return {
        "phonemize": g2p.phonemize,
        "normalize_th": g2p.normalize_th,
        "segment_th": g2p.segment_th,
        "phonemize_th": g2p.phonemize_th,
        "audit_th": g2p.audit_th,
        "normalize_id": g2p.normalize_id,
        "phonemize_id": g2p.phonemize_id,
        "audit_id": g2p.audit_id,
        "punc_norm": tarvek_core.punc_norm,
    }


METHOD_NAMES = ("phonemize", "normalize_th", "segment_th", "phonemize_th", "audit_th", "normalize_id",
                "phonemize_id", "audit_id", "punc_norm")


@pytest.mark.parametrize("method", METHOD_NAMES)
def test_every_family_up_to_two_megabytes(g2p, method):
    run = methods(g2p)[method]
    for family, unit in FAMILIES.items():
        for size in SIZES:
            result = run(text(unit, size))
            assert isinstance(result, (str, list)), (family, size)
