#!/usr/bin/env python3
"""Turns the common English word list into C++ string literals.

    gen_top_words.py [LIST [OUT]]

LIST defaults to data/en_top_words.txt and OUT to
src/lang/en/top_words_data.inc, both under the repository root. OUT holds the
entries as string literals separated by commas, in list order, to be included
inside an array initializer. The output depends only on the list, so running
the script again over the same list gives the same file byte for byte.

The list is checked before anything is written: 9,996 distinct entries of the
letters a to z only, with the known count of entries of each length, and the
22 words added after the frequency-ordered part at its end. Any deviation
stops the script with an error and leaves OUT untouched.
"""

import collections
import re
import sys
from pathlib import Path

import literal_list

ROOT = Path(__file__).resolve().parent.parent
DEFAULT_LIST = ROOT / "data" / "en_top_words.txt"
DEFAULT_OUT = ROOT / "src" / "lang" / "en" / "top_words_data.inc"

ENTRY_COUNT = 9996
# Entries of each length; no entry has 1 or 17 letters.
LENGTH_COUNTS = {
    2: 396, 3: 672, 4: 1128, 5: 1387, 6: 1512, 7: 1471, 8: 1169, 9: 910,
    10: 612, 11: 376, 12: 209, 13: 101, 14: 39, 15: 10, 16: 3, 18: 1,
}
LAST_FREQUENT = "poison"
ADDED_WORDS = [
    "ielts", "toeic", "toefl", "zalo", "momo", "vnpay", "shopee", "lazada",
    "tiktok", "youtube", "facebook", "instagram", "telegram", "gmail",
    "fintech", "livestream", "blockchain", "chatbot", "fanpage", "voucher",
    "homestay", "vlog",
]


def fail(message):
    sys.exit(f"gen_top_words: {message}")


def read_entries(path):
    lines = literal_list.read_lines(path, fail)
    for number, line in enumerate(lines, 1):
        if not re.fullmatch(rb"[a-z]+", line):
            fail(f"{path}:{number}: {line!r} is not made of the letters a to z only")
    return [line.decode("ascii") for line in lines]


def validate(entries):
    if len(entries) != ENTRY_COUNT:
        fail(f"{len(entries)} entries, expected {ENTRY_COUNT}")
    seen = set()
    for number, word in enumerate(entries, 1):
        if word in seen:
            fail(f"line {number}: {word!r} repeats an earlier entry")
        seen.add(word)
    lengths = collections.Counter(len(word) for word in entries)
    if lengths != LENGTH_COUNTS:
        wrong = sorted(set(lengths) | set(LENGTH_COUNTS))
        detail = ", ".join(
            f"{n}: {lengths.get(n, 0)} (expected {LENGTH_COUNTS.get(n, 0)})"
            for n in wrong if lengths.get(n, 0) != LENGTH_COUNTS.get(n, 0))
        fail(f"entries by length differ: {detail}")
    tail = entries[-len(ADDED_WORDS) - 1:]
    if tail != [LAST_FREQUENT] + ADDED_WORDS:
        fail(f"the list does not end with {LAST_FREQUENT!r} and the added words: {tail}")


if __name__ == "__main__":
    literal_list.main(sys.argv, DEFAULT_LIST, DEFAULT_OUT, read_entries, validate)
