import os
import signal
import threading
import time

import pytest

TEXTS = ["xin chào.", "<en>hello world</en>", "", "hello a world", "xin - chào", "xin chào"]


def test_batch_equals_single_in_input_order(g2p):
    texts = [TEXTS[i % len(TEXTS)] + " xin" * (i % 7) for i in range(2000)]
    assert g2p.phonemize_batch(texts) == [g2p.phonemize(t) for t in texts]


def test_results_of_every_string_width(g2p):
    texts = ["plain", "latin", "wide", "xin chào.", "plain latin wide", "ñ", "\U0001f600", ""]
    assert g2p.phonemize_batch(texts) == [g2p.phonemize(t) for t in texts]
    assert g2p.phonemize_batch(["wide"]) == ["\U0001f600x"]
    assert g2p.phonemize_batch(["latin"]) == ["læt\u00e9"]


@pytest.mark.parametrize("make", [list, tuple], ids=["list", "tuple"])
def test_batch_accepts_sequences(g2p, make):
    assert g2p.phonemize_batch(make(TEXTS)) == [g2p.phonemize(t) for t in TEXTS]


def test_empty_and_one_item(g2p):
    assert g2p.phonemize_batch([]) == []
    assert g2p.phonemize_batch(["xin chào."]) == ["sin caw."]


def test_batch_with_punc_norm_equals_single(g2p):
    expected = [g2p.phonemize(t, punc_norm=True) for t in TEXTS]
    assert g2p.phonemize_batch(TEXTS, True) == expected
    assert g2p.phonemize_batch(texts=TEXTS, punc_norm=True) == expected


class Str(str):
    pass


def test_str_subclass_items(g2p):
    assert g2p.phonemize_batch([Str("xin chào.")]) == ["sin caw."]


@pytest.mark.parametrize(
    "texts",
    [
        "x",
        "xin chào",
        b"xin",
        bytearray(b"xin"),
        {"xin"},
        (t for t in ["xin"]),
        ["xin", None],
        ["xin", 3],
        ["xin", "chào".encode()],
        None,
    ],
    ids=["one-char-str", "str", "bytes", "bytearray", "set", "generator", "none-item", "int-item", "bytes-item", "none"],
)
def test_refused_texts(g2p, texts):
    with pytest.raises(TypeError, match="texts"):
        g2p.phonemize_batch(texts)


@pytest.mark.parametrize("flag", [None, 1, "yes"])
def test_refused_flag(g2p, flag):
    with pytest.raises(TypeError, match="punc_norm"):
        g2p.phonemize_batch(["xin"], flag)


def test_item_without_utf8_form_raises_the_encoding_error(g2p):
    with pytest.raises(UnicodeEncodeError):
        g2p.phonemize_batch(["xin", "\udc00"])


def test_one_failing_item_fails_the_call_and_the_object_goes_on(g2p, capfd):
    texts = ["xin chào."] * 500 + ["boom"] + ["hello world"] * 500
    with pytest.raises(BaseException) as info:
        try:
            g2p.phonemize_batch(texts)
        except Exception:
            pytest.fail("the internal error was caught by `except Exception`")
    assert type(info.value).__bases__ == (BaseException,)
    assert "internal error" in capfd.readouterr().err
    assert g2p.phonemize_batch(["xin chào."]) == ["sin caw."]


def test_batches_and_single_calls_from_several_threads(g2p):
    texts = [TEXTS[i % len(TEXTS)] for i in range(3000)]
    expected = [g2p.phonemize(t) for t in texts]
    results = [None] * 8

    def run(k):
        results[k] = g2p.phonemize_batch(texts) if k % 2 else [g2p.phonemize(t) for t in texts]

    threads = [threading.Thread(target=run, args=(k,)) for k in range(8)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert all(r == expected for r in results)


@pytest.mark.skipif(not hasattr(os, "fork"), reason="needs fork")
def test_batch_in_a_child_forked_after_a_batch(g2p):
    texts = ["xin chào."] * 1000
    assert g2p.phonemize_batch(texts) == ["sin caw."] * 1000
    pid = os.fork()
    if pid == 0:  # child: must finish its own batch, not hang on the parent's pool
        ok = g2p.phonemize_batch(texts) == ["sin caw."] * 1000
        os._exit(0 if ok else 1)
    deadline = time.monotonic() + 60
    while True:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            break
        if time.monotonic() > deadline:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            pytest.fail("the forked child's batch hung")
        time.sleep(0.05)
    assert os.waitstatus_to_exitcode(status) == 0
