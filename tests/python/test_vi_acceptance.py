"""Realistic mixed Vietnamese text, end to end through Normalizer.normalize.

The table lives in tests/data/vi_acceptance.tsv; its header says how a line is
written. Each expected output was worked out by hand, step by step, from the
rules the normalizer follows (notes in tests/data/vi_acceptance_notes.md).
"""

from pathlib import Path

import pytest

import tarvek_core
from acceptance_tables import data_lines

TABLE = Path(__file__).resolve().parents[1] / "data" / "vi_acceptance.tsv"


def _load():
    cases = []
    for number, fields in data_lines(TABLE):
        assert len(fields) in (2, 3), f"line {number}: expected 2 or 3 tab-separated fields, got {len(fields)}"
        if len(fields) == 3:
            assert fields[2] == "punc_norm", f"line {number}: unknown third field {fields[2]!r}"
        cases.append(pytest.param(fields[0], fields[1], len(fields) == 3, id=f"line{number}"))
    return cases


CASES = _load()


@pytest.fixture(scope="module")
def normalizer():
    return tarvek_core.Normalizer()


@pytest.mark.parametrize("text, expected, punc", CASES)
def test_vi_acceptance(normalizer, text, expected, punc):
    assert normalizer.normalize(text, punc_norm=punc) == expected
