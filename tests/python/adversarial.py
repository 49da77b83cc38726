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


# One call of a Normalizer method on a family's text, in a fresh child: how
# far its peak resident set (VmHWM) rose above the resident set before the
# call, and the result's own size (its UTF-8 form and the Python string made
# from it, which stand side by side when the call returns). A short call
# first builds the patterns and tables, so that they do not count.
_PEAK_CHILD = r"""
import json, sys
sys.path.insert(0, sys.argv[1])
import adversarial, tarvek_core

def status(field):
    with open("/proc/self/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1]) * 1024
    raise RuntimeError(field)

unit, size, method = json.loads(sys.argv[2])
text = adversarial.text(unit, size)
encoded = len(text.encode("utf-8"))
normalizer = tarvek_core.Normalizer()
run = getattr(normalizer, method)
run(adversarial.text(unit, 4096))
text.encode("utf-8")  # CPython keeps no UTF-8 copy of a str: the call makes its own
with open("/proc/self/clear_refs", "w") as f:
    f.write("5")
before = status("VmRSS")
result = run(text)
peak = status("VmHWM")
floor = len(result.encode("utf-8")) + sys.getsizeof(result) if isinstance(result, str) else 0
print(json.dumps({"bytes": encoded, "rise": peak - before, "floor": floor}))
"""


def peak_memory(unit, size, method="normalize"):
    """{"bytes": input UTF-8 length, "rise": peak rise, "floor": result size}
    of one `method` call on `text(unit, size)` in a fresh child (Linux only)."""
    import json
    import subprocess
    import sys
    from pathlib import Path

    out = subprocess.run([sys.executable, "-c", _PEAK_CHILD, str(Path(__file__).resolve().parent),
                          json.dumps([unit, size, method])], check=True, capture_output=True, text=True).stdout
    return json.loads(out)
