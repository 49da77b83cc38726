import pytest

from tarvek_core import punc_norm


@pytest.mark.parametrize(
    "text, expected",
    [
        ("", ""),
        ("   ", ""),
        (" \n\t \r\n", ""),
        ("xin chào", "xin chào."),
        ("xin chào!!", "xin chào."),
        ("một hai ba bốn năm!", "một hai ba bốn năm!"),
        ("một hai ba bốn năm", "một hai ba bốn năm."),
        ("Chào bạn. Hôm nay trời đẹp quá", "Chào bạn, Hôm nay trời đẹp quá."),
        ("Hi! Yes. Go on now.", "Hi! Yes, Go on now."),
        ("  hello  ", "  hello."),
    ],
)
def test_punc_norm(text, expected):
    assert punc_norm(text) == expected


def test_keyword_argument_and_doc():
    assert punc_norm(text="xin chào") == "xin chào."
    assert punc_norm.__module__ == "tarvek_core"
    assert punc_norm.__text_signature__ == "(text)"
    assert punc_norm.__doc__.startswith("Normalize trailing punctuation as a **pure string operation**, without\n")
    assert "boundary — text or phonemes — can call this instead of normalizing again.\n\n" in punc_norm.__doc__


@pytest.mark.parametrize("call", [lambda: punc_norm(None), lambda: punc_norm(b"x"), lambda: punc_norm()])
def test_argument_errors(call):
    with pytest.raises(TypeError):
        call()


def test_none_names_text():
    with pytest.raises(TypeError, match="text"):
        punc_norm(None)
