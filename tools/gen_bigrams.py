#!/usr/bin/env python3
"""Turns the Vietnamese syllable-pair list into C++ string literals.

    gen_bigrams.py [LIST [OUT]]

LIST defaults to data/vi_bigrams.txt (made by tools/make_bigrams.py) and OUT
to src/lang/vi/text/bigrams_data.inc, both under the repository root. OUT holds
the entries as string literals separated by commas, in list order, to be
included inside an array initializer. The output depends only on the list,
so running the script again over the same list gives the same file byte for
byte.

The list is checked before anything is written: at most MAX_PAIRS entries,
distinct and in ascending byte order, each two unaccented syllables (an
onset and a rhyme of the lists below) joined by one space. Any deviation
stops the script with an error and leaves OUT untouched.
"""

import sys
from pathlib import Path

import literal_list

ROOT = Path(__file__).resolve().parent.parent
DEFAULT_LIST = ROOT / "data" / "vi_bigrams.txt"
DEFAULT_OUT = ROOT / "src" / "lang" / "vi" / "text" / "bigrams_data.inc"

MAX_PAIRS = 41562
ONSETS = ["ngh", "ch", "gh", "gi", "kh", "ng", "nh", "ph", "qu", "th", "tr",
          "b", "c", "d", "g", "h", "k", "l", "m", "n", "p", "r", "s", "t", "v", "x", ""]
RHYMES = frozenset("""
    a ac ach ai am an ang anh ao ap at au ay e ec ech em en eng enh eo ep et eu
    i ia ich iec iem ien ieng iep iet ieu im in inh ip it iu o oa oac oach oai
    oan oang oanh oap oat oay oc oe oen oeo oi om on ong ooc oong op ot u ua
    uan uat uay uc ue uech uenh ui um un ung uo uoc uoi uom uon uong uot uou
    up ut uu uy uya uych uyen uyet uynh uyt uyu y yem yen yet yeu""".split())


def fail(message):
    sys.exit(f"gen_bigrams: {message}")


def is_syllable(word):
    return any(word.startswith(onset) and word[len(onset):] in RHYMES for onset in ONSETS)


def read_entries(path):
    lines = literal_list.read_lines(path, fail)
    entries = []
    for number, line in enumerate(lines, 1):
        halves = line.split(b" ")
        if len(halves) != 2 or not all(h.isascii() and is_syllable(h.decode()) for h in halves):
            fail(f"{path}:{number}: {line!r} is not two syllables joined by one space")
        entries.append(line.decode("ascii"))
    return entries


def validate(entries):
    if not 0 < len(entries) <= MAX_PAIRS:
        fail(f"{len(entries)} entries, expected 1 to {MAX_PAIRS}")
    for number in range(1, len(entries)):
        if entries[number - 1].encode() >= entries[number].encode():
            fail(f"line {number + 1}: {entries[number]!r} is not after {entries[number - 1]!r}")


if __name__ == "__main__":
    literal_list.main(sys.argv, DEFAULT_LIST, DEFAULT_OUT, read_entries, validate)
