"""Letters of a script a phonemizer does not read pass through its result as
written, in every phonemizer, and the words around them read as they read
alone; Indonesian marks follow the word before them."""

import pytest

import tarvek_core

CHINESE, ARABIC, CYRILLIC, THAI = "你好", "مَرْحَبًا", "Привет", "สวัสดี"


@pytest.fixture(scope="module")
def g2p(small_dict):
    return tarvek_core.G2P(small_dict)


def letters(text):
    """The letters of `text` without its blanks, in small letters (the
    Vietnamese reader writes words in small letters)."""
    return "".join(text.split()).lower()


@pytest.mark.parametrize("foreign", [CHINESE, ARABIC, CYRILLIC])
@pytest.mark.parametrize("method", ["phonemize", "phonemize_th", "phonemize_id"])
def test_letters_of_another_script_come_through(g2p, method, foreign):
    run = getattr(g2p, method)
    # Alone, and between two words, the letters stand in the result as
    # written (the Vietnamese reader may cut them into pieces).
    assert letters(run(foreign)) == letters(foreign)
    between = run(f"apa {foreign} apa")
    assert letters(foreign) in letters(between)
    assert between.replace(foreign, "").split() == (run("apa") + " " + run("apa")).split() or method == "phonemize"


@pytest.mark.parametrize("method", ["phonemize", "phonemize_id"])
def test_thai_passes_through_the_phonemizers_that_do_not_read_it(g2p, method):
    assert letters(getattr(g2p, method)(THAI)) == letters(THAI)


def test_the_thai_phonemizer_still_reads_thai_and_passes_the_rest(g2p):
    out = g2p.phonemize_th(f"{THAI} {CHINESE}")
    assert out.split() == g2p.phonemize_th(THAI).split() + [CHINESE]
    assert THAI not in out


@pytest.mark.parametrize(
    "text",
    [f"Harga 5 {CHINESE} rupiah.", f"{ARABIC}, apa?", f"apa{CHINESE}apa", "Ada 5 µg dan 3 Ω."],
)
def test_the_batches_give_what_the_single_calls_give(g2p, text):
    for method in ("phonemize_th", "phonemize_id"):
        assert getattr(g2p, f"{method}_batch")([text, text]) == [getattr(g2p, method)(text)] * 2


def test_greek_letters_of_units_are_still_read(g2p):
    # "µ" and "Ω" are units the normalizers read, not letters to pass through.
    for method in ("phonemize_th", "phonemize_id"):
        out = getattr(g2p, method)("5 µg 3 Ω")
        assert "µ" not in out and "Ω" not in out


@pytest.mark.parametrize(
    "text, expected",
    [
        ("Ada 5.", "Ada lima."),
        ("Harga Rp5.000, murah!", "Harga lima ribu rupiah, murah!"),
        ("Suhu 30°C, panas!", "Suhu tiga puluh derajat Celsius, panas!"),
        # A mark that starts a word keeps its blank.
        ("pakai .NET 8", "pakai .NET delapan"),
    ],
)
def test_an_indonesian_mark_follows_the_word_before_it(g2p, text, expected):
    assert g2p.normalize_id(text) == expected
