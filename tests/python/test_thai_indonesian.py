import pytest

import tarvek_core
from conftest import corrupt_in_place, trvk

G2P = tarvek_core.G2P

DOCS = {
    "phonemize_id": (
        "($self, text)",
        "Phonemize Indonesian text: normalize, then read each token from the\n"
        "Indonesian dictionary, the English engine, or the rules.",
    ),
    "normalize_id": ("($self, text)", "Normalize Indonesian text without phonemizing."),
    "phonemize_id_batch": ("($self, texts)", "Phonemize a batch of Indonesian texts in parallel."),
    "normalize_id_batch": ("($self, texts)", "Normalize a batch of Indonesian texts in parallel."),
    "normalize_th": (
        "($self, text)",
        "Normalize Thai text without phonemizing: numbers, dates, abbreviations\n"
        "and symbols become Thai words. The `ๆ` repetition mark is intentionally\n"
        "left in place — it repeats the previous *word*, which only exists after\n"
        "segmentation, so `phonemize_th` applies it.",
    ),
    "normalize_th_batch": ("($self, texts)", "Normalize a batch of Thai texts in parallel."),
    "audit_th": (
        "($self, text)",
        "Report characters of `text` that Thai normalization would delete\n"
        "without speaking them.\n\nThe counterpart of the Vietnamese `Normalizer.audit`.",
    ),
    "audit_id": (
        "($self, text)",
        "Report characters of `text` that Indonesian normalization would delete\nwithout speaking them.",
    ),
    "phonemize_th_batch": ("($self, texts)", "Phonemize a batch of Thai texts in parallel."),
    "segment_th": (
        "($self, text)",
        "Segment Thai text into words. Returns `(text, known)` pairs, where\n"
        "`known` is `None` for non-Thai runs passed through verbatim.",
    ),
    "phonemize_th": (
        "($self, text)",
        "Phonemize Thai text: normalize, segment, then read each token — Thai\n"
        "words from the dictionary (or by rule), Latin runs through the same\n"
        "engine that serves English elsewhere, so code-switched text comes out\n"
        "as one phoneme string.",
    ),
}


def test_method_table_order_signatures_and_docs():
    names = [n for n in vars(G2P) if not n.startswith("__")]
    assert names == list(DOCS) + ["phonemize", "phonemize_batch"]
    for name, (signature, doc) in DOCS.items():
        method = getattr(G2P, name)
        assert method.__text_signature__ == signature, name
        assert method.__doc__.startswith(doc + "\n\n"), name


@pytest.fixture(scope="module")
def lang_dict(tmp_path_factory):
    path = tmp_path_factory.mktemp("lang") / "lang.trvk"
    trvk.write(
        path,
        merged={"hello": "<en>həˈloʊ", "world": "<en>wɜːld"},
        sections=[
            (3, [("สวัสดี", "sa˨˩ wat˨˩ diː˧"), ("ครับ", "kʰrap˦˥")]),
            (4, [("สวัสดี", "100"), ("ครับ", "50")]),
            (5, [("apa", "a p a"), ("kabar", "k a b a r")]),
        ],
    )
    return str(path)


@pytest.fixture()
def g(lang_dict):
    return G2P(lang_dict)


TEXT_METHODS = ["phonemize_id", "normalize_id", "normalize_th", "audit_th", "audit_id", "segment_th", "phonemize_th"]
BATCHES = {
    "phonemize_id_batch": "phonemize_id",
    "normalize_id_batch": "normalize_id",
    "normalize_th_batch": "normalize_th",
    "phonemize_th_batch": "phonemize_th",
}


@pytest.mark.parametrize("name", TEXT_METHODS)
def test_text_argument(g, name):
    method = getattr(g, name)
    assert method(text="สวัสดี apa") == method("สวัสดี apa")
    with pytest.raises(TypeError, match="text"):
        method(b"apa")
    with pytest.raises(TypeError):
        method()
    with pytest.raises(TypeError):
        method("a", "b")


@pytest.mark.parametrize("batch, single", BATCHES.items())
def test_batches_equal_their_single_forms(g, batch, single):
    texts = ["apa kabar, hello world.", "สวัสดีครับ hello", "Rp 5.000.", "", "ราคา 100 บาท", "สวัสดีๆ"] * 50
    assert getattr(g, batch)(texts) == [getattr(g, single)(t) for t in texts]
    assert getattr(g, batch)(texts=()) == []
    with pytest.raises(TypeError, match="texts"):
        getattr(g, batch)("apa")


