#!/usr/bin/env python3
"""Indonesian throughput of tarvek_core.G2P beside espeak-ng on the same text.

    python3 bench/indonesian.py [--sentences N] [--repeat R] [--words PATH]
    python3 bench/indonesian.py --file PATH [--dict PATH] [--repeat R] [--words PATH]

Builds a dictionary whose Indonesian section holds the words of Debian's
hunspell-id list (over 20,000 of them) and a corpus of Indonesian sentences
with numbers, rupiah amounts and English loan words, then prints words per
second for `normalize_id` and `phonemize_id` (one text per call, one
thread) and for `espeak-ng -v id --ipa` reading the whole corpus, each with
its ratio to espeak-ng. Words are the white-space-separated words of the
corpus as written, so every figure counts the same words. Needs
`apt-get install hunspell-id espeak-ng` and the built module.

`--file PATH` times only `phonemize_id`, one text per call on one thread,
over the lines of a file: a plain text file one text a line, or a table
such as tests/data/id_acceptance.tsv (its first field; "#" lines and blank
lines skipped). The dictionary is `--dict PATH` when given, else the one
built from the word list. To compare two builds of the module, run the
script under each (PYTHONPATH) with the same file and dictionary.
"""

import argparse
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "tools"))
sys.path.insert(0, str(HERE))

from batch import best_rate  # noqa: E402
import trvk  # noqa: E402
from vietnamese import read_lines  # noqa: E402

HUNSPELL_ID = Path("/usr/share/hunspell/id_ID.dic")
MIN_SECTION_WORDS = 20_000
INDONESIAN_SECTION = 5

# Loan words the dictionary marks English, so they reach the English reader.
ENGLISH = {
    "online": "ˈɒnlaɪn", "meeting": "ˈmiːtɪŋ", "deadline": "ˈdɛdlaɪn", "update": "ˈʌpdeɪt",
    "weekend": "ˈwiːkɛnd", "email": "ˈiːmeɪl", "download": "ˈdaʊnloʊd", "upload": "ˈʌploʊd",
    "software": "ˈsɒftwɛə", "laptop": "ˈlæptɒp", "smartphone": "ˈsmɑːtfoʊn", "website": "ˈwɛbsaɪt",
    "startup": "ˈstɑːtʌp", "feedback": "ˈfiːdbæk", "followers": "ˈfɒloʊəz", "streaming": "ˈstriːmɪŋ",
    "gadget": "ˈɡædʒɪt", "shopping": "ˈʃɒpɪŋ", "traffic": "ˈtræfɪk", "coffee": "ˈkɒfi",
}

# Letters to phones, longest group first; good enough for benchmark values.
GROUPS = [("ngg", "ŋ ɡ"), ("ng", "ŋ"), ("ny", "ɲ"), ("sy", "ʃ"), ("kh", "x")]
LETTERS = {"c": "t͡ʃ", "e": "ə", "g": "ɡ", "j": "d͡ʒ", "q": "k", "x": "k s", "y": "j"}
WORD = re.compile(r"[a-z]+(?:-[a-z]+)*")


def phones(word):
    out, i = [], 0
    while i < len(word):
        for letters, phone in GROUPS:
            if word.startswith(letters, i):
                out.append(phone)
                i += len(letters)
                break
        else:
            if word[i] != "-":
                out.append(LETTERS.get(word[i], word[i]))
            i += 1
    return " ".join(out)


def hunspell_words(path):
    """The lower-cased stems of a hunspell word list, letters and inner hyphens only."""
    if not path.is_file():
        sys.exit(f"{path} not found: the Indonesian word list comes with `apt-get install hunspell-id`")
    lines = path.read_text(encoding="utf-8", errors="replace").splitlines()[1:]  # the first line is a count
    words = {line.split("/", 1)[0].strip().lower() for line in lines}
    return sorted(w for w in words if WORD.fullmatch(w) and w not in ENGLISH)


def make_dictionary(path, words):
    """Every tenth word is left out of the Indonesian section, for the letter rules."""
    section = {w: phones(w) for i, w in enumerate(words) if i % 10 != 9}
    if len(section) < MIN_SECTION_WORDS:
        sys.exit(f"only {len(section)} Indonesian words (at least {MIN_SECTION_WORDS} wanted): is the word list whole?")
    merged = {w: "<en>" + ipa for w, ipa in ENGLISH.items()}
    common = {"ok": ("ʔɔk", "<en>oʊˈkeɪ"), "bus": ("bus", "<en>bʌs")}
    trvk.write(path, merged=merged, common=common, sections=[(INDONESIAN_SECTION, section)])
    return len(section)


# The most frequent words of Indonesian text lead the ranking.
FREQUENT = ("yang dan di ini itu dengan untuk tidak dari dalam akan pada juga saya ke karena tersebut bisa "
            "ada mereka lebih kami sudah kita atau hanya oleh telah seperti jika sebagai harus dapat masih "
            "bahwa ia kata orang tahun baru").split()


