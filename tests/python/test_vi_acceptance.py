"""Realistic mixed Vietnamese text, end to end through Normalizer.normalize.

Three tables live in tests/data, each with a header that says how a line is
written: vi_acceptance.tsv, whose expected outputs were worked out by hand,
step by step, from the rules the normalizer follows (notes in
tests/data/vi_acceptance_notes.md), vi_acceptance_real.tsv, lines of real
text with the readings a listener expects, and vi_abbrev_acceptance.tsv, a
sentence for every everyday abbreviation the normalizer reads as its words.
Every line of them also goes through normalize_batch, which must give what
the single calls give.
"""

from pathlib import Path

import pytest

import tarvek_core
from acceptance_tables import data_lines

DATA = Path(__file__).resolve().parents[1] / "data"
TABLES = ("vi_acceptance.tsv", "vi_acceptance_real.tsv", "vi_abbrev_acceptance.tsv")


def _load(name):
    cases = []
    for number, fields in data_lines(DATA / name):
        assert len(fields) in (2, 3), f"{name} line {number}: expected 2 or 3 tab-separated fields, got {len(fields)}"
        if len(fields) == 3:
            assert fields[2] == "punc_norm", f"{name} line {number}: unknown third field {fields[2]!r}"
        cases.append(pytest.param(fields[0], fields[1], len(fields) == 3, id=f"{name.removesuffix('.tsv')}:{number}"))
    return cases


CASES = [case for name in TABLES for case in _load(name)]


@pytest.fixture(scope="module")
def normalizer():
    return tarvek_core.Normalizer()


@pytest.mark.parametrize("text, expected, punc", CASES)
def test_vi_acceptance(normalizer, text, expected, punc):
    assert normalizer.normalize(text, punc_norm=punc) == expected


@pytest.mark.parametrize("punc", [False, True])
def test_batch_equals_the_single_calls(normalizer, punc):
    texts = [case.values[0] for case in CASES]
    assert normalizer.normalize_batch(texts, punc_norm=punc) == [normalizer.normalize(t, punc_norm=punc) for t in texts]
