#!/usr/bin/env python3
"""Writes the dictionary files the C++ tests read: usage make_fixtures.py OUTDIR.

Valid files come straight from tools/trvk.py; broken ones are its output
with header fields, index slots or table entries overwritten, or cut short.
"""

import importlib.util
import json
import struct
import sys
from pathlib import Path

_spec = importlib.util.spec_from_file_location(
    "trvk", Path(__file__).resolve().parents[2] / "tools" / "trvk.py")
trvk = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(trvk)
build = trvk.build

# Header fields.
STRING_COUNT, MERGED_COUNT = 8, 12
STRING_INDEX_OFFSET, MERGED_OFFSET, COMMON_OFFSET = 20, 24, 28
SECTION_COUNT, SECTION_TABLE_OFFSET, RESERVED = 32, 36, 40
OUTSIDE = 0xFFFFFFF0
U32_MAX = 0xFFFFFFFF


def field(data, offset):
    return struct.unpack_from("<I", data, offset)[0]


def patched(data, *edits):
    out = bytearray(data)
    for offset, value in edits:
        struct.pack_into("<I", out, offset, value)
    return bytes(out)


def ends_file(data, offset, size):
    assert offset + size == len(data), "fixture layout changed"
    return data


# Strict UTF-8: each value is read back as itself when valid, else as "".
UTF8_CASES = {
    "good_ascii_max": b"\x7f",
    "good_2_min": b"\xc2\x80",
    "good_2_max": b"\xdf\xbf",
    "good_3_min": b"\xe0\xa0\x80",
    "good_before_surrogates": b"\xed\x9f\xbf",
    "good_after_surrogates": b"\xee\x80\x80",
    "good_3_max": b"\xef\xbf\xbf",
    "good_4_min": b"\xf0\x90\x80\x80",
    "good_4_max": b"\xf4\x8f\xbf\xbf",
    "good_mixed": "aé中𐍈".encode(),
    "bad_lone_continuation": b"\x80",
    "bad_overlong_2": b"\xc0\xaf",
    "bad_overlong_2_c1": b"\xc1\xbf",
    "bad_overlong_3": b"\xe0\x80\xaf",
    "bad_overlong_4": b"\xf0\x80\x80\xaf",
    "bad_surrogate_high": b"\xed\xa0\x80",
    "bad_surrogate_low": b"\xed\xbf\xbf",
    "bad_above_max": b"\xf4\x90\x80\x80",
    "bad_lead_f5": b"\xf5\x80\x80\x80",
    "bad_lead_ff": b"\xff",
    "bad_truncated_at_end": b"abc\xe2\x82",
    "bad_truncated_before_ascii": b"\xe2\x82a",
    "bad_continuation_missing": b"\xc3\x28",
}


def search_tables():
    """Tables big enough that a wrong comparison or bound sends some search astray."""
    onsets = ["b", "ch", "đ", "gh", "kh", "ng", "nh", "th", "tr", "x"]
    vowels = ["a", "à", "á", "ả", "ã", "ạ", "ơ", "ư", "uô", "iê"]
    codas = ["", "n", "ng", "c", "t", "i"]
    syllables = [o + v + c for o in onsets for v in vowels for c in codas]
    merged = {s: f"m{i}" for i, s in enumerate(syllables)}
    merged.update({"ab": "ʔap", "abc": "ʔap.se", "hello": "<en>həˈloʊ", "😀": "smile", "": "empty"})
    common = {s: (f"v{i}", f"<en>e{i}") for i, s in enumerate(syllables[::3])}
    common.update({"ab": ("ʔa", "<en>æb"), "abc": ("ʔa.se", "<en>eɪ.biː.siː")})
    thai = [c + v for c in "กขคงจชซดตทนบปพมยรลวสห" for v in ["", "า", "ี", "ู", "ไ", "ำ"]]
    sections = [
        (3, {w: f"t{i}" for i, w in enumerate(thai)}),
        (4, {w: str(i * 7 % 1000) for i, w in enumerate(thai)}),
        (5, {w: w.replace("ng", "ŋ") for w in (o + v for o in ["b", "k", "m", "ng", "s"]
                                                 for v in ["a", "an", "ang", "i", "u", "ua"])}),
        (9, {"ab": "other section"}),
    ]
    present = set(merged) | set(common) | {k for _, t in sections for k in t}
    candidates = ["a", "abd", "Ab", "AB", "ABC", "ab\0", "\0", "hellO", "zzz", "~", "\U0010ffff"]
    for key in list(merged) + [k for _, t in sections for k in t]:
        candidates += [key + "z", key[:-1], key.upper(), key + "\0", "!" + key]
    absent = sorted({c for c in candidates if c not in present})
    return merged, common, sections, absent