def zipf(rng, items, k):
    weights = [1.0 / (rank + 1) for rank in range(len(items))]
    return rng.choices(items, weights=weights, k=k)


def make_corpus(rng, words, sentences):
    # Running text: Zipf-like word frequencies over a shuffled list, with
    # numbers, amounts and loan words a small share, as in news text.
    known = set(words)
    frequent = [w for w in FREQUENT if w in known]
    rest = [w for w in words if w not in frequent]
    ranked = frequent + rng.sample(rest, len(rest))
    running = iter(zipf(rng, ranked, sentences * 16))
    english = sorted(ENGLISH) + ["ok", "bus"]
    lines = []
    for _ in range(sentences):
        out = []
        for _ in range(rng.randint(6, 16)):
            r = rng.random()
            if r < 0.88:
                out.append(next(running))
            elif r < 0.92:
                out.append(rng.choice(english))
            elif r < 0.95:
                out.append(str(rng.choice([rng.randint(1, 31), rng.randint(1900, 2030), rng.randint(1, 999_999)])))
            elif r < 0.97:
                out.append(f"Rp {rng.randint(1, 500) * 500:,}".replace(",", "."))
            else:
                out[-1:] = [out[-1] + ","] if out else []
        if not out:
            out.append(next(running))
        out[0] = out[0][:1].upper() + out[0][1:]
        lines.append(" ".join(out) + rng.choice([".", ".", ".", "?", "!"]))
    return lines


def time_file(tarvek_core, args):
    """Best-of-R rate of `phonemize_id`, one text per call, on the lines of --file."""
    texts = read_lines(args.file)
    count = sum(len(t.split()) for t in texts)
    with tempfile.TemporaryDirectory() as tmp:
        dict_path = args.dict
        if dict_path is None:
            dict_path = Path(tmp) / "id.trvk"
            make_dictionary(dict_path, hunspell_words(args.words))
        g2p = tarvek_core.G2P(str(dict_path))
        rate = best_rate(lambda: [g2p.phonemize_id(t) for t in texts], count, args.repeat)
    print(f"module: {tarvek_core.__file__}")
    print(f"{args.file}: {len(texts)} texts, {count} words")
    print(f"phonemize_id, 1 thread, one text per call: {rate:,.0f} words/s ({rate * len(texts) / count:,.0f} texts/s)")


def espeak_rate(corpus_path, words):
    start = time.perf_counter()
    subprocess.run(["espeak-ng", "-v", "id", "--ipa", "-q", "-f", str(corpus_path)],
                   check=True, stdout=subprocess.DEVNULL)
    return words / (time.perf_counter() - start)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sentences", type=int, default=3_000,
                        help="corpus size (espeak-ng reads about 2,000 words a second)")
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--words", type=Path, default=HUNSPELL_ID, help="hunspell .dic word list")
    parser.add_argument("--file", type=Path, help="time phonemize_id on the lines of this file only")
    parser.add_argument("--dict", type=Path, help="dictionary for --file (default: built from --words)")
    args = parser.parse_args()

    try:
        import tarvek_core
    except ImportError:
        sys.exit("tarvek_core is not installed: run `pip install .` first")
    missing = [m for m in ("normalize_id", "phonemize_id") if not hasattr(tarvek_core.G2P, m)]
    if missing:
        sys.exit(f"the installed tarvek_core.G2P lacks {', '.join(missing)}: reinstall it with `pip install .`")
    if args.file:
        time_file(tarvek_core, args)
        return
    if shutil.which("espeak-ng") is None:
        sys.exit("espeak-ng not found: install it with `apt-get install espeak-ng`")

    words = hunspell_words(args.words)
    rng = random.Random(2024)
    with tempfile.TemporaryDirectory() as tmp:
        dict_path, corpus_path = Path(tmp) / "id.trvk", Path(tmp) / "corpus.txt"
        section_words = make_dictionary(dict_path, words)
        corpus = make_corpus(rng, words, args.sentences)
        corpus_path.write_text("\n".join(corpus) + "\n", encoding="utf-8")
        count = sum(len(line.split()) for line in corpus)
        print(f"dictionary: {section_words} Indonesian words; corpus: {len(corpus)} sentences, {count} words")

        g2p = tarvek_core.G2P(str(dict_path))
        espeak = espeak_rate(corpus_path, count)
        rates = [
            ("normalize_id, 1 thread", best_rate(lambda: [g2p.normalize_id(t) for t in corpus], count, args.repeat)),
            ("phonemize_id, 1 thread", best_rate(lambda: [g2p.phonemize_id(t) for t in corpus], count, args.repeat)),
            ("espeak-ng -v id --ipa", espeak),
        ]
        for name, rate in rates:
            print(f"{name:<26}{rate:>14,.0f} words/s  {rate / espeak:8.1f}x espeak-ng")


if __name__ == "__main__":
    main()
