#!/usr/bin/env python3
"""Deterministic benchmark data: a realistic phoneme dictionary and a corpus
of normalized Vietnamese-and-English sentences.

    python3 bench/corpus.py OUTDIR [SENTENCES]

writes OUTDIR/dict.trvk and OUTDIR/corpus.txt (one sentence a line).
"""

import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tools"))

import trvk  # noqa: E402

ONSETS = ["", "b", "c", "ch", "d", "đ", "g", "gh", "gi", "h", "k", "kh", "l", "m", "n", "ng", "ngh", "nh",
          "p", "ph", "qu", "r", "s", "t", "th", "tr", "v", "x"]
# Each nucleus with its six tones: level, grave, hook, tilde, acute, dot.
NUCLEI = ["aàảãáạ", "ăằẳẵắặ", "âầẩẫấậ", "eèẻẽéẹ", "êềểễếệ", "iìỉĩíị", "oòỏõóọ", "ôồổỗốộ", "ơờởỡớợ",
          "uùủũúụ", "ưừửữứự", "yỳỷỹýỵ"]
CODAS = ["", "c", "ch", "m", "n", "ng", "nh", "p", "t", "i", "o", "u"]
IPA_ONSET = {"": "ʔ", "b": "ɓ", "c": "k", "ch": "c", "d": "z", "đ": "ɗ", "g": "ɣ", "gh": "ɣ", "gi": "z",
             "h": "h", "k": "k", "kh": "x", "l": "l", "m": "m", "n": "n", "ng": "ŋ", "ngh": "ŋ", "nh": "ɲ",
             "p": "p", "ph": "f", "qu": "kw", "r": "r", "s": "ʂ", "t": "t", "th": "tʰ", "tr": "ʈ", "v": "v",
             "x": "s"}
IPA_NUCLEUS = {"a": "aː", "ă": "a", "â": "ə", "e": "ɛ", "ê": "e", "i": "i", "o": "ɔ", "ô": "o", "ơ": "əː",
               "u": "u", "ư": "ɨ", "y": "i"}
IPA_CODA = {"": "", "c": "k", "ch": "k", "m": "m", "n": "n", "ng": "ŋ", "nh": "ɲ", "p": "p", "t": "t",
            "i": "j", "o": "w", "u": "w"}
TONES = ["˧˧", "˨˩", "˧˩˧", "˧ˀ˥", "˧˥", "˧ˀ˨ʔ"]
LETTERS = "abcdefghijklmnopqrstuvwxyz"
EN_IPA = "æɑɒʌəɛɪiʊuːeɪaɪɔɪoʊaʊbdfghjklmnprstvwzθðʃʒŋ"


def vietnamese_syllables():
    out = {}
    for onset in ONSETS:
        for nucleus in NUCLEI:
            base = nucleus[0]
            for coda in CODAS:
                for tone, vowel in enumerate(nucleus):
                    word = onset + vowel + coda
                    out[word] = IPA_ONSET[onset] + IPA_NUCLEUS[base] + IPA_CODA[coda] + TONES[tone]
    return out


def english_words(rng, count):
    words = {}
    while len(words) < count:
        n = rng.randint(3, 11)
        word = "".join(rng.choice(LETTERS) for _ in range(n))
        reading = "".join(rng.choice(EN_IPA) for _ in range(max(2, n - 1)))
        words[word] = "<en>ˈ" + reading
    return words


def make_dictionary(path, rng):
    vi = vietnamese_syllables()
    en = english_words(rng, 100_000 - len(vi) + 5_000)
    merged = dict(en)
    merged.update(vi)
    common_keys = rng.sample(sorted(vi), 400)
    common = []
    for key in common_keys:
        common.append((key + "x", vi[key], "<en>" + en[rng.choice(list(en))][4:]))
    trvk.write(path, merged=merged, common=common)
    return sorted(vi), sorted(en), [key for key, _, _ in common]


def zipf(rng, items, k):
    weights = [1.0 / (rank + 1) for rank in range(len(items))]
    return rng.choices(items, weights=weights, k=k)


def make_corpus(rng, vi, en, common, sentences):
    # Running text: a few thousand syllables and English words carry nearly
    # all of it, with Zipf-like frequencies; rare words and compounds the
    # dictionary lacks (split into pieces) are a small share.
    frequent_vi = rng.sample(vi, 4000)
    frequent_en = rng.sample(en, 3000)
    compounds = [rng.choice(frequent_vi) + rng.choice(frequent_vi) for _ in range(300)]
    total = sentences * 16
    vi_words = iter(zipf(rng, frequent_vi, total))
    en_words = iter(zipf(rng, frequent_en, total))
    lines = []
    for _ in range(sentences):
        words = []
        for _ in range(rng.randint(8, 24)):
            r = rng.random()
            if r < 0.74:
                words.append(next(vi_words))
            elif r < 0.84:
                words.append(next(en_words))
            elif r < 0.88:
                words.append("<en>" + " ".join(next(en_words) for _ in range(rng.randint(1, 3))) + "</en>")
            elif r < 0.92:
                words.append(rng.choice(common))
            elif r < 0.93:
                words.append(rng.choice(compounds))
            elif r < 0.94:
                words.append(rng.choice(vi))
            else:
                words.append(rng.choice([",", ".", "!", "?", ":"]))
        lines.append(" ".join(words) + ".")
    return lines


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit(__doc__)
    out = Path(argv[1])
    out.mkdir(parents=True, exist_ok=True)
    sentences = int(argv[2]) if len(argv) == 3 else 20_000
    rng = random.Random(1234)
    vi, en, common = make_dictionary(out / "dict.trvk", rng)
    corpus = make_corpus(rng, vi, en, common, sentences)
    (out / "corpus.txt").write_text("\n".join(corpus) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv)
