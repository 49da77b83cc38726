"""English readings from a pronouncing dictionary in ARPAbet, and the names
of the letters.

    parse(text) -> (word, phones) of each entry of a CMU-layout dictionary
    to_ipa(phones) -> reading of one ARPAbet pronunciation
    words(entries) -> dict of word -> reading (without the "<en>" marker)

The notation is the one of data/demo_dict.tsv's English entries: General
American IPA, long vowels with ː, r-coloured ɝː/ɚ, and one primary stress
mark "ˈ" before the stressed syllable of a word of two syllables or more
(«today» "təˈdeɪ", «example» "ɪɡˈzæmpəl"); secondary stress is not marked.
"""

import re

# Vowels: stressed sound, unstressed sound (AH, ER and IY weaken).
VOWELS = {
    "AA": ("ɑː", "ɑː"), "AE": ("æ", "æ"), "AH": ("ʌ", "ə"), "AO": ("ɔː", "ɔː"),
    "AW": ("aʊ", "aʊ"), "AY": ("aɪ", "aɪ"), "EH": ("ɛ", "ɛ"), "ER": ("ɝː", "ɚ"),
    "EY": ("eɪ", "eɪ"), "IH": ("ɪ", "ɪ"), "IY": ("iː", "i"), "OW": ("oʊ", "oʊ"),
    "OY": ("ɔɪ", "ɔɪ"), "UH": ("ʊ", "ʊ"), "UW": ("uː", "uː"),
}

CONSONANTS = {
    "B": "b", "CH": "tʃ", "D": "d", "DH": "ð", "F": "f", "G": "ɡ", "HH": "h",
    "JH": "dʒ", "K": "k", "L": "l", "M": "m", "N": "n", "NG": "ŋ", "P": "p",
    "R": "r", "S": "s", "SH": "ʃ", "T": "t", "TH": "θ", "V": "v", "W": "w",
    "Y": "j", "Z": "z", "ZH": "ʒ",
}

# Consonant clusters that can begin an English syllable: the stress mark goes
# before the longest of them that ends the consonants ahead of the stressed
# vowel («in-ˈstall», «eg-ˈzample»).
ONSET_CLUSTERS = frozenset(
    tuple(cluster.split())
    for cluster in (
        "P R", "P L", "B R", "B L", "T R", "T W", "D R", "D W", "K R", "K L",
        "K W", "G R", "G L", "G W", "F R", "F L", "TH R", "TH W", "SH R",
        "S P", "S T", "S K", "S M", "S N", "S L", "S W", "S F",
        "S P R", "S P L", "S T R", "S K R", "S K W", "S K L",
        "P Y", "B Y", "T Y", "D Y", "K Y", "G Y", "F Y", "V Y", "M Y", "N Y",
        "HH Y", "L Y", "S K Y", "S P Y",
    )
)

# Letter names, which a word list spells in its own way (the dictionary gives
# «a» as the article): a letter the Vietnamese text spells for the English
# reader reads with its name.
LETTER_NAMES = {
    "a": "eɪ", "b": "biː", "c": "siː", "d": "diː", "e": "iː", "f": "ɛf",
    "g": "dʒiː", "h": "eɪtʃ", "i": "aɪ", "j": "dʒeɪ", "k": "keɪ", "l": "ɛl",
    "m": "ɛm", "n": "ɛn", "o": "oʊ", "p": "piː", "q": "kjuː", "r": "ɑːr",
    "s": "ɛs", "t": "tiː", "u": "juː", "v": "viː", "w": "ˈdʌbəljuː",
    "x": "ɛks", "y": "waɪ", "z": "ziː",
}

# Keys the engine's tokenizer can meet as one word: letters joined by single
# apostrophes («don't»).
WORD_KEY = re.compile(r"[a-z]+(?:'[a-z]+)*")


# Each ARPAbet phone with its stress digit -> (sound, is a vowel, primary stress).
PHONES = {name: (sound, False, False) for name, sound in CONSONANTS.items()}
for _base, (_strong, _weak) in VOWELS.items():
    PHONES[_base + "0"] = (_weak, True, False)
    PHONES[_base + "1"] = (_strong, True, True)
    PHONES[_base + "2"] = (_strong, True, False)


def _onset_length(consonants):
    """How many of the consonants ahead of a stressed vowel begin its
    syllable: the longest run at their end that can begin a syllable."""
    for size in range(len(consonants), 1, -1):
        if consonants[-size:] in ONSET_CLUSTERS:
            return size
    return 1 if consonants and consonants[-1] != "NG" else 0


def to_ipa(phones):
    """The reading of one pronunciation, a sequence of ARPAbet phones with
    stress digits on the vowels. Raises ValueError on an unknown phone."""
    try:
        parsed = [PHONES[phone] for phone in phones]
    except KeyError as error:
        raise ValueError(f"unknown ARPAbet phone {error.args[0]!r} in {' '.join(phones)!r}") from None
    vowel_at = [i for i, phone in enumerate(parsed) if phone[1]]
    stressed = next((i for i in vowel_at if parsed[i][2]), None)
    sounds = [phone[0] for phone in parsed]
    if stressed is not None and len(vowel_at) > 1:
        before = [i for i in vowel_at if i < stressed]
        mark_at = 0
        if before:
            mark_at = stressed - _onset_length(tuple(phones[before[-1] + 1:stressed]))
        sounds.insert(mark_at, "ˈ")
    return "".join(sounds)


def parse(text):
    """(word, phones) of each line of a pronouncing dictionary in the CMU
    layout: a word («read», or «read(2)» for its second pronunciation), then
    its phones, separated by blanks; "#" starts a comment."""
    for line in text.splitlines():
        fields = line.split("#", 1)[0].split()
        if fields:
            word = fields[0]
            if word.endswith(")") and "(" in word:
                word = word[:word.index("(")]
            yield word, fields[1:]


def words(entries):
    """Readings of the words of a pronouncing dictionary, from (word, phones)
    pairs in file order. A word's first pronunciation, the dictionary's most
    usual one, is used. Words the tokenizer cannot meet whole («a.»,
    «'bout») are left out."""
    result = {}
    for word, phones in entries:
        key = word.lower()
        if key not in result and phones and WORD_KEY.fullmatch(key):
            result[key] = to_ipa(phones)
    return result
