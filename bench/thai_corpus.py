#!/usr/bin/env python3
"""Thai benchmark data from Debian's hunspell-th word list: a phoneme
dictionary and a corpus of unspaced Thai text.

    python3 bench/thai_corpus.py OUTDIR [LINES] [WORDLIST]

writes OUTDIR/th_dict.trvk and OUTDIR/th_corpus.txt (one line of text a
line). WORDLIST defaults to /usr/share/hunspell/th_TH.dic.

The dictionary holds 95% of the list's words: every one in section 4 with a
Zipf-like count, most of them in section 3 with a made-up reading (the rest
go to the letter-to-sound rules), and a few English words in the merged
table for the Latin runs. The corpus draws words by the same counts, writes
them without spaces inside a phrase and with one between phrases, and mixes
in the held-out words (stretches no dictionary word covers), "ๆ", numbers,
English words and punctuation.
"""

import itertools
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tools"))

import trvk  # noqa: E402

WORDLIST = Path("/usr/share/hunspell/th_TH.dic")
SYLLABLES = ["kaː˧", "maj˥˩", "tʰiː˧", "pen˧", "rɯaŋ˥˩", "diː˧", "naː˩˩˦", "sɔːŋ˩˩˦", "tɕʰaj˥˩",
             "kʰon˧", "lɛːw˦˥", "jaːŋ˨˩", "bɔːk˨˩", "wan˧", "pʰuː˥˩"]
ENGLISH = {"email": "<en>ˈiːmeɪl", "online": "<en>ˈɒnlaɪn", "internet": "<en>ˈɪntənɛt",
           "app": "<en>æp", "data": "<en>ˈdeɪtə", "server": "<en>ˈsɜːvə", "update": "<en>ˈʌpdeɪt",
           "file": "<en>faɪl", "cloud": "<en>klaʊd", "mobile": "<en>ˈməʊbaɪl"}


def is_thai_word(word):
    return bool(word) and all(0x0E01 <= ord(c) <= 0x0E4E and c not in "ฯๆ" for c in word)


def read_words(path):
    if not path.is_file():
        sys.exit(f"{sys.argv[0]}: the Thai word list {path} is missing; "
                 "install Debian's hunspell-th (apt-get install hunspell-th) or pass another list")
    words = set()
    for line in path.read_text(encoding="utf-8").splitlines():
        word = line.split("/", 1)[0].strip()
        if is_thai_word(word):
            words.add(word)
    if len(words) < 20_000:
        sys.exit(f"{sys.argv[0]}: {path} holds only {len(words)} Thai words; at least 20,000 are needed")
    return sorted(words)


def main(argv):
    if len(argv) not in (2, 3, 4):
        sys.exit(__doc__)
    out = Path(argv[1])
    lines = int(argv[2]) if len(argv) >= 3 else 6_000
    words = read_words(Path(argv[3]) if len(argv) == 4 else WORDLIST)
    out.mkdir(parents=True, exist_ok=True)

    rng = random.Random(2567)
    # Rank order for the counts: in running text the short words are the
    # frequent ones.
    words.sort(key=lambda w: len(w) + 4 * rng.random())
    held_out = words[: len(words) // 20]
    known = words[len(words) // 20:]
    counts = {word: 1_000_000 // (rank + 1) for rank, word in enumerate(known)}
    lexicon = {}
    for word in known:
        if rng.random() < 0.85:
            lexicon[word] = " ".join(rng.choice(SYLLABLES) for _ in range(max(1, len(word) // 3)))
    trvk.write(out / "th_dict.trvk", merged=ENGLISH,
               sections=[(3, lexicon), (4, {w: str(c) for w, c in counts.items()})])

    cumulative = list(itertools.accumulate(1.0 / (rank + 1) for rank in range(len(known))))
    text = []
    for _ in range(lines):
        phrases = []
        for _ in range(rng.randint(2, 6)):
            phrase = "".join(rng.choices(known, cum_weights=cumulative, k=rng.randint(1, 6)))
            r = rng.random()
            if r < 0.10:
                phrase += rng.choice(held_out)
            elif r < 0.15:
                phrase += "ๆ"
            elif r < 0.20:
                phrase += " " + rng.choice(list(ENGLISH))
            elif r < 0.24:
                phrase += " " + str(rng.randint(1, 2600))
            phrases.append(phrase)
        text.append(" ".join(phrases) + rng.choice(["", "", "", ".", "?"]))
    (out / "th_corpus.txt").write_text("\n".join(text) + "\n", encoding="utf-8")
    print(f"{len(known)} dictionary words ({len(lexicon)} with readings), {len(held_out)} held out, "
          f"{sum(map(len, text))} characters of text")


if __name__ == "__main__":
    main(sys.argv)
