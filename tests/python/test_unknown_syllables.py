"""Vietnamese syllables the caller's dictionary lacks are read by analogy in
the dictionary's own notation: the onset of one known syllable, the rhyme
and tone of another. Every expected reading is put together from the
readings of entries of the same little dictionary, and the same cases run
over two notations, so that nothing depends on one phoneme set."""

import sys
from pathlib import Path

import pytest

import tarvek_core

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import trvk  # noqa: E402

# Two notations of the same syllables: the reading of an onset, of a rhyme
# without its tone, and of each tone (0 none, 1 grave, 2 acute, 3 hook
# above, 4 tilde, 5 dot below). The first is Hanoi IPA with the glottal
# stop of a syllable that starts with its vowel and a tie bar inside «ông»;
# the second is ASCII, with no glottal stop and the tone as a digit.
IPA = {
    "onsets": {"": "ʔ", "b": "ɓ", "c": "k", "k": "k", "ch": "c", "d": "z", "đ": "ɗ", "g": "ɣ", "gi": "z",
               "h": "h", "kh": "x", "l": "l", "m": "m", "n": "n", "ng": "ŋ", "ngh": "ŋ", "p": "p", "ph": "f", "qu": "kw",
               "r": "z", "s": "s", "t": "t", "th": "tʰ", "v": "v", "x": "s"},
    "rhymes": {"a": "aː", "ai": "aːj", "an": "aːn", "anh": "ajŋ", "ay": "aj", "ăc": "ak", "ăn": "an", "ăng": "aŋ",
               "ân": "ən", "âp": "əp", "ât": "ət", "ôc": "əwk͡p", "âng": "əŋ", "e": "ɛ", "em": "ɛm", "ê": "e", "i": "i", "in": "in", "iêng": "iəŋ",
               "o": "ɔ", "oa": "waː", "oi": "ɔj", "on": "ɔn", "ô": "o", "ôi": "oj", "ông": "əwŋ͡m", "ơ": "əː",
               "u": "u", "ua": "uə", "uân": "wən", "uât": "wət", "uê": "we", "uôn": "uən", "uông": "uəŋ",
               "uôt": "uət", "uy": "wi", "ư": "ɨ", "ươi": "ɨəj"},
    "tones": ["˧˧", "˨˩", "˧˥", "˧˩˧", "˧ˀ˥", "˧ˀ˨ʔ"],
}
ASCII = {
    "onsets": {"": "", "b": "b", "c": "k", "k": "k", "ch": "c", "d": "z", "đ": "d", "g": "G", "gi": "z",
               "h": "h", "kh": "x", "l": "l", "m": "m", "n": "n", "ng": "N", "ngh": "N", "p": "p", "ph": "f", "qu": "kw",
               "r": "z", "s": "s", "t": "t", "th": "th", "v": "v", "x": "s"},
    "rhymes": {"a": "a:", "ai": "a:j", "an": "a:n", "anh": "EN", "ay": "aj", "ăc": "ak", "ăn": "an", "ăng": "aN",
               "ân": "@n", "âp": "@p", "ât": "@t", "ôc": "owkp", "âng": "@N", "e": "E", "em": "Em", "ê": "e", "i": "i", "in": "in", "iêng": "i@N",
               "o": "O", "oa": "wa:", "oi": "Oj", "on": "On", "ô": "o", "ôi": "oj", "ông": "owN", "ơ": "@:",
               "u": "u", "ua": "u@", "uân": "w@n", "uât": "w@t", "uê": "we", "uôn": "u@n", "uông": "u@N",
               "uôt": "u@t", "uy": "wi", "ư": "1", "ươi": "1@j"},
    "tones": ["1", "2", "5", "4", "3", "6"],
}

