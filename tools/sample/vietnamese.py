"""Every Vietnamese syllable from the spelling rules, with its Hanoi reading.

    syllables() -> dict of syllable (lower case, NFC) -> reading

A syllable is an onset, a rhyme and a tone. The reading is the onset's sound,
the rhyme's sound (a leading w for the glide of «hoa», «quê», «thuỷ») and the
tone's contour, in the notation of data/demo_dict.tsv: «khoảng» reads
"xwaːŋ˧˩˧", «người» "ŋɨəj˨˩". Open-vowel rhymes that start with a glide
(«oa», «oe», «uy») are written with the tone mark in both places in use:
«hoà» and «hòa», «thuỷ» and «thủy».

The tables below are the whole rule set; nothing is read from elsewhere.
"""

import unicodedata

# Onset spelling -> sound. "" is a syllable that starts with its vowel (a
# glottal stop in Hanoi). c/k/q, g/gh and ng/ngh are one sound each, spelled
# by the vowel that follows (ONSET_BEFORE_FRONT, and qu for the glide).
ONSETS = {
    "": "ʔ", "b": "ɓ", "c": "k", "ch": "c", "d": "z", "đ": "ɗ", "g": "ɣ",
    "gi": "z", "h": "h", "kh": "x", "l": "l", "m": "m", "n": "n", "ng": "ŋ",
    "nh": "ɲ", "p": "p", "ph": "f", "r": "z", "s": "s", "t": "t", "th": "tʰ",
    "tr": "c", "v": "v", "x": "s", "qu": "k",
}

# Before e, ê, i (y) and iê (ia) these onsets change their spelling.
ONSET_BEFORE_FRONT = {"c": "k", "g": "gh", "ng": "ngh"}

# Onsets that take the glide (o/u after them, qu for c): «hoa», «thuỷ»,
# «ngoài», «quê»; lip consonants only in loans («buýt», «voan»); gi never.
GLIDE_ONSETS = ("", "b", "ch", "d", "đ", "g", "h", "kh", "l", "m", "n", "ng",
                "nh", "p", "ph", "r", "s", "t", "th", "tr", "v", "x", "qu")

# Onsets after which a bare «i» may also be written «y» («tỉ», «tỷ»).
Y_FOR_I_ONSETS = ("", "c", "h", "l", "m", "n", "s", "t", "v", "d", "r", "x")

# Rhymes without the glide: spelling -> sound. After u, o and ô a final ng or
# c closes with the lips (ŋ͡m, k͡p); «anh», «ach», «ênh», «êch» have the
# palatal ending j, «inh», «ich» a plain ŋ, k.
RHYMES = {
    "a": "aː", "ai": "aːj", "ao": "aːw", "au": "aw", "ay": "aj",
    "am": "aːm", "an": "aːn", "ang": "aːŋ", "anh": "ajŋ",
    "ap": "aːp", "at": "aːt", "ac": "aːk", "ach": "ajk",
    "ăm": "am", "ăn": "an", "ăng": "aŋ", "ăp": "ap", "ăt": "at", "ăc": "ak",
    "ăk": "ak",  # the Central Highlands' names: «Đắk Lắk»
    "âm": "əm", "ân": "ən", "âng": "əŋ", "âp": "əp", "ât": "ət", "âc": "ək",
    "âu": "əw", "ây": "əj",
    "e": "ɛ", "eo": "ɛw", "em": "ɛm", "en": "ɛn", "eng": "ɛŋ",
    "ep": "ɛp", "et": "ɛt", "ec": "ɛk",
    "ê": "e", "êu": "ew", "êm": "em", "ên": "en", "ênh": "ejŋ",
    "êp": "ep", "êt": "et", "êch": "ejk",
    "i": "i", "iu": "iw", "im": "im", "in": "in", "inh": "iŋ",
    "ip": "ip", "it": "it", "ich": "ik",
    "ia": "iə", "iêu": "iəw", "iêm": "iəm", "iên": "iən", "iêng": "iəŋ",
    "iêp": "iəp", "iêt": "iət", "iêc": "iək",
    "o": "ɔ", "oi": "ɔj", "om": "ɔm", "on": "ɔn", "ong": "awŋ͡m",
    "op": "ɔp", "ot": "ɔt", "oc": "awk͡p", "oong": "ɔŋ", "ooc": "ɔk",
    "ô": "o", "ôi": "oj", "ôm": "om", "ôn": "on", "ông": "əwŋ͡m",
    "ôp": "op", "ôt": "ot", "ôc": "əwk͡p",
    "ơ": "əː", "ơi": "əːj", "ơm": "əːm", "ơn": "əːn", "ơp": "əːp", "ơt": "əːt",
    "u": "u", "ui": "uj", "um": "um", "un": "un", "ung": "uŋ͡m",
    "up": "up", "ut": "ut", "uc": "uk͡p",
    "ua": "uə", "uôi": "uəj", "uôm": "uəm", "uôn": "uən", "uông": "uəŋ",
    "uôt": "uət", "uôc": "uək",
    "ư": "ɨ", "ưi": "ɨj", "ưu": "ɨw", "ưm": "ɨm", "ưn": "ɨn", "ưng": "ɨŋ",
    "ưt": "ɨt", "ưc": "ɨk",
    "ưa": "ɨə", "ươi": "ɨəj", "ươu": "ɨəw", "ươm": "ɨəm", "ươn": "ɨən",
    "ương": "ɨəŋ", "ươp": "ɨəp", "ươt": "ɨət", "ươc": "ɨək",
}

