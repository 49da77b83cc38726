"""Text written in other forms of the same characters: compatibility forms,
numbers inside a caller's English span, and the two tone-mark placements."""

import re
import sys
from pathlib import Path

import pytest

import tarvek_core

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import trvk  # noqa: E402


@pytest.fixture(scope="module")
def norm():
    return tarvek_core.Normalizer()


@pytest.fixture(scope="module")
def tones(tmp_path_factory):
    """A dictionary holding each syllable in one tone-mark placement only."""
    path = tmp_path_factory.mktemp("tones") / "tones.trvk"
    path.write_bytes(
        trvk.build(
            merged={
                "hoà": "hwa2",
                "khỏe": "xwɛ3",
                "tuỳ": "twi2",
                "two": "<en>tuː",
                "cats": "<en>kæts",
                "and": "<en>ænd",
                "three": "<en>θɹiː",
                "dogs": "<en>dɒɡz",
                "i": "<en>aɪ",
                "have": "<en>hæv",
            },
            common=[],
            sections=[],
        )
    )
    return tarvek_core.G2P(str(path))


# Each row: a text in compatibility forms and the same text in plain characters.
SAME = [
    ("giá １２３ đồng", "giá 123 đồng"),
    ("Ｈｅｌｌｏ ｗｏｒｌｄ", "Hello world"),
    ("\ufb01le", "file"),
    ("harga １２３ rupiah", "harga 123 rupiah"),
]


@pytest.mark.parametrize("compat, plain", SAME)
def test_compatibility_forms_read_as_plain_text(norm, tones, compat, plain):
    assert norm.normalize(compat) == norm.normalize(plain)
    assert tones.normalize_th(compat) == tones.normalize_th(plain)
    assert tones.normalize_id(compat) == tones.normalize_id(plain)
    assert norm.audit(compat) == norm.audit(plain)
    assert tones.audit_th(compat) == tones.audit_th(plain)
    assert tones.audit_id(compat) == tones.audit_id(plain)


def test_no_digit_or_letter_is_dropped(norm):
    assert norm.normalize("giá １２３ đồng") == "giá một trăm hai mươi ba đồng"
    assert norm.normalize("Ｈｅｌｌｏ ｗｏｒｌｄ") != ""
    assert norm.normalize("\ufb01le") == "file"


def test_kra_reads_as_k_before_a_mark(norm):
    assert norm.normalize("\u0138\u0301a") == norm.normalize("k\u0301a")


@pytest.mark.parametrize(
    "text",
    ["<en>I have 2 cats & 3 dogs</en>", "<en><math>1+1</math></en>", "<en>Route 66, 10:30, 5%</en>"],
)
def test_no_digit_leaves_a_caller_span(norm, tones, text):
    normalized = norm.normalize(text)
    assert not re.search(r"\d", normalized)
    assert not re.search(r"\d", tones.phonemize(normalized))


def test_caller_span_reads_numbers_and_signs_in_english(norm, tones):
    normalized = norm.normalize("<en>I have 2 cats & 3 dogs</en>")
    assert normalized == "<en>I have two cats and three dogs</en>"
    assert tones.phonemize(normalized) == "aɪ hæv tuː kæts ænd θɹiː dɒɡz"


@pytest.mark.parametrize(
    "text, expected",
    [("hòa", "hwa2"), ("hoà", "hwa2"), ("Hòa", "hwa2"), ("khoẻ", "xwɛ3"), ("tùy", "twi2")],
)
def test_phonemizer_finds_either_tone_placement(tones, text, expected):
    assert tones.phonemize(text) == expected