# The little dictionary: each syllable with its onset, rhyme and tone. It
# lacks every word the cases ask for.
SYLLABLES = [
    ("ba", "b", "a", 0), ("bà", "b", "a", 1), ("bán", "b", "an", 2), ("bàn", "b", "an", 1), ("bờ", "b", "ơ", 1),
    ("băng", "b", "ăng", 0), ("bí", "b", "i", 2), ("bế", "b", "ê", 2),
    ("cá", "c", "a", 2), ("cân", "c", "ân", 0), ("cấn", "c", "ân", 2), ("cận", "c", "ân", 5),
    ("kem", "k", "em", 0), ("kẻ", "k", "e", 3),
    ("lan", "l", "an", 0), ("luật", "l", "uât", 5), ("lúa", "l", "ua", 2),
    ("mẹ", "m", "e", 5), ("muôn", "m", "uôn", 0), ("mĩ", "m", "i", 4),
    ("nó", "n", "o", 2), ("nay", "n", "ay", 0),
    ("hà", "h", "a", 1), ("hỏi", "h", "oi", 3), ("hòa", "h", "oa", 1),
    ("thuế", "th", "uê", 2), ("thủy", "th", "uy", 3), ("thơ", "th", "ơ", 0),
    ("tuy", "t", "uy", 0), ("tiếng", "t", "iêng", 2), ("tôi", "t", "ôi", 0), ("tí", "t", "i", 2),
    ("chuột", "ch", "uôt", 5), ("cho", "ch", "o", 0),
    ("không", "kh", "ông", 0), ("khi", "kh", "i", 0),
    ("rổ", "r", "ô", 3), ("rất", "r", "ât", 2),
    ("sa", "s", "a", 0), ("sông", "s", "ông", 0), ("số", "s", "ô", 2),
    ("pha", "ph", "a", 0), ("phải", "ph", "ai", 3),
    ("nghe", "ngh", "e", 0), ("nghĩ", "ngh", "i", 4),
    ("ngủ", "ng", "u", 3), ("ngày", "ng", "ay", 1),
    ("gia", "gi", "a", 0), ("giữ", "gi", "ư", 4),
    ("quê", "qu", "ê", 0), ("quý", "qu", "i", 2),
    ("gà", "g", "a", 1), ("gỗ", "g", "ô", 4),
    ("về", "v", "ê", 1), ("vâng", "v", "âng", 0),
    ("đi", "đ", "i", 0), ("đó", "đ", "o", 2),
    ("xin", "x", "in", 0), ("xa", "x", "a", 0),
    ("da", "d", "a", 0), ("dạ", "d", "a", 5),
    ("bắc", "b", "ăc", 2), ("mông", "m", "ông", 0), ("gốc", "g", "ôc", 2), ("cấp", "c", "âp", 2),
    ("pin", "p", "in", 0), ("pa", "p", "a", 0), ("người", "ng", "ươi", 1),
    ("anh", "", "anh", 0), ("ăn", "", "ăn", 0), ("ở", "", "ơ", 3), ("uống", "", "uông", 2),
]
PARTS = {word: (onset, rhyme, tone) for word, onset, rhyme, tone in SYLLABLES}

# English words and the letters the old letter-by-letter reading uses.
ENGLISH = {"hello": "<en>həˈloʊ", "plan": "<en>plæn", "stream": "<en>striːm", "h": "<en>eɪtʃ", "t": "<en>tiː",
           "k": "<en>keɪ", "r": "<en>ɑːr", "p": "<en>piː", "l": "<en>ɛl", "e": "<en>iː", "y": "<en>waɪ"}


def reading(notation, word):
    onset, rhyme, tone = PARTS[word]
    return notation["onsets"][onset] + notation["rhymes"][rhyme] + notation["tones"][tone]


# What each part of a case takes from an entry of the dictionary.
def onset_of(notation, word):
    return notation["onsets"][PARTS[word][0]]


def rhyme_and_tone_of(notation, word):
    _, rhyme, tone = PARTS[word]
    return notation["rhymes"][rhyme] + notation["tones"][tone]


def rhyme_of(notation, word):
    return notation["rhymes"][PARTS[word][1]]


def tone_of(notation, word):
    return notation["tones"][PARTS[word][2]]


def final_of(notation, words):
    """What the rhyme of the first word adds to the rhyme of the second (the
    «n» of «lan» after the «a» of «ba»)."""
    with_final, without = (rhyme_of(notation, word) for word in words)
    assert with_final.startswith(without)
    return with_final[len(without):]


PART_READERS = {"onset": onset_of, "rest": rhyme_and_tone_of, "rhyme": rhyme_of, "tone": tone_of,
                "final": final_of, "entry": reading}