def search_json(merged, common, sections, absent):
    def ordered(table):
        return sorted(table.items(), key=lambda kv: kv[0].encode())
    return {
        "merged": ordered(merged),
        "common": [[k, *v] for k, v in ordered(common)],
        "sections": [[sid, ordered(table)] for sid, table in sections],
        "absent": absent,
    }


def fixtures():
    out = {}

    # The longest key is counted in characters, over both tables.
    out["longest_key.trvk"] = build(merged={"ab": "x", "ươiươi": "y"}, common={"abcde": ("v", "e")})

    # Loading.
    out["empty.trvk"] = b""
    out["short31.trvk"] = b"TRVK" + bytes(27)
    out["bad_magic32.trvk"] = b"KVRT" + build(version=1)[4:]  # the magic read big-endian
    ab_v2 = build({"ab": "x"}, sections=[(3, {"กา": "kaː"})])
    out["v2_40.trvk"] = ab_v2[:40]
    out["v2_47.trvk"] = ab_v2[:47]
    for name, version in [("version0", 0), ("version1", 1), ("version2", 2), ("version_max", U32_MAX)]:
        sections = [(3, {"กา": "kaː"})] if version >= 2 else []
        out[name + ".trvk"] = build({"ab": "x"}, sections=sections, version=version)
    out["v1_header_only.trvk"] = ends_file(build(version=1), 0, 32)
    out["v2_header_only.trvk"] = ends_file(build(version=2), 0, 48)

    table_last = build({"ab": "x"}, sections=[(3, {})])
    out["section_table_at_eof.trvk"] = ends_file(table_last, field(table_last, SECTION_TABLE_OFFSET), 12)
    out["section_past_eof.trvk"] = table_last[:-1]
    # Both sums wrap to a small number in 32-bit arithmetic.
    out["section_count_huge.trvk"] = patched(build(version=2), (SECTION_COUNT, U32_MAX))
    out["section_offset_wrap.trvk"] = patched(table_last, (SECTION_TABLE_OFFSET, U32_MAX))
    out["section_count_zero_garbage.trvk"] = patched(
        build({"ab": "x"}), (SECTION_TABLE_OFFSET, U32_MAX), (RESERVED, U32_MAX), (RESERVED + 4, U32_MAX))
    out["reserved_nonzero.trvk"] = patched(ab_v2, (RESERVED, 0xDEADBEEF), (RESERVED + 4, 0x01020304))

    # Strings: ids 0 "k" and 1 "v"; the index comes after the pool.
    base = build({"k": "v"}, version=1)
    index = field(base, STRING_INDEX_OFFSET)
    pool_end = len(base) - 32  # string offsets count from the end of the header
    entry = field(base, MERGED_OFFSET)
    out["strings.trvk"] = base
    out["string_tail_no_nul.trvk"] = patched(base, (index + 4, pool_end)) + b"tail"
    out["string_at_eof.trvk"] = patched(base, (index + 4, pool_end))
    out["string_past_eof.trvk"] = patched(base, (index + 4, pool_end + 1))
    # A copy of the index at the end, with slot 2 half inside the file.
    out["string_slot_outside.trvk"] = patched(
        base + base[index:index + 8] + b"\0\0", (STRING_INDEX_OFFSET, len(base)), (STRING_COUNT, 3))
    out["value_id_out_of_range.trvk"] = patched(base, (entry + 4, 2))
    out["key_id_out_of_range.trvk"] = patched(base, (entry, 7))
    out["key_bad_utf8.trvk"] = build({b"\xff": "v"}, version=1)
    out["utf8.trvk"] = build(UTF8_CASES, version=1)

    # Searching.
    merged, common, sections, absent = search_tables()
    out["search.trvk"] = build(merged, common, sections)
    out["search.json"] = json.dumps(search_json(merged, common, sections, absent), ensure_ascii=False).encode()

    empty = build(sections=[(3, {}), (4, {})])
    table = field(empty, SECTION_TABLE_OFFSET)
    out["empty_tables_outside.trvk"] = patched(
        empty, (STRING_INDEX_OFFSET, OUTSIDE), (MERGED_OFFSET, OUTSIDE), (COMMON_OFFSET, OUTSIDE),
        (table + 8, OUTSIDE), (table + 20, OUTSIDE))

    # Tables that end the file: one probe past their end would leave it.
    one = build({"m": "v"}, version=1)
    out["one_merged_entry_last.trvk"] = ends_file(one, field(one, MERGED_OFFSET), 8)
    one = build(common={"m": ("v", "w")}, version=1)
    out["one_common_entry_last.trvk"] = ends_file(one, field(one, COMMON_OFFSET), 12)
    one = build(sections=[(3, {"m": "v"})])
    out["one_section_entry_last.trvk"] = ends_file(one, field(one, field(one, SECTION_TABLE_OFFSET) + 8), 8)

    seven = build({c: str(i + 1) for i, c in enumerate("abcdefg")}, version=1)
    ends_file(seven, field(seven, MERGED_OFFSET), 7 * 8)
    out["merged_count_past_eof.trvk"] = patched(seven, (MERGED_COUNT, 10))
    out["merged_value_cut.trvk"] = build({"a": "1", "b": "2", "c": "3"}, version=1)[:-4]
    out["common_value_cut.trvk"] = build(common={"a": ("1", "x"), "b": ("2", "y"), "c": ("3", "z")},
                                         version=1)[:-4]

    # Sections.
    out["sections_dup.trvk"] = build(sections=[
        (3, {}), (3, {"กา": "kaː"}), (5, {"a": "1"}), (5, {"b": "2"}), (9, {"x": "y"})])
    block = build(sections=[(3, {"a": "1", "b": "2", "c": "3"})])
    ends_file(block, field(block, field(block, SECTION_TABLE_OFFSET) + 8), 3 * 8)
    out["section_block_cut4.trvk"] = block[:-4]  # last value field gone
    out["section_block_cut5.trvk"] = block[:-5]  # last key field one byte short
    return out