def test_segment_th_pairs(g):
    assert g.segment_th("") == []
    assert g.segment_th("hello 12 world") == [("hello 12 world", None)]
    pairs = g.segment_th("สวัสดีครับ hello")
    assert pairs == [("สวัสดี", True), ("ครับ", True), (" hello", None)]
    assert all(type(p) is tuple and len(p) == 2 for p in pairs)
    assert ("ๆ", True) in g.segment_th("สวัสดีๆ")


def test_latin_runs_are_read_by_the_english_engine(g):
    assert g.phonemize_th("สวัสดี hello world") == "sa˨˩ wat˨˩ diː˧ " + g.phonemize("hello world")


def test_indonesian_reads_the_dictionary_section_and_english(g):
    assert g.phonemize_id("apa hello") == "a pa " + g.phonemize("hello")


def test_latin_words_in_thai_and_indonesian_text_are_english(tmp_path):
    # «day» is a Vietnamese syllable too, and «cpu» is in no table.
    path = tmp_path / "latin.trvk"
    trvk.write(
        path,
        merged={"day": "zaj", "check": "<en>tʃɛk", "c": "<en>siː", "p": "<en>piː", "u": "<en>juː"},
        common=[("day", "zaj", "<en>deɪ"), ("in", "ʔin", "<en>ɪn")],
        sections=[(3, [("กิน", "kin˧")]), (5, [("apa", "a p a")])],
    )
    g = G2P(str(path))
    assert g.phonemize_th("กิน Day CPU") == "kin˧ deɪ siː piː juː"
    assert g.phonemize_th_batch(["กิน Day CPU"]) == ["kin˧ deɪ siː piː juː"]
    assert g.phonemize_id("apa Day check-in") == "a pa deɪ tʃɛk ɪn"
    assert g.phonemize_id_batch(["apa Day check-in"]) == ["a pa deɪ tʃɛk ɪn"]
    # The Vietnamese road keeps its reading of the same words.
    assert g.phonemize("Day CPU") == "zaj siːpiːjuː"


@pytest.mark.parametrize("method", ["phonemize_th", "phonemize_id"])
@pytest.mark.parametrize(("written", "plain"), [
    ("café", "cafe"), ("Zürich", "Zurich"), ("Straße", "Strasse"), ("Đà Nẵng", "Da Nang"), ("Łódź", "Lodz"),
    ("Ørsted", "Orsted"), ("Þór", "Thor"), ("Eskişehir", "Eskisehir"), ("CRÈME BRÛLÉE", "CREME BRULEE"),
])
def test_accented_latin_letters_are_read_as_their_plain_letters(g, method, written, plain):
    read = getattr(g, method)
    assert read(written) == read(plain)
    assert getattr(g, method + "_batch")([written]) == [read(plain)]


def test_sentence_final_full_stop_after_an_amount_is_kept(g):
    assert g.normalize_id("Rp 5.000.") == "lima ribu rupiah."


@pytest.mark.parametrize("audit", ["audit_th", "audit_id"])
def test_audits_report_each_character_once(g, audit):
    assert getattr(g, audit)("") == []
    found = getattr(g, audit)("§§¤§¤" * 10)
    assert len(found) == len(set(found))
    assert all(type(c) is str and len(c) == 1 for c in found)


def test_a_dictionary_without_thai_sections_still_segments(tmp_path):
    path = tmp_path / "no_thai.trvk"
    trvk.write(path, merged={"hello": "<en>həˈloʊ"}, sections=[(5, [("apa", "a p a")])])
    g = G2P(str(path))
    assert g.segment_th("abc") == [("abc", None)]
    assert g.segment_th("สวัสดีครับ") == [("สวัสดีครับ", False)]
    assert isinstance(g.phonemize_th("สวัสดีครับ"), str)


def test_failed_thai_build_leaves_the_cell_empty_and_is_retried(tmp_path):
    path = tmp_path / "broken.trvk"
    trvk.write(path, sections=[(4, [("ครับ", "BROKEN-FREQ")])])
    g = G2P(str(path))
    corrupt_in_place(path, b"BROKEN-FREQ")
    for _ in range(2):  # the second call builds again and fails again
        with pytest.raises(BaseException) as info:
            g.segment_th("ครับ")
        assert not isinstance(info.value, Exception)
    with pytest.raises(BaseException):
        g.phonemize_th_batch(["ครับ"])
    # The methods that need no Thai pipeline are unaffected.
    assert isinstance(g.normalize_th("ครับ 1"), str)
    assert g.audit_th("") == []
