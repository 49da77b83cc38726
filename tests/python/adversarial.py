"""Worst-case texts for the rule engines: long runs of what one pattern
repeats (digits, separators, factors, brackets, marks), each a family that
can be made any size. Used by the long-input tests and the soak."""

import itertools

# name -> the unit the family repeats; a family of size n repeats it until
# the text holds n characters.
FAMILIES = {
    "digits": "1",
    "zeros": "0",
    "thai digits": "๑",
    "spaces": " ",
    "tabs and spaces": " \t",
    "line breaks": "\n",
    "letters": "a",
    "capitals": "A",
    "thai letters": "ก",
    "product x": "1x",
    "product times": "1×",
    "spaced product": "1 x ",
    "thousands dots": ".000",
    "decimal commas": "1,",
    "dashes": "1-",
    "en dashes": "1–",
    "minus signs": "−1",
    "dotted words": "a.",
    "slashes": "a/",
    "backslashes": "a\\",
    "backslash paths": "\\a",
    "share paths": "\\\\a",
    "slash paths": "/a",
    "drive path": "C:\\a",
    "url": "http://a.vn/a",
    "identifier": "a_b",
    "dotted capitals": "A.B ",
    "e-mail": "a.b@c",
    "dates": "1/1/",
    "colons": "1:",
    "hex groups": "ab:",
    "open brackets": "(",
    "open bracket and spaces": "( ",
    "bars": "|",
    "bar and letters": "|a",
    "percent": "1%",
    "plus": "+1",
    "carets": "1^",
    "primes": "1'",
    "quotes": "\"",
    "ampersands": "A&",
    "capital dots": "A.",
    "unclosed en tags": "<en>",
    "unclosed math tags": "<math>",
    "at signs": "a@a.",
    "marks": "a" + "\u0301" * 40,
    "vietnamese": "xin chào ",
    "units": "1km",
    "money": "1k",
    "emoji": "😀",
}


def text(unit, size):
    """`unit` repeated to `size` characters (the last repetition may be cut)."""
    times = size // len(unit) + 1
    return "".join(itertools.repeat(unit, times))[:size]