# Each unknown word: the entries its parts come from, in order.
CASES = [
    # The forms of ordinary text.
    ("huế", [("onset", "hà"), ("rest", "thuế")]),
    ("Huế", [("onset", "hà"), ("rest", "thuế")]),
    ("HUẾ", [("onset", "hà"), ("rest", "thuế")]),
    ("buôn", [("onset", "bà"), ("rest", "muôn")]),
    ("Thuột", [("onset", "thơ"), ("rest", "chuột")]),
    ("thuật", [("onset", "thuế"), ("rest", "luật")]),
    ("Năng", [("onset", "nó"), ("rest", "băng")]),
    # Neither «sỹ» nor «sĩ» is held: the rhyme of «mĩ», whichever the spelling.
    ("sỹ", [("onset", "sa"), ("rest", "mĩ")]),
    ("sĩ", [("onset", "sa"), ("rest", "mĩ")]),
    # Other onsets, rhymes and tones.
    ("phố", [("onset", "pha"), ("rest", "số")]),
    ("nghề", [("onset", "nghe"), ("rest", "về")]),
    ("giờ", [("onset", "gia"), ("rest", "bờ")]),
    ("giếng", [("onset", "gia"), ("rest", "tiếng")]),
    ("gì", [("onset", "gia"), ("rhyme", "đi"), ("tone", "bà")]),
    ("quán", [("onset", "quê"), ("rest", "bán")]),
    ("mất", [("onset", "mẹ"), ("rest", "rất")]),
    ("uông", [("onset", "uống"), ("rhyme", "uống"), ("tone", "ba")]),
    # Neither placement of the tone mark is held: both read alike, the rhyme
    # of «tuy», «thủy» with the tone of «bán» (no «uy» with that tone is held).
    ("thuý", [("onset", "thơ"), ("rhyme", "tuy"), ("tone", "bán")]),
    ("thúy", [("onset", "thơ"), ("rhyme", "tuy"), ("tone", "bán")]),
    # The onsets of the highland languages: their two consonants, each as
    # the onset it is alone («k» as «kem» writes it), then the rhyme.
    ("Krông", [("onset", "kem"), ("onset", "rổ"), ("rest", "không")]),
    ("Blăng", [("onset", "ba"), ("onset", "lan"), ("rest", "băng")]),
    ("Đrăng", [("onset", "đi"), ("onset", "rổ"), ("rest", "băng")]),
    # A final «k» as the highland names write it, the «c» of Vietnamese.
    ("Đắk", [("onset", "đi"), ("rest", "bắc")]),
    ("Pốk", [("onset", "pin"), ("rest", "gốc")]),
    # A consonant set before a syllable with an apostrophe: the consonant as
    # the onset it is alone, then the syllable as held, or by analogy.
    ("H'Mông", [("onset", "hà"), ("entry", "mông")]),
    ("R'Lấp", [("onset", "rổ"), ("onset", "lan"), ("rest", "cấp")]),
    # An onset no known syllable has: «gh» reads as the «g» that spells the
    # same sound before other vowels.
    ("ghế", [("onset", "gà"), ("rest", "bế")]),
    # A rhyme known, but not with this tone: the rhyme of «cân», the tone of «bà».
    ("kần", [("onset", "kem"), ("rhyme", "cân"), ("tone", "bà")]),
]

# Plain letters that spell a syllable of a known onset and rhyme: Vietnamese
# without its marks, or English; their neighbours decide, as for a word
# held in both languages.
PLAIN = {"quan": [("onset", "quê"), ("rest", "lan")], "ma": [("onset", "mẹ"), ("rest", "ba")],
         "nam": [("onset", "nó"), ("rhyme", "em"), ("tone", "ba")],
         # After a pair of consonants the rhyme may be put together: no «ei» is held.
         "plei": [("onset", "pin"), ("onset", "lan"), ("rhyme", "nghe"), ("final", ("phải", "pha")),
                  ("tone", "ba")]}

# Lines of the forms above, each word read as in CASES.
LINES = ["Buôn Ma Thuột", "Krông Năng", "sỹ quan", "kĩ thuật", "ở Huế", "Đrăng, phố.", "Plei Kần", "Đắk R’Lấp",
         "người H'Mông"]

VIETNAMESE_LETTERS = set("àáảãạăằắẳẵặâầấẩẫậèéẻẽẹêềếểễệìíỉĩịòóỏõọôồốổỗộơờớởỡợùúủũụưừứửữựỳýỷỹỵđ")


@pytest.fixture(scope="module", params=["ipa", "ascii"])
def notation(request):
    return {"ipa": IPA, "ascii": ASCII}[request.param]