# Rhymes with the glide, spelled as after a consonant other than q; after q
# the glide is written u («qua», «quen»). Sound: w and the vowel's sound.
GLIDE_RHYMES = {
    "oa": "waː", "oai": "waːj", "oao": "waːw", "oay": "waj",
    "oam": "waːm", "oan": "waːn", "oang": "waːŋ", "oanh": "wajŋ",
    "oap": "waːp", "oat": "waːt", "oac": "waːk", "oach": "wajk",
    "oăm": "wam", "oăn": "wan", "oăng": "waŋ", "oăt": "wat", "oăc": "wak",
    "oe": "wɛ", "oeo": "wɛw", "oem": "wɛm", "oen": "wɛn", "oet": "wɛt",
    "uân": "wən", "uâng": "wəŋ", "uât": "wət", "uây": "wəj",
    "uê": "we", "uên": "wen", "uênh": "wejŋ", "uêt": "wet", "uêch": "wejk",
    "uơ": "wəː",
    "uy": "wi", "uyu": "wiw", "uyn": "win", "uynh": "wiŋ", "uyp": "wip",
    "uyt": "wit", "uych": "wik",
    "uya": "wiə", "uyên": "wiən", "uyêt": "wiət",
}

# Tone: combining mark (None for the level tone) and contour. A rhyme that
# ends in p, t, c, ch (or k) takes only the rising and the heavy tone.
TONES = (
    (None, "˧˧"),        # ngang
    ("\u0300", "˨˩"),    # huyền
    ("\u0301", "˧˥"),    # sắc
    ("\u0309", "˧˩˧"),   # hỏi
    ("\u0303", "˧ˀ˥"),   # ngã
    ("\u0323", "˧ˀ˨ʔ"),  # nặng
)
CHECKED_TONES = TONES[2], TONES[5]
STOP_ENDINGS = ("p", "t", "c", "ch", "k")

VOWELS = set("aăâeêioôơuưy")
MARKED_VOWELS = set("ăâêôơư")
FRONT_STARTS = ("e", "ê", "i", "y")
# Open glide rhymes whose tone mark the older spelling puts on the first vowel.
OLD_STYLE_OPEN = ("oa", "oe", "uy")


def _tone_positions(spelled, vowel_start):
    """Indices in `spelled` where the tone mark goes: the modern place first,
    then the older one where it differs. `vowel_start` skips the u of qu and
    the i of gi, which belong to the onset."""
    vowels = [i for i in range(vowel_start, len(spelled)) if spelled[i] in VOWELS]
    # A vowel cluster of gi + i keeps the i: «gì».
    if not vowels:
        vowels = [i for i in range(len(spelled)) if spelled[i] in VOWELS][-1:]
    marked = [i for i in vowels if spelled[i] in MARKED_VOWELS]
    if marked:
        return [marked[-1]]
    closed = vowels[-1] < len(spelled) - 1
    cluster = spelled[vowels[0]:vowels[-1] + 1]
    if closed or cluster in OLD_STYLE_OPEN:
        modern = vowels[-1]
    elif len(vowels) == 3:
        modern = vowels[1]
    else:
        modern = vowels[0]
    if not closed and cluster in OLD_STYLE_OPEN:
        return [modern, vowels[0]]
    return [modern]


def _with_mark(spelled, index, mark):
    return unicodedata.normalize("NFC", spelled[:index + 1] + mark + spelled[index + 1:])


def _spell(onset, rhyme, glide):
    """The spelling of onset + rhyme, or None where the spelling rules leave
    no such syllable."""
    if glide:
        if onset not in GLIDE_ONSETS:
            return None
        if onset == "qu":
            rhyme = "u" + rhyme[1:] if rhyme[0] == "o" else rhyme
            return "q" + rhyme
        return onset + rhyme
    if onset == "qu":
        # q takes no rhyme of its own but uô: «quốc» is q + uôc.
        return "q" + rhyme if rhyme.startswith("uô") else None
    front = rhyme.startswith(FRONT_STARTS)
    if front and onset in ONSET_BEFORE_FRONT:
        onset = ONSET_BEFORE_FRONT[onset]
    if onset == "":
        # iê after no onset is written yê: «yên», «yêu».
        return "y" + rhyme[1:] if rhyme.startswith("iê") else rhyme
    if onset == "gi" and rhyme.startswith("ê") and rhyme != "ê":
        # «giết», «giễu» are gi + iêt, gi + iêu, written with one i.
        return None
    if onset == "gi" and rhyme.startswith("i"):
        # gi + i is written once («gì», «gìn», «giếng»); «gia», «giu» are gi + a, gi + u.
        return None if rhyme in ("ia", "iu") else "g" + rhyme
    return onset + rhyme


def _spellings(onset, rhyme, glide):
    spelled = _spell(onset, rhyme, glide)
    if spelled is None:
        return []
    found = [spelled]
    if rhyme == "i" and onset in Y_FOR_I_ONSETS:
        found.append(spelled[:-1] + "y")
    if glide and onset == "qu" and rhyme.startswith("uy"):
        found.append("qui" + rhyme[2:])  # the older «qui», «quít»
    return found


def syllables():
    result = {}
    tables = ((RHYMES, False), (GLIDE_RHYMES, True))
    for onset, onset_sound in ONSETS.items():
        for rhymes, glide in tables:
            for rhyme, rhyme_sound in rhymes.items():
                sound = onset_sound + rhyme_sound
                tones = CHECKED_TONES if rhyme.endswith(STOP_ENDINGS) else TONES
                for spelled in _spellings(onset, rhyme, glide):
                    vowel_start = 2 if spelled.startswith(("qu", "gi")) else 0
                    positions = _tone_positions(spelled, vowel_start)
                    for mark, contour in tones:
                        if mark is None:
                            result.setdefault(spelled, sound + contour)
                            continue
                        for index in positions:
                            result.setdefault(_with_mark(spelled, index, mark), sound + contour)
    return result
