"""Worst-case texts for the rule engines: long runs of what one pattern
repeats (digits, separators, factors, brackets, marks), each a family that
can be made any size. Used by the long-input tests, the soak and the memory
measurements."""

import itertools

# name -> the unit the family repeats; a family of size n repeats it until
# the text holds n characters. A (head, unit) pair writes the head once
# first: the word that gives the whole text its context.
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


# Thai: what one reader repeats, and long Thai prose of every kind.
TH_FAMILIES = {
    "thai scores": ("ชนะ ", "3-2 "),
    "thai unspaced": "สวัสดีครับวันนี้อากาศดีมากเราไปกินข้าวที่ร้านอาหารกัน",
    "thai spaced words": "วันนี้ อากาศ ดี มาก ",
    "thai prose with numbers": "ราคา 1,250 บาท วันที่ 5/4/2567 เวลา 09.30 น. ดร.สมชาย โทร 081-234-5678 ",
    "thai abbreviations": "ก.ค. พ.ศ. ",
    "thai digits": "๑",
    "thai numbers": "1 ",
    "thai number glued": "ราคา100บาท",
    "thai phone": "โทร 0812345678 ",
    "thai latin runs": "ใช้appบนmobileทุกวัน",
    "thai lone letters": "ก A ",
    "thai repetition": "เด็กๆ",
    "thai repetition marks": "ๆ",
    "thai percent ranges": "10-20% ",
    "thai money": "฿250 ",
    "thai letters": "ก",
    "thai marks": "ก่",
    "thai line breaks": "ดี\n",
    "thai sentences": "ดีมาก. ",
}

# Indonesian: numbers, units, slashes, money, dates and prose.
ID_FAMILIES = {
    "indonesian scores": ("menang skor ", "3-2 "),
    "indonesian prose": "saya pergi ke pasar hari ini ",
    "indonesian numbers": "1.250.000 ",
    "indonesian bare digits": "1",
    "indonesian decimals": "3,5 ",
    "indonesian units": "5 km/jam ",
    "indonesian slashes": "1/2/",
    "indonesian word slashes": "dan/atau ",
    "indonesian money": "Rp1.500.000 ",
    "indonesian dates": "17/08/1945 ",
    "indonesian clock": "pukul 09.30 WIB ",
    "indonesian phone": "0812-3456-7890 ",
    "indonesian percent": "10% ",
    "indonesian abbreviations": "dll. ",
    "indonesian english": "meeting online ",
    "indonesian letters": "a",
    # One word of letters no rule groups: a phone or two for every letter.
    "indonesian consonant run": "xq",
    "indonesian random letters": "udaxihhexdvxrcsnbacghqtargwuwrnhosizayzfwnkiegykdcmdlltizbxordmc",
}


def text(unit, size):
    """`unit` repeated to `size` characters (the last repetition may be cut);
    a (head, unit) pair starts with its head."""
    head = ""
    if isinstance(unit, tuple):
        head, unit = unit
    times = size // len(unit) + 1
    return (head + "".join(itertools.repeat(unit, times)))[:size]


# A small dictionary for the methods that need one: the demo's Vietnamese
# and English entries, Thai words (with a count, so that unspaced Thai is
# cut into many of them) and Indonesian words.
_TH_WORDS = ["สวัสดี", "ครับ", "วันนี้", "วัน", "นี้", "อากาศ", "ดี", "มาก", "เรา", "ไป", "กิน", "ข้าว", "ที่",
             "ร้าน", "อาหาร", "กัน", "ราคา", "บาท", "เวลา", "โทร", "ใช้", "บน", "ทุก", "เด็ก", "ชนะ", "ต่อ",
             "หนึ่ง", "สอง", "สาม", "สี่", "ห้า", "หก", "เจ็ด", "แปด", "เก้า", "สิบ", "ยี่", "เอ็ด", "ร้อย",
             "พัน", "หมื่น", "แสน", "ล้าน", "ศูนย์", "จุด", "เปอร์เซ็นต์", "ถึง", "นาฬิกา", "นาที", "เมษายน",
             "พุทธศักราช", "กรกฎาคม", "ดอกเตอร์"]
_ID_WORDS = ["saya", "pergi", "ke", "pasar", "hari", "ini", "satu", "dua", "tiga", "empat", "lima", "enam",
             "tujuh", "delapan", "sembilan", "sepuluh", "belas", "puluh", "ratus", "ribu", "juta", "koma",
             "per", "jam", "kilometer", "rupiah", "persen", "pukul", "menang", "skor", "dan", "atau"]


