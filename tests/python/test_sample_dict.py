"""The sample dictionary of scripts/demo: the Vietnamese syllable rules, the
English readings from ARPAbet, and what the built sample reads."""

import os
import re
import subprocess
import sys
from pathlib import Path

import pytest

import trvk
from conftest import SPECIAL_OUTPUTS, special_file
from acceptance_tables import data_lines
from sample import english, indonesian, vietnamese

ROOT = Path(__file__).resolve().parents[2]
DATA = Path(__file__).resolve().parents[1] / "data"
TONE_LETTERS = set("˥˦˧˨˩")
# The letters whose presence makes a word Vietnamese.
VIETNAMESE_LETTERS = set("àáảãạăằắẳẵặâầấẩẫậèéẻẽẹêềếểễệìíỉĩịòóỏõọôồốổỗộơờớởỡợùúủũụưừứửữựỳýỷỹỵđ")
ENGLISH_LETTER_NAMES = {
    "eɪ", "biː", "siː", "diː", "iː", "ɛf", "dʒiː", "eɪtʃ", "aɪ", "dʒeɪ", "keɪ", "ɛl", "ɛm",
    "ɛn", "oʊ", "piː", "kjuː", "ɑːr", "ɛs", "tiː", "juː", "viː", "ˈdʌbəljuː", "ɛks", "waɪ", "ziː",
}


@pytest.fixture(scope="module")
def syllables():
    return vietnamese.syllables()


def hand_written_vietnamese():
    merged, common, _ = trvk.read_words(ROOT / "data" / "demo_dict.tsv")
    rows = [(key, reading) for key, reading in merged.items() if not reading.startswith("<en>")]
    return rows + [(key, readings[0]) for key, readings in common.items()]


def test_the_rules_read_every_hand_written_syllable_alike(syllables):
    rows = hand_written_vietnamese()
    assert rows
    wrong = {key: (reading, syllables.get(key)) for key, reading in rows if syllables.get(key) != reading}
    assert wrong == {}


@pytest.mark.parametrize(
    "syllable, reading",
    [
        # Both places of the tone mark on an open glide rhyme.
        ("hòa", "hwaː˨˩"), ("hoà", "hwaː˨˩"), ("thủy", "tʰwi˧˩˧"), ("thuỷ", "tʰwi˧˩˧"),
        ("khỏe", "xwɛ˧˩˧"), ("khoẻ", "xwɛ˧˩˧"),
        # One sound, spelled by the vowel after it: c/k/q, g/gh, ng/ngh.
        ("kìa", "kiə˨˩"), ("ghế", "ɣe˧˥"), ("nghiêng", "ŋiəŋ˧˧"), ("quyển", "kwiən˧˩˧"),
        # qu before uô, gi before i, iê after no onset.
        ("quốc", "kuək˧˥"), ("gì", "zi˨˩"), ("giết", "ziət˧˥"), ("giếng", "ziəŋ˧˥"),
        ("yến", "ʔiən˧˥"),
        # Three-vowel rhymes, lip-closed and palatal endings, loans.
        ("khuỷu", "xwiw˧˩˧"), ("ngoặc", "ŋwak˧ˀ˨ʔ"), ("thuở", "tʰwəː˧˩˧"), ("học", "hawk͡p˧ˀ˨ʔ"),
        ("ếch", "ʔejk˧˥"), ("chênh", "cejŋ˧˧"), ("buýt", "ɓwit˧˥"), ("đắk", "ɗak˧˥"),
        ("tỉ", "ti˧˩˧"), ("tỷ", "ti˧˩˧"),
    ],
)
def test_syllables_read_by_the_spelling_rules(syllables, syllable, reading):
    assert syllables[syllable] == reading


@pytest.mark.parametrize(
    "spelling",
    [
        "ce", "ge", "ngi", "ka", "gha", "ngha", "coa", "kuy",  # the wrong one of c/k, g/gh, ng/ngh, qu
        "bac", "bàc", "hỏp",  # a stop ending takes only the rising or the heavy tone
        "hòan", "hòang",  # with a final consonant the mark sits on the last vowel
    ],
)
def test_spellings_the_rules_forbid_are_not_syllables(syllables, spelling):
    assert spelling not in syllables


@pytest.mark.parametrize(
    "phones, reading",
    [
        ("K AE1 T", "kæt"),  # one syllable: no stress mark
        ("T AH0 D EY1", "təˈdeɪ"),
        ("IH0 G Z AE1 M P AH0 L", "ɪɡˈzæmpəl"),  # «gz» cannot begin a syllable
        ("IH0 N S T AO1 L", "ɪnˈstɔːl"),
        ("AE0 B S T R AE1 K T", "æbˈstrækt"),
        ("S IH1 NG ER0", "ˈsɪŋɚ"),
        ("B ER1 TH D EY2", "ˈbɝːθdeɪ"),  # secondary stress unmarked
        ("HH AE1 P IY0", "ˈhæpi"),
        ("DH AH0", "ðə"),
    ],
)
def test_arpabet_to_ipa(phones, reading):
    assert english.to_ipa(phones.split()) == reading