def string_slot(data, text):
    """Offset of the string index slot whose string is `text`."""
    count, index = field(data, STRING_COUNT), field(data, STRING_INDEX_OFFSET)
    header = 48 if field(data, 4) >= 2 else 32
    for i in range(count):
        start = header + field(data, index + 4 * i)
        if data[start:start + len(text) + 1] == text.encode() + b"\0":
            return index + 4 * i
    raise ValueError(f"no string {text!r}")


def g2p_fixtures():
    """Dictionaries for the phonemizer engine's tests (test_g2p_*.cpp)."""
    out = {}
    # Phonemizing: words of each language, common words, marker and blank handling.
    out["g2p.trvk"] = build(
        merged={
            "xin": "sin˧˧", "chào": " caːw˨˩ ", "em": "ʔɛm˧˧",
            "hello": "<en>həˈloʊ", "world": "<en> wɜːld ", "en": "<en>ɛn", "a": "<en>eɪ",
            "mixed": "mi<en>kst", "empty": "", "enonly": "<en>",
            "don't": "<en>doʊnt", "rock'n'roll": "<en>ɹɒkənɹoʊl", "abc_12": "<en>abc12",
        },
        common={
            "ok": ("ʔɔk˧˦", "<en>oʊˈkeɪ"), "tin": ("tin˧˧", "<en>tɪn"),
            "x": ("ʔit˧˦", "<en>ɛks"), "y": ("i˧˧", "<en>waɪ"),
            "tôm": (" tom˧˧ ", ""), "nữa": ("nɯə˦˥", ""),
        })
    # Vietnamese function words and other words held in both tables, beside
    # English names: «hay», «do», «ba» are function words; «file», «to» not.
    out["g2p_function_words.trvk"] = build(
        merged={"xin": "sin˧˧", "hello": "<en>həˈloʊ", "world": "<en>wɜːld"},
        common={
            "hay": ("haj˧˧", "<en>heɪ"), "do": ("zɔ˧˧", "<en>duː"), "ba": ("ɓaː˧˧", "<en>bɑː"),
            "file": ("faj˧˧", "<en>faɪl"), "to": ("tɔ˧˧", "<en>tuː"),
        })
    # "a" found only in the common table, so step 3 decides its language.
    out["g2p_article.trvk"] = build(
        merged={"xin": "sin˧˧", "hello": "<en>həˈloʊ"},
        common={"a": ("a˧˧", "<en>eɪ")})
    # Tone marks of oa, oe, uy: each syllable in one placement only.
    out["g2p_tones.trvk"] = build(
        merged={"xin": "sin˧˧", "hoà": "hwaː˨˩", "khỏe": "xwɛ˧˩", "tuỳ": "twi˨˩", "hoàn": "hwaːn˨˩",
                "quý": "kwi˧˥"},
        common={"thoả": ("tʰwaː˧˩", "")})
    # Splitting: no single letters but x, q, p, z, w; pieces chosen to make costs tie or differ.
    out["g2p_split.trvk"] = build(
        merged={
            "kit": "kɪt", "kat": "kæt", "vat": "<en>",
            "bo": "bɔ", "ta": "tɑ", "tan": "tæn", "tax": "tæks", "ti": "ti", "te": "te",
            "bota": "ˈboˌta", "boti": "ˌboˌti", "bote": "ˈbote", "botan": "ˈboˌtan", "botax": "ˈboˈtax",
            "viet": "viət", "vietnam": "viətnam", "namơn": "naːməːn", "ơn": "əːn",
            "bơn": "ɓəːn", "bơnb": "ɓəːnb", "bư": "ɓɯ", "bưđš": "ˈbɯˌđš",
            "z": "<en> zed ", "w": "",
        },
        common={"x": ("ích", "<en>ɛks"), "q": ("quy", ""), "p": ("<en>pê ", ""),
                "ku": (" <en>ku ", ""), "tôm": (" tom˧˧ ", "")})
    # Latin words in Thai and Indonesian text. «day», «ram», «go», «gan»:
    # a Vietnamese merged reading and both readings in the common table;
    # «tin» only in the common table; «pc» only Vietnamese. Letters for
    # spelling: English (c, p, a), both (u, d), only Vietnamese (n); «x» is
    # in no table. Thai words in section 3, Indonesian ones in section 5,
    # where «main» is also an English word.
    out["latin.trvk"] = build(
        merged={
            "xin": "sin˧˧", "day": "zaj˧˧", "ram": "zaːm˧˧", "go": "ɣɔ˧˧", "gan": "ɣaːn˧˧",
            "pc": "peː˧˧ seː˧˧", "check": "<en>tʃɛk", "out": "<en>aʊt", "nasa": "<en>ˈnæsə",
            "main": "<en>meɪn", "c": "<en>siː", "p": "<en>piː", "a": "<en>eɪ", "d": "zeː˧˧", "n": "nɤ˨˩",
        },
        common={
            "day": ("zaj˧˧", "<en>deɪ"), "ram": ("zaːm˧˧", "<en>ræm"), "go": ("ɣɔ˧˧", "<en>ɡoʊ"),
            "gan": ("ɣaːn˧˧", "<en>ɡæn"), "tin": ("tin˧˧", "<en>tɪn"), "in": ("ʔin˧˧", "<en>ɪn"),
            "u": ("u˧˧", "<en>juː"), "d": ("zeː˧˧", "<en>diː"), "tôm": ("tom˧˧", ""),
        },
        sections=[
            (3, {"กิน": "kin˧", "ข้าว": "kʰaːw˥˩"}),
            (5, {"saya": "s a j a", "main": "m a i n"}),
        ])
    # Cache bounds: 10,001 merged and 5,001 common words.
    out["g2p_cache.trvk"] = build(
        merged={f"w{i}": f"m{i}" for i in range(10_001)},
        common={f"c{i}": (f"v{i}", f"e{i}") for i in range(5_001)})
    # A key past the end of the file: the longest key is unknown. Keys below
    # "a" are found without reaching it.
    unbounded = build(merged={"a": "x", "zz": "y"})
    out["g2p_unbounded.trvk"] = patched(unbounded, (string_slot(unbounded, "zz"), OUTSIDE))
    # Readings whose strings lie past the end of the file.
    boom = build(merged={"boom": "BOOM", "xin": "sin˧˧"}, common={"bang": ("BANG1", "BANG2")})
    out["g2p_boom.trvk"] = patched(boom, (string_slot(boom, "BOOM"), OUTSIDE), (string_slot(boom, "BANG1"), OUTSIDE))
    return out