@pytest.fixture(scope="module")
def g2p(notation, tmp_path_factory):
    path = tmp_path_factory.mktemp("syllables") / "little.trvk"
    merged = {word: reading(notation, word) for word in PARTS}
    # «kỹ» is held, «kĩ» is not.
    merged["kỹ"] = notation["onsets"]["k"] + notation["rhymes"]["i"] + notation["tones"][4]
    trvk.write(path, merged={**merged, **ENGLISH})
    return tarvek_core.G2P(str(path))


@pytest.fixture(scope="module")
def english_only(tmp_path_factory):
    """The same English words and letters, without a Vietnamese syllable."""
    path = tmp_path_factory.mktemp("syllables") / "english.trvk"
    trvk.write(path, merged=ENGLISH)
    return tarvek_core.G2P(str(path))


def expected(notation, parts):
    return "".join(PART_READERS[kind](notation, word) for kind, word in parts)


@pytest.mark.parametrize("word, parts", CASES, ids=[word for word, _ in CASES])
def test_unknown_syllable_reads_by_analogy(g2p, notation, word, parts):
    assert word.lower() not in PARTS
    got = g2p.phonemize(word)
    assert got == expected(notation, parts)
    assert not VIETNAMESE_LETTERS & set(got)


@pytest.mark.parametrize("word, parts", [
    # No «ơn» is held: the «ơ» of «bờ» and the «n» that «lan» adds to «ba».
    ("sơn", [("onset", "sa"), ("rhyme", "bờ"), ("final", ("lan", "ba")), ("tone", "ba")]),
    ("Sớn", [("onset", "sa"), ("rhyme", "bờ"), ("final", ("lan", "ba")), ("tone", "bán")]),
    # No «ei» is held: the «e» of «nghe» and the «i» that «phải» adds to «pha».
    ("Plêi", [("onset", "pin"), ("onset", "lan"), ("rhyme", "quê"), ("final", ("phải", "pha")), ("tone", "ba")]),
])
def test_a_rhyme_no_syllable_has_reads_as_its_vowels_and_final(g2p, notation, word, parts):
    got = g2p.phonemize(word)
    assert got == expected(notation, parts)
    assert not VIETNAMESE_LETTERS & set(got)


@pytest.mark.parametrize("line", LINES)
def test_lines_read_each_syllable(g2p, notation, line):
    words = {word.lower(): parts for word, parts in CASES} | PLAIN
    words["kĩ"] = [("onset", "kem"), ("rest", "mĩ")]  # read as the held «kỹ»
    got = g2p.phonemize(line)
    parts = []
    for token in line.replace(",", " ,").replace(".", " .").replace("’", "'").split():
        if token in ",.":
            parts[-1] += token
        elif token in PARTS:
            parts.append(reading(notation, token))
        else:
            parts.append(expected(notation, words[token.lower()]))
    assert got == " ".join(parts)
    assert not VIETNAMESE_LETTERS & set(got)


def test_a_batch_on_a_fresh_object_reads_as_one_call_at_a_time(notation, tmp_path):
    # The workers of the batch meet the first unknown syllables together,
    # while the tables they read by are being learnt.
    path = tmp_path / "fresh.trvk"
    trvk.write(path, merged={**{word: reading(notation, word) for word in PARTS}, **ENGLISH})
    texts = [line for line in LINES for _ in range(50)]
    batch = tarvek_core.G2P(str(path)).phonemize_batch(texts)
    one_at_a_time = tarvek_core.G2P(str(path))
    assert batch == [one_at_a_time.phonemize(text) for text in texts]


@pytest.mark.parametrize("line, vietnamese", [
    ("bà quan", ["bà", "quan"]), ("quan bà", ["quan", "bà"]), ("Ma, bà", ["ma", "bà"]),
    ("bà Quan Ma", ["bà", "quan", "ma"]),
    ("hello bà quan", ["hello", "bà", "quan"]),
])
def test_plain_syllable_beside_vietnamese_reads_as_vietnamese(g2p, notation, line, vietnamese):
    parts = []
    for word in vietnamese:
        if word in PARTS:
            parts.append(reading(notation, word))
        elif word in ENGLISH:
            parts.append(ENGLISH[word].removeprefix("<en>"))
        else:
            parts.append(expected(notation, PLAIN[word]))
    assert g2p.phonemize(line.replace(",", "")) == " ".join(parts)


