"""Realistic Indonesian text, end to end through G2P.normalize_id.

The tables live in tests/data: id_acceptance.tsv, and id_abbrev_acceptance.tsv
with a sentence for each everyday abbreviation; their headers say how a line is
written and which conventions the expected texts follow. The batch forms must
give what the single calls give, and the phonemizer must leave no word of a
normalized line without a reading.
"""

from pathlib import Path

import pytest

import tarvek_core
from acceptance_dicts import write_indonesian
from acceptance_tables import data_lines

DATA = Path(__file__).resolve().parents[1] / "data"
TABLE = DATA / "id_acceptance.tsv"
ABBREV_TABLE = DATA / "id_abbrev_acceptance.tsv"


def _load(table, prefix):
    cases = []
    for number, fields in data_lines(table):
        assert len(fields) == 2, f"{table.name} line {number}: expected 2 tab-separated fields, got {len(fields)}"
        cases.append(pytest.param(*fields, id=f"{prefix}{number}"))
    return cases


MAIN_CASES = _load(TABLE, "line")
CASES = MAIN_CASES + _load(ABBREV_TABLE, "abbrev_line")
TEXTS = [case.values[0] for case in CASES]


@pytest.fixture(scope="module")
def g2p(tmp_path_factory):
    """A dictionary with a few Indonesian words and English marks, so that all
    three ways of reading a word take part."""
    path = tmp_path_factory.mktemp("id_acceptance") / "id.trvk"
    write_indonesian(path)
    return tarvek_core.G2P(str(path))


def test_the_table_is_read():
    # A table that is not found or not read would leave its cases silently out.
    assert MAIN_CASES


@pytest.mark.parametrize("text, expected", CASES)
def test_id_acceptance(g2p, text, expected):
    assert g2p.normalize_id(text) == expected


def test_batches_equal_single_calls(g2p):
    assert g2p.normalize_id_batch(TEXTS) == [g2p.normalize_id(t) for t in TEXTS]
    assert g2p.phonemize_id_batch(TEXTS) == [g2p.phonemize_id(t) for t in TEXTS]


def test_every_word_has_a_reading(g2p):
    for text in TEXTS:
        reading = g2p.phonemize_id(text)
        assert reading == reading.strip() and "  " not in reading, text