def id_phonemize_fixtures():
    """Dictionaries for the Indonesian phonemizer's tests (test_id_phonemize*.cpp)."""
    out = {}
    out["id_words.trvk"] = build(
        merged={
            "hello": "<en>həˈloʊ", "enonly": "<en>", "upper": "<EN>ʌpɚ", "pendek": "<en",
            "short": "<en", "plain": "pleɪn", "commonly": "kɔmən", "both": "<en>bɒθ",
            # Marked English, and still spelled with Indonesian letter names.
            "be": "<en>biː", "hp": "<en>eɪtʃ piː",
        },
        common={"computer": ("", ""), "short": ("ʃɔt", ""), "commonly": ("", "<en>kɒmənli")},
        sections=[
            (3, {"pendek": "p e n d e k"}),
            (5, {
                "saya": "s a j a", "hm": "h m", "kosong": "", "spasi": " \t\u00a0 ",
                "anak-anak": "a n a k ʔ a n a k", "ganda": "  ɡ\ta\u00a0n  d a\u3000",
                "agra": "a g r a", "both": "b o θ", "jum'at": "d͡ʒ u m ʔ a t",
                "ⅻ": "d u a b ə l a s", "๓": "t i ɡ a", "m²": "m ə t ə r", "i\u0307ni": "i n i",
                # A letter name, and an acronym the section reads itself.
                "pe": "p e", "mpr": "m p r",
            }),
        ])
    # Version 1 files hold no sections at all.
    out["id_no_sections.trvk"] = build(merged={"hello": "<en>həˈloʊ"}, common={"ok": ("", "")}, version=1)
    # Every look-up reaches a string past the end of the file.
    broken = build(merged={"rusak": "RUSAK1"}, sections=[(5, {"rusak": "RUSAK2"})])
    out["id_broken.trvk"] = patched(broken, (string_slot(broken, "RUSAK2"), OUTSIDE))
    return out


