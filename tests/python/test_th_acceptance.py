"""Realistic Thai text, end to end through G2P.normalize_th.

The tables live in tests/data: th_acceptance.tsv, and th_abbrev_acceptance.tsv
with a sentence for each everyday abbreviation; their headers say how a line is
written. Every line also goes through the batch forms, which must give what
the single calls give, and through phonemize_th, which must read every line.
"""

from pathlib import Path

import pytest

import tarvek_core
from acceptance_dicts import write_thai
from acceptance_tables import data_lines

DATA = Path(__file__).resolve().parents[1] / "data"
# Each table with the prefix of its case ids.
TABLES = [(DATA / "th_acceptance.tsv", "line"), (DATA / "th_abbrev_acceptance.tsv", "abbrev_line")]


def _load():
    cases = []
    for table, prefix in TABLES:
        for number, fields in data_lines(table):
            assert len(fields) == 2, f"{table.name} line {number}: expected 2 tab-separated fields, got {len(fields)}"
            cases.append(pytest.param(fields[0], fields[1], id=f"{prefix}{number}"))
    return cases


CASES = _load()
TEXTS = [case.values[0] for case in CASES]


@pytest.fixture(scope="module")
def g2p(tmp_path_factory):
    path = tmp_path_factory.mktemp("th") / "th.trvk"
    write_thai(path)
    return tarvek_core.G2P(str(path))


@pytest.mark.parametrize("text, expected", CASES)
def test_th_acceptance(g2p, text, expected):
    assert g2p.normalize_th(text) == expected


def test_batches_equal_the_single_calls(g2p):
    assert g2p.normalize_th_batch(TEXTS) == [g2p.normalize_th(t) for t in TEXTS]
    phonemes = [g2p.phonemize_th(t) for t in TEXTS]
    assert g2p.phonemize_th_batch(TEXTS) == phonemes
    assert all(p.strip() for p in phonemes)
