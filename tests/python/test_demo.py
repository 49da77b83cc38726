import os
import re
import subprocess
import sys
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
DEMO = ROOT / "scripts" / "demo"
TONE_LETTERS = set("˥˦˧˨˩")


def run_demo(*texts):
    done = subprocess.run(
        [sys.executable, str(DEMO), *texts],
        cwd=Path(__file__).parent,
        capture_output=True,
        text=True,
        timeout=120,
    )
    assert done.returncode == 0, done.stderr
    return done.stdout.splitlines()


def fields(lines, label):
    prefix = label + ":"
    return [line[len(prefix):].strip() for line in lines if line.startswith(prefix)]


def tsv_reading(word):
    for line in (ROOT / "data" / "demo_dict.tsv").read_text(encoding="utf-8").splitlines():
        key, _, reading = line.partition("\t")
        if key == word and not line.startswith("#"):
            return reading
    raise AssertionError(f"{word!r} is not in the sample dictionary")


def test_demo_prints_normalized_text_and_phonemes_for_every_sentence():
    lines = run_demo()
    texts, normalized, phonemes = fields(lines, "text"), fields(lines, "normalized"), fields(lines, "phonemes")
    assert len(texts) >= 6
    assert len(normalized) == len(phonemes) == len(texts)
    for text, words, phones in zip(texts, normalized, phonemes):
        # Caller's <en> spans come back as written; the rest is lower-case words.
        outside = re.sub(r"<en>.*?</en>", " ", words)
        assert outside.strip() and outside == outside.lower(), text
        assert not any(c.isdigit() for c in words), text
        # Vietnamese readings come from the sample dictionary, tones and all.
        assert TONE_LETTERS & set(phones), text


def test_demo_reads_given_text_with_the_sample_dictionary():
    lines = run_demo("Xin chào")
    assert fields(lines, "text") == ["Xin chào"]
    assert fields(lines, "normalized") == ["xin chào"]
    assert fields(lines, "phonemes") == [f"{tsv_reading('xin')} {tsv_reading('chào')}"]


def test_demo_leaves_no_dictionary_behind():
    header = next(line for line in run_demo("xin chào") if line.startswith("dictionary:"))
    path = header.rsplit(" in ", 1)[1]
    assert os.path.isabs(path)
    assert not os.path.exists(os.path.dirname(path))


TRVK = ROOT / "tools" / "trvk.py"


def run_trvk(*args):
    return subprocess.run([sys.executable, str(TRVK), *map(str, args)], capture_output=True, text=True, timeout=60)


def test_trvk_turns_a_word_list_into_a_dictionary(tmp_path):
    import tarvek_core

    out = tmp_path / "words.trvk"
    done = run_trvk(out, ROOT / "data" / "demo_dict.tsv")
    assert done.returncode == 0, done.stderr
    g2p = tarvek_core.G2P(str(out))
    assert g2p.phonemize("xin chào") == f"{tsv_reading('xin')} {tsv_reading('chào')}"


@pytest.mark.parametrize(
    "lines, where",
    [
        (["xin\tsin", "xin\tsin2"], ":2:"),
        (["# a comment", "", "xin\tsin\tsin\tsin"], ":3:"),
        (["xin"], ":1:"),
    ],
    ids=["twice", "four-fields", "one-field"],
)
def test_trvk_refuses_a_malformed_word_list(tmp_path, lines, where):
    words = tmp_path / "words.tsv"
    words.write_text("\n".join(lines) + "\n", encoding="utf-8")
    out = tmp_path / "words.trvk"
    done = run_trvk(out, words)
    assert done.returncode != 0
    assert f"{words}{where}" in done.stderr
    assert not out.exists()