def test_an_unknown_phone_is_refused():
    with pytest.raises(ValueError, match="QQ1"):
        english.to_ipa(["K", "QQ1"])


def test_pronouncing_dictionary_keeps_first_pronunciation_of_words_the_tokenizer_meets():
    text = "read R EH1 D\nread(2) R IY1 D\na. EY1\n'bout B AW1 T\ndon't D OW1 N T # a comment\nAbc EY1 B IY1 S IY1\n"
    assert english.words(english.parse(text)) == {"read": "rɛd", "don't": "doʊnt", "abc": "ˈeɪbiːsiː"}


@pytest.mark.parametrize(
    "reading, phones",
    [
        ("har ɡa ɲa", "h a r ɡ a ɲ a"),
        ("stra tə ɡi", "str a t ə ɡ i"),
        ("a ir", "a i r"),
        ("pan tai", None),  # two vowels in one syllable: no safe split
        ("", None),
    ],
)
def test_indonesian_phones_of_a_rules_reading(reading, phones):
    assert indonesian.phones(reading) == phones


# ---- the built sample ----

@pytest.fixture(scope="module")
def sample(tmp_path_factory):
    """The sample as scripts/setup builds it, from the tools as they are now."""
    import sample_dict

    path = tmp_path_factory.mktemp("sample") / "sample.trvk"
    sample_dict.build(path)
    return path


@pytest.fixture(scope="module")
def sample_g2p(sample):
    import tarvek_core

    return tarvek_core.G2P(str(sample))


@pytest.fixture(scope="module")
def sample_tables(sample):
    merged, common, _ = trvk.read(sample)
    return merged, common


TOKEN = re.compile(r"(?i)(<en>.*?</en>)|(\w+(?:['’]\w+)*)|([^\w\s])")
WORD = re.compile(r"\w+(?:['’]\w+)*")


def words_of(line):
    """(word, inside an <en> span) of a normalized line, in order."""
    found = []
    for match in TOKEN.finditer(line):
        if match.group(1):
            found += [(word, True) for word in WORD.findall(re.sub(r"(?i)</?en>", " ", match.group(1)))]
        elif match.group(2):
            found.append((match.group(2), False))
    return found


def normalized_lines():
    for path in sorted(DATA.glob("*vi*acceptance*.tsv")):
        for number, fields in data_lines(path):
            yield f"{path.name}:{number}", fields[1]


# Words of the tables' normalized lines that are no Vietnamese syllable: names
# of saints and places written as one word, brands, run-together words and
# abbreviations that the tables leave as written, for the split to read.
NO_SYLLABLES = {
    "phaolô", "lêô", "bênêđictô", "piô", "đt", "xcan", "zalo", "paracetamol", "fansipan", "ielts",
    "wi", "zverev", "djokovic", "tivi", "gioan", "inox", "haha", "tuoi", "nginx", "py", "tik",
    "tok", "ctrl", "campuchia", "clasico", "viettel", "messi", "sabalenka", "inspiron", "omo",
    "monthong", "rerum", "novarum", "avogadro", "hotro", "congty", "vn", "vol", "iso",
    "vnexpress", "vietcombank", "wc", "mn", "dalat", "tuyen", "techcombank", "chuyen",
}


def test_every_word_outside_english_spans_of_the_vietnamese_tables_is_in_the_sample(sample_tables):
    merged, common = sample_tables
    missing, english_only = set(), set()
    for where, line in normalized_lines():
        for word, in_span in words_of(line):
            key = word.lower()
            if in_span or key in NO_SYLLABLES:
                continue
            if key not in merged and key not in common:
                missing.add((key, where))
            elif set(key) & VIETNAMESE_LETTERS and merged.get(key, "").startswith("<en>"):
                english_only.add((key, where))
    assert missing == set()
    assert english_only == set()


def test_vietnamese_words_of_the_tables_read_as_vietnamese(sample_g2p, sample_tables):
    """No letter left unread, and a word the sample holds as Vietnamese only
    gets its toned reading, never English letter names."""
    merged, common = sample_tables
    unread, spelled = [], []
    for where, line in normalized_lines():
        phonemes = sample_g2p.phonemize(line)
        if set(phonemes) & VIETNAMESE_LETTERS:
            unread.append((where, phonemes))
        words = words_of(line)
        if any(word.lower() not in merged and word.lower() not in common for word, _ in words):
            continue  # a word the split reads in pieces: the parts no longer line up
        parts = [part.strip(".,!?") for part in phonemes.split(" ")]
        parts = [part for part in parts if part]
        assert len(parts) == len(words), (where, line, phonemes)
        for (word, in_span), part in zip(words, parts):
            reading = merged.get(word.lower(), "<en>")
            if not in_span and not reading.startswith("<en>"):
                if part in ENGLISH_LETTER_NAMES or not TONE_LETTERS & set(part):
                    spelled.append((where, word, part))
    assert unread == []
    assert spelled == []