def write_dictionary(path):
    """Writes the measurement dictionary to `path`."""
    import sys
    from pathlib import Path

    sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
    import demo_dict
    import trvk

    merged, common = demo_dict.read()
    thai = {word: " ".join("kaː˧" for _ in range(max(1, len(word) // 3))) for word in _TH_WORDS}
    counts = {word: str(1000 // (rank + 1)) for rank, word in enumerate(_TH_WORDS)}
    trvk.write(path, merged=merged, common=common,
               sections=[(3, thai), (4, counts), (5, {word: word for word in _ID_WORDS})])


# Every method that reads a text, with the families of its language and
# the object that offers it: "Normalizer", "G2P" (made on the measurement
# dictionary) or "module".
METHODS = {
    "normalize": ("Normalizer", FAMILIES),
    "audit": ("Normalizer", FAMILIES),
    "punc_norm": ("module", FAMILIES),
    "phonemize": ("G2P", FAMILIES),
    "normalize_th": ("G2P", TH_FAMILIES),
    "segment_th": ("G2P", TH_FAMILIES),
    "phonemize_th": ("G2P", TH_FAMILIES),
    "audit_th": ("G2P", TH_FAMILIES),
    "normalize_id": ("G2P", ID_FAMILIES),
    "phonemize_id": ("G2P", ID_FAMILIES),
    "audit_id": ("G2P", ID_FAMILIES),
}

# One call of a method on a family's text, in a fresh child: how far its
# peak resident set (VmHWM) rose above the resident set before the call, and
# the result's own size: for a string its UTF-8 form and the Python string
# made from it, which stand side by side when the call returns; for a list
# its Python objects and the UTF-8 form of its strings. A short call first
# builds the patterns and tables, so that they do not count.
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

def size_of(value, seen):
    if id(value) in seen or value is None or isinstance(value, bool):
        return 0
    seen.add(id(value))
    if isinstance(value, str):
        return len(value.encode("utf-8", "surrogatepass")) + sys.getsizeof(value)
    if isinstance(value, (list, tuple)):
        return sys.getsizeof(value) + sum(size_of(item, seen) for item in value)
    return sys.getsizeof(value)

unit, size, method, dict_path = json.loads(sys.argv[2])
if isinstance(unit, list):
    unit = tuple(unit)
owner = adversarial.METHODS[method][0]
text = adversarial.text(unit, size)
encoded = len(text.encode("utf-8"))
if owner == "Normalizer":
    run = getattr(tarvek_core.Normalizer(), method)
elif owner == "G2P":
    run = getattr(tarvek_core.G2P(dict_path), method)
else:
    run = getattr(tarvek_core, method)
run(adversarial.text(unit, 4096))
text.encode("utf-8")  # CPython keeps no UTF-8 copy of a str: the call makes its own
with open("/proc/self/clear_refs", "w") as f:
    f.write("5")
before = status("VmRSS")
result = run(text)
peak = status("VmHWM")
floor = size_of(result, set())
print(json.dumps({"bytes": encoded, "rise": peak - before, "floor": floor}))
"""

_dictionary = None


def _dictionary_path():
    """The measurement dictionary, written once per process."""
    global _dictionary
    if _dictionary is None:
        import atexit
        import shutil
        import tempfile
        from pathlib import Path

        folder = tempfile.mkdtemp(prefix="tarvek-memory-")
        atexit.register(shutil.rmtree, folder, True)
        _dictionary = str(Path(folder) / "memory.trvk")
        write_dictionary(_dictionary)
    return _dictionary


def peak_memory(unit, size, method="normalize"):
    """{"bytes": input UTF-8 length, "rise": peak rise, "floor": result size}
    of one `method` call on `text(unit, size)` in a fresh child (Linux only)."""
    import json
    import subprocess
    import sys
    from pathlib import Path

    dict_path = _dictionary_path() if METHODS[method][0] == "G2P" else None
    out = subprocess.run([sys.executable, "-c", _PEAK_CHILD, str(Path(__file__).resolve().parent),
                          json.dumps([unit, size, method, dict_path])], check=True, capture_output=True,
                         text=True).stdout
    return json.loads(out)