def th_segment_fixtures():
    """Dictionaries for the Thai segmenter's and phonemizer's tests (test_th_*.cpp)."""
    out = {}
    # Section 4 decides alone: ขา (section 3 only) stays out of the trie.
    out["th_freq.trvk"] = build(sections=[
        (3, {"ไป": "paj˧", "มา": "maː˧", "ขา": "kʰaː˩˩˦"}),
        (4, {"ไป": "1", "มา": "3"})])
    out["th_freq_single.trvk"] = build(sections=[(4, {"ไป": "1000"})])
    # Frequency texts: +12 and 12 weigh 12; 0, 1.5 and 1 weigh 1 (total 27).
    out["th_freq_texts.trvk"] = build(sections=[
        (4, {"กา": "+12", "ขา": "12", "คา": "0", "งา": "1.5", "จา": "1"})])
    # Only section 3, with an empty key.
    out["th_lexicon.trvk"] = build(sections=[(3, {"": "", "ไป": "paj˧", "มา": "maː˧"})])
    # An empty section 4 hands over to section 3.
    out["th_freq_empty.trvk"] = build(sections=[(4, {}), (3, {"ไป": "paj˧", "มา": "maː˧"})])
    out["th_no_sections.trvk"] = build(merged={"a": "x"})
    # Section entry blocks past the end of the file.
    freq = build(sections=[(4, {"ไป": "1"})])
    out["th_freq_outside.trvk"] = patched(freq, (field(freq, SECTION_TABLE_OFFSET) + 8, OUTSIDE))
    lexicon = build(sections=[(3, {"ไป": "paj˧"})])
    out["th_lexicon_outside.trvk"] = patched(lexicon, (field(lexicon, SECTION_TABLE_OFFSET) + 8, OUTSIDE))
    # The phonemizer's words: compounds for the repetition mark, the
    # heteronyms with their context words, readings that are blank or empty.
    out["th_phonemize.trvk"] = build(sections=[(3, {
        "กิน": "kin˧", "ข้าว": "kʰaːw˥˩", "คน": "kʰon˧", "ดี": "diː˧", "คนดี": "kʰon˧ diː˧",
        "ดีคน": "diːkʰon˧",
        "เพลา": "pʰlaw˧", "เช้า": "tɕʰaːw˦˥", "แหน": "hɛːn˩˩˦", "บัว": "bua˧",
        "มา": "  ", "น้ำ": "", "ก์": " ",
    })])
    # Words of everyday sentences, so that only the words under test go to
    # the letter rules.
    out["th_sentences.trvk"] = build(sections=[(3, {
        "ภาษา": "pʰaː˧ saː˩˩˦", "ฉัน": "tɕʰan˩˩˦", "ชอบ": "tɕʰɔːp̚˥˩", "กิน": "kin˧",
        "เดือน": "dɯan˧", "นี้": "niː˦˥", "ห้า": "haː˥˩", "ลบ": "lop̚˦˥",
        "กรุณา": "ka˨˩ ru˦˥ naː˧", "ลอง": "lɔːŋ˧", "ใหม่": "maj˨˩", "ไฟล์": "faj˧",
        "เสียหาย": "sia˩˩˦ haːj˩˩˦", "สอง": "sɔːŋ˩˩˦", "บาท": "baːt̚˨˩",
        "นาฬิกา": "naː˧ li˦˥ kaː˧", "สามสิบ": "saːm˩˩˦ sip̚˨˩", "นาที": "naː˧ tʰiː˧",
        "สิบ": "sip̚˨˩", "สี่": "siː˨˩", "เวลา": "weː˧ laː˧",
    })])
    return out


def norm_dict_fixture():
    """The dictionary that the with-dictionary test binary loads into the
    Vietnamese normalizer, from tests/data/vi_norm_dict.tsv."""
    merged, common = [], []
    tsv = Path(__file__).resolve().parents[1] / "data" / "vi_norm_dict.tsv"
    for line in tsv.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        table, key, *values = line.split("\t")
        if table == "merged":
            merged.append((key, values[0]))
        elif table == "common":
            common.append((key, values[0], values[1]))
        else:
            raise ValueError(f"unknown table in {tsv}: {line!r}")
    return {"vi_norm_dict.trvk": build(merged, common)}


def main(argv):
    if len(argv) != 2:
        sys.exit(f"usage: {argv[0]} OUTDIR")
    outdir = Path(argv[1])
    outdir.mkdir(parents=True, exist_ok=True)
    for name, data in {**fixtures(), **g2p_fixtures(), **id_phonemize_fixtures(),
                       **th_segment_fixtures(), **norm_dict_fixture()}.items():
        (outdir / name).write_bytes(data)


if __name__ == "__main__":
    main(sys.argv)