@pytest.mark.parametrize(
    "text, phonemes",
    [
        ("hẹn gặp lại!", "hɛn˧ˀ˨ʔ ɣap˧ˀ˨ʔ laːj˧ˀ˨ʔ!"),
        ("phở bò", "fəː˧˩˧ ɓɔ˨˩"),
        ("chúc mừng năm mới, hẹn gặp lại!", "cuk͡p˧˥ mɨŋ˨˩ nam˧˧ məːj˧˥, hɛn˧ˀ˨ʔ ɣap˧ˀ˨ʔ laːj˧ˀ˨ʔ!"),
        ("hòa bình và hoà bình", "hwaː˨˩ ɓiŋ˨˩ vaː˨˩ hwaː˨˩ ɓiŋ˨˩"),
        # English: the pronouncing dictionary, and the letters by their names.
        ("<en>an example</en>", "æn ɪɡˈzæmpəl"),
        ("<en>u s d</en>", "juː ɛs diː"),
    ],
)
def test_sample_reads_everyday_text(sample_g2p, text, phonemes):
    assert sample_g2p.phonemize(text) == phonemes


def test_sample_reads_indonesian_words_that_are_also_english_as_indonesian(sample_g2p, sample_tables):
    merged, _ = sample_tables
    assert merged["lima"].startswith("<en>")
    assert sample_g2p.phonemize_id("Harganya lima ribu rupiah.") == "har ɡa ɲa li ma ri bu ru pi ah."
    # Outside Indonesian text the English reading stays.
    assert sample_g2p.phonemize("<en>lima</en>") == merged["lima"].removeprefix("<en>")


def test_sample_thai_words_segment_and_read_by_the_thai_rules(sample, sample_g2p):
    _, _, sections = trvk.read(sample)
    thai = dict(sections)
    assert {"ฉัน", "กิน", "ข้าว"} <= thai[3].keys()
    assert all(count.isdigit() for count in thai[4].values())
    assert [text for text, _ in sample_g2p.segment_th("ฉันกินข้าว")] == ["ฉัน", "กิน", "ข้าว"]
    # «กิน»: a mid-class consonant in a live syllable without a tone mark, mid tone.
    assert thai[3]["กิน"] == "kin˧"
    assert sample_g2p.phonemize_th("กิน") == "kin˧"


EVERYDAY_WORDS = DATA / "everyday_words"
THAI_LETTERS = re.compile("[\u0e00-\u0e7f]")


def everyday_words(language):
    return (EVERYDAY_WORDS / f"{language}.txt").read_text(encoding="utf-8").split("\n")[:-1]


@pytest.fixture(scope="module")
def rules_only(tmp_path_factory):
    """A G2P of an empty dictionary: it reads by the letter rules alone."""
    import tarvek_core

    path = tmp_path_factory.mktemp("rules") / "rules.trvk"
    trvk.write(path)
    return tarvek_core.G2P(str(path))


# Everyday words listed by a speaker of each language, not from these
# tables: greetings, pronouns, small words, numbers, days, months, common
# verbs, nouns and adjectives, and the largest cities.
def test_everyday_vietnamese_words_read_as_vietnamese_syllables(sample_g2p, sample_tables):
    """Each syllable gets its toned reading: an English reading has no tone
    letter, and a letter left unread is a Vietnamese letter. A word the
    sample holds in both languages («hay», «to») is chosen by its
    neighbours, so it is read after a Vietnamese one; alone, it may be the
    English word."""
    _, common = sample_tables
    wrong = []
    for word in everyday_words("vi"):
        before = "tôi " if word.lower() in common else ""
        reading = sample_g2p.phonemize(before + word)
        parts = reading.split(" ")[len(before.split()):]
        if len(parts) != len(word.split()) or any(not TONE_LETTERS & set(part) for part in parts) \
                or set(reading) & VIETNAMESE_LETTERS:
            wrong.append((word, reading))
    assert wrong == []


def test_everyday_thai_words_read_as_thai_syllables(sample_g2p):
    """No Thai letter is left unread and every syllable carries its tone."""
    wrong = []
    for word in everyday_words("th"):
        reading = sample_g2p.phonemize_th(word)
        if not reading or THAI_LETTERS.search(reading) or any(not TONE_LETTERS & set(part) for part in reading.split()):
            wrong.append((word, reading))
    assert wrong == []