@pytest.mark.parametrize("line", ["quan", "Ma", "hello ma", "ma hello", "plan nam"])
def test_plain_syllable_alone_or_beside_english_reads_as_without_vietnamese(g2p, english_only, line):
    assert g2p.phonemize(line) == english_only.phonemize(line)


# No Vietnamese spelling: «c» and «g» before «i», «e», «k» before «o».
@pytest.mark.parametrize("word", ["ci", "ge", "Kom", "kan"])
def test_plain_letters_spelled_otherwise_are_no_syllable(g2p, english_only, notation, word):
    assert g2p.phonemize(f"bà {word}") == f"{reading(notation, 'bà')} {english_only.phonemize(word)}"


@pytest.mark.parametrize("word", ["bà", "thuế", "tiếng", "hòa", "ở"])
def test_known_words_keep_their_entry(g2p, notation, word):
    assert g2p.phonemize(word) == reading(notation, word)
    assert g2p.phonemize(word.capitalize()) == reading(notation, word)


@pytest.mark.parametrize("word", ["hello", "plan", "stream"])
def test_english_words_keep_their_entry(g2p, word):
    assert g2p.phonemize(word) == ENGLISH[word].removeprefix("<en>")


@pytest.mark.parametrize("word", [
    # Plain letters whose rhyme no Vietnamese syllable of the dictionary has.
    "nguyen", "plei", "hey",
    # Plain letters that are no one syllable.
    "xyz", "Pleiku", "strz",
])
def test_other_plain_words_read_as_without_vietnamese(g2p, english_only, word):
    # No piece of these is a syllable of the dictionary, so they read as
    # with a dictionary that holds English alone.
    assert g2p.phonemize(word) == english_only.phonemize(word)


@pytest.mark.parametrize("word, parts", [("MA", ("m", "a", 0)), ("BAN", ("b", "an", 0))])
def test_a_run_of_plain_capitals_is_no_syllable(g2p, notation, word, parts):
    # An acronym, not a shouted syllable: not read as its onset and rhyme.
    onset, rhyme, tone = parts
    assert g2p.phonemize(word) != notation["onsets"][onset] + notation["rhymes"][rhyme] + notation["tones"][tone]


# ---- spelling variants -------------------------------------------------------

# A dictionary of the variants alone: too few syllables to learn any part
# from, so a variant can only be read as the entry it stands for.
VARIANTS = {"kỹ": "kiː˧ˀ˥", "lý": "liː˧˥", "mĩ": "miː˧ˀ˥", "quý": "kwiː˧˥", "hòa": "hwaː˨˩", "thuý": "tʰwiː˧˥",
            "bà": "ɓaː˨˩", "tai": "taːj˧˧", "tui": "tuj˧˧"}
VARIANT_CASES = [
    ("kĩ", "kỹ"), ("Kĩ", "kỹ"), ("lí", "lý"), ("LÍ", "lý"), ("mỹ", "mĩ"), ("Mỹ", "mĩ"), ("quí", "quý"),
    ("hoà", "hòa"), ("thúy", "thuý"),
]


@pytest.fixture(scope="module")
def variants(tmp_path_factory):
    path = tmp_path_factory.mktemp("syllables") / "variants.trvk"
    trvk.write(path, merged={**VARIANTS, **ENGLISH}, common=[("ky", "ki˧˧", "<en>kaɪ")])
    return tarvek_core.G2P(str(path))


@pytest.mark.parametrize("word, held", VARIANT_CASES)
def test_a_variant_reads_as_the_spelling_held(variants, word, held):
    assert variants.phonemize(word) == VARIANTS[held]
    assert variants.phonemize(f"bà {word}") == f"{VARIANTS['bà']} {VARIANTS[held]}"


def test_a_variant_of_a_word_held_in_both_languages_takes_its_neighbours_language(variants):
    assert variants.phonemize("bà ki") == f"{VARIANTS['bà']} ki˧˧"
    assert variants.phonemize("ki") == "kaɪ"


@pytest.mark.parametrize("word, other", [("tay", "tai"), ("tuy", "tui")])
def test_other_rhymes_are_no_variants(variants, word, other):
    # «ay» and «ai», «uy» and «ui» are different rhymes.
    assert variants.phonemize(word) != VARIANTS[other]
