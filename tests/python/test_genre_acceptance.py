"""Real text of many genres, end to end through each language's normalizer.

The tables live in tests/data/genres (genre_tables.py says how a line is
written, annotated and compared). A line passes when its output is heard as
the writer's reading or as a "# heard right too:" reading; a line with an
"# open:" note is a known miss and must fail, so that the note goes once
it reads right. Every line also goes through the batch forms, which must
give what the single calls give.
"""

import pytest

from genre_tables import LANGUAGES, TABLES, Readers, language_of, read_table, stray_notes, table_name

LINES = {table: read_table(table) for table in TABLES}
CASES = [pytest.param(line, id=line.id) for lines in LINES.values() for line in lines]


def texts_of(language):
    return [line.text for table, lines in LINES.items() if language_of(table) == language for line in lines]


@pytest.fixture(scope="module")
def readers(tmp_path_factory):
    return Readers(tmp_path_factory.mktemp("genres"))


@pytest.mark.parametrize("line", CASES)
def test_genre_line(readers, line):
    assert not line.problems, f"{line.id}: malformed line: {'; '.join(line.problems)}"
    output = readers.read(line.language, line.text)
    if line.open_note is not None:
        if line.passes(output):
            pytest.fail(f"{line.id} reads right now: remove its '# open:' note (tools/mark_open.py does)")
        pytest.xfail(line.open_note)
    if not line.passes(output):
        heard = "".join(f"\n  heard right too: {reading}" for reading in line.heard_too)
        pytest.fail(f"{line.id}\n  text:     {line.text}\n  output:   {output}\n  expected: {line.expected}{heard}")


@pytest.mark.parametrize("table", TABLES, ids=table_name)
def test_every_note_stands_above_a_data_line(table):
    assert stray_notes(table) == [], f"{table.name}: notes above no data line"


def test_the_tables_hold_every_language():
    assert {language_of(table) for table, lines in LINES.items() if lines} == set(LANGUAGES)


def test_vietnamese_batch_equals_the_single_calls(readers):
    texts = texts_of("vi")
    normalizer = readers.normalizer
    assert normalizer.normalize_batch(texts, punc_norm=False) == [normalizer.normalize(t, punc_norm=False) for t in texts]


def test_thai_batches_equal_the_single_calls(readers):
    texts = texts_of("th")
    g2p = readers.thai
    assert g2p.normalize_th_batch(texts) == [g2p.normalize_th(t) for t in texts]
    assert g2p.phonemize_th_batch(texts) == [g2p.phonemize_th(t) for t in texts]


def test_indonesian_batches_equal_the_single_calls(readers):
    texts = texts_of("id")
    g2p = readers.indonesian
    assert g2p.normalize_id_batch(texts) == [g2p.normalize_id(t) for t in texts]
    assert g2p.phonemize_id_batch(texts) == [g2p.phonemize_id(t) for t in texts]