@pytest.mark.parametrize(
    "word, phonemes",
    [
        # ทร read as ท with the linking "ra" of the compound, and ทร์ silent.
        ("โทรศัพท์", "tʰoː˧ ra˦˥ sap̚˨˩"),
        ("วันจันทร์", "wan˧ tɕan˧"),
        # A compound's first member linking with its last letter sounded twice.
        ("นนทบุรี", "non˧ tʰa˦˥ bu˨˩ riː˧"),
        ("มกราคม", "mok̚˦˥ ka˨˩ raː˧ kʰom˧"),
        ("พฤษภาคม", "pʰrɯt̚˦˥ sa˨˩ pʰaː˧ kʰom˧"),
        # The native ทร stays ส.
        ("ทราบ", "saːp̚˥˩"),
    ],
)
def test_everyday_thai_words_of_loanword_spellings(sample_g2p, word, phonemes):
    assert sample_g2p.phonemize_th(word) == phonemes


def test_everyday_indonesian_words_read_by_the_indonesian_rules(sample_g2p, rules_only):
    """Neither English nor another reading: what the Indonesian rules alone
    say, the words' spelling being regular."""
    wrong = []
    for word in everyday_words("id"):
        reading, by_rules = sample_g2p.phonemize_id(word), rules_only.phonemize_id(word)
        if reading != by_rules or not reading:
            wrong.append((word, reading, by_rules))
    assert wrong == []


# ---- what the command line refuses ----

def run_sample_dict(*args):
    # The timeout turns a hang on a FIFO into a failure.
    return subprocess.run([sys.executable, str(ROOT / "tools" / "sample_dict.py"), *map(str, args)],
                          capture_output=True, text=True, timeout=60)


@pytest.mark.parametrize("kind, test, says", SPECIAL_OUTPUTS)
def test_sample_dict_leaves_a_special_output_as_it_is(tmp_path, kind, test, says):
    out = special_file(tmp_path, kind)
    done = run_sample_dict(out)
    assert done.returncode == 1
    assert done.stderr == f"sample_dict.py: {out} {says}, not a dictionary file: not replacing it\n"
    assert test(os.lstat(out).st_mode)
    assert [p.name for p in tmp_path.iterdir()] == [kind]


def test_sample_dict_refuses_an_empty_output_path():
    done = run_sample_dict("")
    assert (done.returncode, done.stderr) == (1, "sample_dict.py: the output path is empty\n")


@pytest.fixture
def hand_kept(tmp_path, monkeypatch):
    """Points the tool at a hand-kept list of the test's own."""
    import sample_dict

    path = tmp_path / "hand.tsv"
    monkeypatch.setattr(sample_dict, "HAND_KEPT", path)
    return path


@pytest.mark.parametrize(
    "lines, says",
    [
        (["xin\tsin", "# again", "xin\tsin˧˧"], ":3: 'xin' appears twice (first on line 1)"),
        (["chào \tcaːw˨˩"], ":1: word 'chào ' has blanks around it"),
        (["Xin\tsin"], ":1: word 'Xin' has upper-case letters"),
    ],
    ids=["twice", "blank", "capital"],
)
def test_sample_dict_names_the_bad_lines_of_its_hand_kept_list(hand_kept, tmp_path, capsys, lines, says):
    import sample_dict

    hand_kept.write_text("\n".join(lines) + "\n", encoding="utf-8")
    out = tmp_path / "sample.trvk"
    assert sample_dict.main(["sample_dict.py", str(out)]) == 1
    errors = capsys.readouterr().err.splitlines()
    assert len(errors) == 2 and errors[0].startswith(f"sample_dict.py: {hand_kept}{says}"), errors
    assert errors[1] == f"sample_dict.py: {hand_kept} refused: {out} not written"
    assert not out.exists()


@pytest.mark.parametrize("before", [b"", b"xin\tsin\n"], ids=["empty", "with-words"])
def test_sample_dict_never_writes_over_its_hand_kept_list(hand_kept, capsys, before):
    import sample_dict

    hand_kept.write_bytes(before)
    assert sample_dict.main(["sample_dict.py", str(hand_kept)]) == 1
    assert capsys.readouterr().err == f"sample_dict.py: {hand_kept} is the input {hand_kept}: not replacing it\n"
    assert hand_kept.read_bytes() == before


def test_a_byte_order_mark_before_a_hand_kept_comment_is_skipped(tmp_path):
    source = tmp_path / "hand.tsv"
    source.write_bytes("\ufeff# Words the sources lack.\nxin\tsin˧˧\ncan\tkaːn˧˧\t<en>kæn\n".encode("utf-8"))
    assert trvk.read_words(source) == ({"xin": "sin˧˧"}, {"can": ("kaːn˧˧", "<en>kæn")}, [])
