import pytest

import tarvek_core
from tarvek_core import punc_norm


@pytest.mark.parametrize(
    "text, expected",
    [
        ("", ""),
        ("xin chào.", "sin caw."),
        ("<en>hello world</en>", "həˈloʊ wɜːld"),
        ("xin<en>hello</en>chào", "sin həˈloʊ caw"),
        ("hello a world", "həˈloʊ ɐ wɜːld"),  # the English article outside a span
        ("<en>a</en>", "ə"),  # inside a span it keeps its dictionary reading
        ("xin - chào", "sin caw"),
        ("xin : chào", "sin, caw"),
    ],
)
def test_phonemize(g2p, text, expected):
    assert g2p.phonemize(text) == expected


def test_phonemize_signature_and_doc():
    assert tarvek_core.G2P.phonemize.__text_signature__ == "($self, text, punc_norm=False)"
    assert tarvek_core.G2P.phonemize_batch.__text_signature__ == "($self, texts, punc_norm=False)"
    assert tarvek_core.G2P.phonemize.__doc__.startswith("Phonemize normalized Vietnamese and English text.")
    assert tarvek_core.G2P.phonemize_batch.__doc__.startswith("Phonemize a batch of normalized Vietnamese")


@pytest.mark.parametrize("text", ["xin chào", "xin chào. hello world", "", "  \n "])
def test_punc_norm_flag_applies_punctuation_first(g2p, text):
    expected = g2p.phonemize(punc_norm(text))
    assert g2p.phonemize(text, True) == expected
    assert g2p.phonemize(text, punc_norm=True) == expected
    assert g2p.phonemize(text=text, punc_norm=False) == g2p.phonemize(text)


@pytest.mark.parametrize(
    "call",
    [
        lambda g: g.phonemize("xin", None),
        lambda g: g.phonemize("xin", punc_norm=1),
        lambda g: g.phonemize(b"xin"),
        lambda g: g.phonemize(None),
        lambda g: g.phonemize(),
        lambda g: g.phonemize("xin", True, True),
        lambda g: g.phonemize("xin", flag=True),
    ],
    ids=["flag-none", "flag-int", "bytes", "none", "missing", "too-many", "unknown-keyword"],
)
def test_phonemize_argument_errors(g2p, call):
    with pytest.raises(TypeError):
        call(g2p)


def test_argument_errors_name_the_parameter(g2p):
    with pytest.raises(TypeError, match="punc_norm"):
        g2p.phonemize("xin", punc_norm=None)
    with pytest.raises(TypeError, match="text"):
        g2p.phonemize(3)


def test_lone_surrogate_raises_the_encoding_error(g2p):
    with pytest.raises(UnicodeEncodeError):
        g2p.phonemize("xin\ud800")


def test_unbound_call_needs_a_g2p_instance():
    with pytest.raises(TypeError):
        tarvek_core.G2P.phonemize("not a G2P", "xin")


def test_internal_error_is_a_base_exception_and_the_object_goes_on(g2p, capfd):
    with pytest.raises(BaseException) as info:
        try:
            g2p.phonemize("xin boom")
        except Exception:  # must not catch it
            pytest.fail("the internal error was caught by `except Exception`")
    error = type(info.value)
    assert error.__bases__ == (BaseException,)
    assert error is tarvek_core.InternalError
    assert "internal error" in capfd.readouterr().err
    assert g2p.phonemize("xin chào.") == "sin caw."
    with pytest.raises(error):
        g2p.phonemize("boom")
