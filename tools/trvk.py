#!/usr/bin/env python3
"""Writer of TRVK phoneme dictionary files: the `trvk` command that builds a
dictionary from a word list, and the files of tests and benchmarks.

    build(merged=(), common=(), sections=(), version=2) -> bytes
    write(path, merged=(), common=(), sections=(), version=2)

`merged` is a mapping or an iterable of (key, value); `common` a mapping
key -> (value1, value2) or an iterable of (key, value1, value2); `sections`
an iterable of (id, entries), entries being like `merged`. Records are written
in the order given, so an id may repeat. Strings are `str` (written as UTF-8)
or `bytes` (written as they are, to make files with invalid UTF-8); none may
hold a NUL byte. Each table is sorted by the bytes of its keys; a key may
appear once per table.

A version below 2 gives the 32-byte header and allows no sections; 2 or more
gives the 48-byte header with zeroed reserved bytes.

Layout: header, string pool, string index, merged table, common table,
section table, then the section entry blocks in record order (so the last
block, or the section table when every block is empty, ends the file).
String ids are given in order of first use: the merged table in sorted order
(key, value), the common table (key, value1, value2), then each section
(key, value). Equal strings share one id.

    read(path) -> (merged, common, sections)

reads a dictionary file back, in the forms `build` takes.

    read_words(path) -> (merged, common, sections)

reads a word list kept as text, in the format HELP describes (the format of
data/demo_dict.tsv): two fields make a merged-table entry, three a
common-table entry, and [thai], [thai-freq] and [indonesian] are sections
3, 4 and 5. `sections` is a list of (id, {word: value}) in section order. A
bad line is refused with a `WordListError` that names every bad line as
FILE:LINE.

    read_spec(path) -> (merged, common, sections, version)

reads a JSON spec: "merged" (object or list of pairs), "common" (list of
triples), "sections" (list of [id, object or list of pairs]) and "version"
(default 2); a field of the wrong type raises `SpecError` naming it.

Command line: `main(argv)`, installed with the package as the `trvk`
command (module tarvek_core_trvk); its --help prints HELP, the word-list
format for users. An input whose name ends in ".json" is a SPEC; any other
is a word list.
"""

import json
import os
import stat
import struct
import sys
import tempfile
import unicodedata
from array import array
from collections.abc import Mapping

MAGIC = b"TRVK"
_U32_MAX = 0xFFFFFFFF


def _encode(text):
    data = text.encode("utf-8") if isinstance(text, str) else bytes(text)
    if b"\0" in data:
        raise ValueError(f"string holds a NUL byte: {data!r}")
    return data


def _rows(entries, width):
    """Encoded rows (key, values...) sorted by key bytes, keys unique."""
    if isinstance(entries, Mapping):
        if width == 2:
            entries = entries.items()
        else:
            entries = ((key, *values) for key, values in entries.items())
    rows = []
    for row in entries:
        if len(row) != width:
            raise ValueError(f"expected {width} fields, got {row!r}")
        rows.append(tuple(_encode(field) for field in row))
    rows.sort(key=lambda row: row[0])
    for before, after in zip(rows, rows[1:]):
        if before[0] == after[0]:
            raise ValueError(f"duplicate key {after[0]!r}")
    return rows


def _u32s(values):
    table = array("I", values)  # 4 bytes on every Linux target
    if sys.byteorder == "big":
        table.byteswap()
    return table.tobytes()


class _Pool:
    def __init__(self):
        self.ids = {}
        self.offsets = []
        self.chunks = []
        self.size = 0

    def id(self, data):
        string_id = self.ids.get(data)
        if string_id is None:
            string_id = self.ids[data] = len(self.offsets)
            self.offsets.append(self.size)
            self.chunks.append(data + b"\0")
            self.size += len(data) + 1
        return string_id

    def ids_of(self, rows):
        return [self.id(field) for row in rows for field in row]


def build(merged=(), common=(), sections=(), version=2):
    if not 0 <= version <= _U32_MAX:
        raise ValueError(f"version out of range: {version}")
    sections = [(section_id, _rows(entries, 2)) for section_id, entries in sections]
    if version < 2 and sections:
        raise ValueError("a version-1 file has no sections")
    header_size = 48 if version >= 2 else 32
    merged_rows = _rows(merged, 2)
    common_rows = _rows(common, 3)

    pool = _Pool()
    merged_ids = pool.ids_of(merged_rows)
    common_ids = pool.ids_of(common_rows)
    section_ids = [pool.ids_of(rows) for _, rows in sections]

    string_index_offset = header_size + pool.size
    merged_offset = string_index_offset + 4 * len(pool.offsets)
    common_offset = merged_offset + 4 * len(merged_ids)
    section_table_offset = common_offset + 4 * len(common_ids)
    records = []
    block_offset = section_table_offset + 12 * len(sections)
    for (section_id, rows), ids in zip(sections, section_ids):
        records += (section_id, len(rows), block_offset)
        block_offset += 4 * len(ids)
    if block_offset > _U32_MAX:
        raise ValueError("dictionary too large for 32-bit offsets")

    fields = [len(pool.offsets), len(merged_rows), len(common_rows),
              string_index_offset, merged_offset, common_offset]
    header = MAGIC + struct.pack("<7I", version, *fields)
    if version >= 2:
        header += struct.pack("<2I", len(sections), section_table_offset) + bytes(8)
    parts = [header, *pool.chunks, _u32s(pool.offsets), _u32s(merged_ids),
             _u32s(common_ids), _u32s(records)]
    parts += (_u32s(ids) for ids in section_ids)
    return b"".join(parts)


def read(path):
    """(merged, common, sections) of a dictionary file, as `build` takes them:
    {key: value}, {key: (value1, value2)}, [(id, {key: value})] in record
    order. For checking what a file holds; the module itself maps files."""
    with open(path, "rb") as source:
        data = source.read()
    if len(data) < 32 or not data.startswith(MAGIC):
        raise ValueError(f"{os.fspath(path)}: not a dictionary file")
    version, strings, merged_count, common_count, index_at, merged_at, common_at = \
        struct.unpack_from("<7I", data, 4)
    header_size = 48 if version >= 2 else 32
    section_count, section_at = struct.unpack_from("<2I", data, 32) if version >= 2 else (0, 0)

    def text(string_id):
        start = header_size + struct.unpack_from("<I", data, index_at + 4 * string_id)[0]
        end = data.find(b"\0", start)
        return data[start:end if end >= 0 else len(data)].decode("utf-8")

    def rows(offset, count, width):
        ids = struct.unpack_from(f"<{count * width}I", data, offset)
        return [tuple(text(i) for i in ids[n:n + width]) for n in range(0, len(ids), width)]

    merged = dict(rows(merged_at, merged_count, 2))
    common = {row[0]: row[1:] for row in rows(common_at, common_count, 3)}
    sections = []
    for section_id, count, offset in (struct.unpack_from("<3I", data, section_at + 12 * n)
                                      for n in range(section_count)):
        sections.append((section_id, dict(rows(offset, count, 2))))
    return merged, common, sections


def write(path, merged=(), common=(), sections=(), version=2):
    """Writes the dictionary to a temporary file beside `path`, then renames
    it over `path`. A dictionary in use is mapped into memory: rewriting it
    in place would kill every process that maps it (SIGBUS on a shorter
    file) or change its readings under it; a rename leaves the old file to
    its readers."""
    data = build(merged, common, sections, version)
    path = os.fspath(path)
    directory = os.path.dirname(os.path.abspath(path))
    fd, temporary = tempfile.mkstemp(prefix=".trvk-", dir=directory)
    try:
        with os.fdopen(fd, "wb") as out:
            out.write(data)
        # mkstemp makes the file private; give it the mode a plain open would.
        umask = os.umask(0)
        os.umask(umask)
        os.chmod(temporary, 0o666 & ~umask)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


# Section names of a word list -> (section id, what its values are).
SECTIONS = {
    "thai": (3, "reading"),
    "thai-freq": (4, "count"),
    "indonesian": (5, "reading"),
}
# Parts whose keys the engine looks up lower-cased.
_LOWER_CASE_PARTS = ("words", "indonesian")

# {prog} is the name the command runs under: trvk installed, trvk.py here.
_SHORT_USAGE = "usage: {prog} OUT WORDS.tsv\n       {prog} OUT SPEC.json"

HELP = _SHORT_USAGE + """

Writes the phoneme dictionary file OUT, which tarvek_core.G2P(OUT) and
tarvek_core.Normalizer(dict_path=OUT) read, from the word list WORDS.tsv.

The word list is UTF-8 text with one entry a line, its fields separated by
a tab (a tab, not spaces):

    word<TAB>reading              a word and its reading; a reading that
                                  begins with <en> is English
    word<TAB>reading<TAB>reading  a word of both languages: its Vietnamese
                                  reading, then its English one

Lines that start with # and blank lines are skipped. A line that is a
section name in brackets puts the lines after it into that section:

    [words]       words and readings as above (where a list starts)
    [thai]        Thai words: a Thai word and its reading
    [thai-freq]   Thai word frequencies: a Thai word and how often it occurs,
                  in decimal digits (the Thai word split prefers common words)
    [indonesian]  Indonesian words: a word and its phones separated by blanks

For example (each gap is one tab):

    xin\tsin˧˧
    can\tkaːn˧˧\t<en>kæn
    [thai]
    กิน\tkin˧
    [thai-freq]
    กิน\t1200
    [indonesian]
    kopi\tk o p i

The module looks up words (all but the Thai ones) in lower case, and every
word in NFC, the composed Unicode form. A word in another form or with
blanks around it, an empty reading, a word given twice in one section or a
line with the wrong number of fields is refused: each bad line is named as
WORDS.tsv:LINE, and nothing is written. A byte-order mark at the start is
skipped.

OUT is replaced only if it is missing, empty or a dictionary file (never a
word list given as OUT by mistake, nor a directory, FIFO or device). The new
file is written beside OUT and renamed over it, so that a program that has
the old one open keeps reading it.

An input whose name ends in .json is read instead as a JSON spec of the
file's tables, which tests write (its fields: pydoc tarvek_core_trvk)."""

class WordListError(ValueError):
    """A word list with bad lines; `problems` holds one "FILE:LINE: what"
    text per bad line."""

    def __init__(self, problems):
        self.problems = list(problems)
        super().__init__("\n".join(self.problems))


def _decode_word_list(path):
    with open(path, "rb") as source:
        data = source.read()
    where = os.fspath(path)
    if data.startswith(MAGIC):
        raise WordListError([f"{where}: this is a dictionary file, not a word list "
                             "(the word list comes second: OUT WORDS.tsv)"])
    if b"\0" in data:
        raise WordListError([f"{where}: not a word list: it holds NUL bytes (a binary file?)"])
    try:
        # An editor's byte-order mark is no part of the first line.
        return data.decode("utf-8").removeprefix("\ufeff")
    except UnicodeDecodeError as error:
        line = data.count(b"\n", 0, error.start) + 1
        raise WordListError([f"{where}:{line}: not a word list: not UTF-8 text "
                             f"(byte 0x{data[error.start]:02x})"]) from None


def _check_entry(part, fields, seen):
    """What is wrong with one entry of `part`, or None."""
    key, values = fields[0], fields[1:]
    width = (1, 2) if part == "words" else (1,)
    if len(values) not in width:
        allowed = " or ".join(str(n + 1) for n in width)
        problem = f"expected {allowed} tab-separated fields, got {len(fields)}"
        if not values and len(key.split()) > 1:
            # Editors and copies from web pages turn tabs into spaces.
            problem += f" ({SPACES_HINT})"
        return problem
    if not key.strip():
        return "empty word"
    if key != key.strip():
        return f"word {key!r} has blanks around it, so no look-up finds it: write {key.strip()!r}"
    if key != unicodedata.normalize("NFC", key):
        return f"word {key!r} is not in NFC form, so no look-up finds it"
    if part in _LOWER_CASE_PARTS and key != key.lower():
        return f"word {key!r} has upper-case letters, so no look-up finds it: write {key.lower()!r}"
    for value in values:
        if not value.replace("<en>", "").strip():
            return f"empty reading for {key!r}"
        marker = value.find("<en>")
        if part == "words" and marker > 0:
            # Most often the tab before an English reading, typed as spaces.
            spaced = value[marker - 1].isspace()
            return (f"reading {value!r} for {key!r} has <en> after its start: <en> begins an English reading"
                    + (f" ({SPACES_HINT})" if spaced else ""))
    if part == "thai-freq" and not (values[0].isascii() and values[0].isdigit()):
        return f"count {values[0]!r} for {key!r} is not a whole number in digits"
    if key in seen:
        return f"{key!r} appears twice (first on line {seen[key]})"
    return None


def read_words(path):
    text = _decode_word_list(path)
    where = os.fspath(path)
    merged, common = {}, {}
    sections = {name: {} for name in SECTIONS}
    seen = {name: {} for name in ("words", *SECTIONS)}
    problems = []
    part = "words"
    data_lines = 0
    for number, line in enumerate(text.split("\n"), 1):
        line = line.removesuffix("\r")
        if not line.strip() or line.startswith("#"):
            continue
        stripped = line.strip()
        if stripped.startswith("[") and stripped.endswith("]") and "\t" not in line:
            name = stripped[1:-1].strip()
            if name == "words" or name in SECTIONS:
                part = name
            else:
                known = ", ".join(f"[{known}]" for known in ("words", *SECTIONS))
                problems.append(f"{where}:{number}: unknown section {stripped!r} (known: {known})")
            continue
        fields = line.split("\t")
        data_lines += "\t" in line
        problem = _check_entry(part, fields, seen[part])
        if problem:
            problems.append(f"{where}:{number}: {problem}")
            continue
        seen[part][fields[0]] = number
        if part != "words":
            sections[part][fields[0]] = fields[1]
        elif len(fields) == 2:
            merged[fields[0]] = fields[1]
        else:
            common[fields[0]] = (fields[1], fields[2])
    if problems and not data_lines:
        spaced = any(SPACES_HINT in problem for problem in problems)
        problems.insert(0, f"{where}: not a word list: no line holds a word, a tab and a reading"
                        + (" (its lines separate their fields with spaces: use a tab)" if spaced else ""))
    if problems:
        raise WordListError(problems)
    return merged, common, [(SECTIONS[name][0], entries) for name, entries in sections.items() if entries]


_MAX_REPORTED = 20
SPACES_HINT = "this line has spaces where a tab may belong: fields are separated by a tab"


def _count(number, one, many):
    return f"{number} {one if number == 1 else many}"


def written_summary(out, merged, common, sections):
    """What a word list gave, in the words of its format."""
    by_id = dict(sections)
    parts = [_count(len(merged), "word", "words"),
             _count(len(common), "word with a Vietnamese and an English reading",
                    "words with a Vietnamese and an English reading")]
    for name, one, many in (("thai", "Thai word", "Thai words"),
                            ("thai-freq", "Thai word frequency", "Thai word frequencies"),
                            ("indonesian", "Indonesian word", "Indonesian words")):
        parts.append(_count(len(by_id.get(SECTIONS[name][0], ())), one, many))
    held = [part for part in parts if not part.startswith("0 ")]
    return f"wrote {os.fspath(out)}: " + (", ".join(held) if held else "no words")


class OutputRefused(ValueError):
    """OUT is something the tools must not replace; `other_file` when it is
    a file of another kind, as when the arguments were swapped."""

    def __init__(self, message, other_file=False):
        super().__init__(message)
        self.other_file = other_file


_FILE_KINDS = ((stat.S_ISDIR, "a directory"), (stat.S_ISFIFO, "a FIFO"), (stat.S_ISCHR, "a character device"),
               (stat.S_ISBLK, "a block device"), (stat.S_ISSOCK, "a socket"))


class SpecError(ValueError):
    """A JSON spec with a field of the wrong type or out of range."""


def _json_type(value):
    if isinstance(value, bool):
        return "true/false"
    if value is None:
        return "null"
    return {dict: "an object", list: "a list", str: "a string", int: "a number", float: "a number"}[type(value)]


def _shown(value):
    text = json.dumps(value, ensure_ascii=False)
    return text if len(text) <= 40 else text[:37] + "..."


def _spec_string(value, where):
    if not isinstance(value, str):
        raise SpecError(f"{where} must be a string, got {_json_type(value)} ({_shown(value)})")
    if "\0" in value:
        raise SpecError(f"{where} holds a NUL character")
    try:
        value.encode("utf-8")
    except UnicodeEncodeError:
        raise SpecError(f"{where} holds a lone surrogate, which UTF-8 cannot write") from None


def _spec_u32(value, where):
    if isinstance(value, bool) or not isinstance(value, int):
        raise SpecError(f"{where} must be a whole number, got {_json_type(value)} ({_shown(value)})")
    if not 0 <= value <= _U32_MAX:
        raise SpecError(f"{where} must be from 0 to {_U32_MAX}, got {value}")


def _spec_entries(entries, where, width):
    """Checks a table of `width` strings a row: an object of key -> value
    (width 2) or key -> [value1, value2] (width 3), or a list of rows."""
    if isinstance(entries, dict):
        for key, values in entries.items():
            _spec_string(key, f"{where}: key {_shown(key)}")
            if width == 2:
                _spec_string(values, f"{where}[{_shown(key)}]")
            elif not (isinstance(values, list) and len(values) == width - 1):
                raise SpecError(f"{where}[{_shown(key)}] must be a list of {width - 1} strings, "
                                f"got {_json_type(values)} ({_shown(values)})")
            else:
                for n, value in enumerate(values):
                    _spec_string(value, f"{where}[{_shown(key)}][{n}]")
    elif isinstance(entries, list):
        for row_number, row in enumerate(entries):
            if not (isinstance(row, list) and len(row) == width):
                raise SpecError(f"{where}[{row_number}] must be a list of {width} strings, "
                                f"got {_json_type(row)} ({_shown(row)})")
            for n, value in enumerate(row):
                _spec_string(value, f"{where}[{row_number}][{n}]")
    else:
        raise SpecError(f"{where} must be an object or a list of rows, got {_json_type(entries)} ({_shown(entries)})")


def read_spec(path):
    """(merged, common, sections, version) of a JSON spec, each field checked
    for its type, so that a wrong one is named rather than written."""
    where = os.fspath(path)
    with open(path, encoding="utf-8") as spec_file:
        try:
            spec = json.load(spec_file)
        except json.JSONDecodeError as error:
            raise SpecError(f"{where}: not a JSON spec: {error}") from None
        except RecursionError:
            raise SpecError(f"{where}: not a JSON spec: nested too deeply") from None
    if not isinstance(spec, dict):
        raise SpecError(f'{where}: a spec is an object with "merged", "common", "sections" and "version", '
                        f"got {_json_type(spec)}")
    merged, common = spec.get("merged", ()), spec.get("common", ())
    sections, version = spec.get("sections", ()), spec.get("version", 2)
    _spec_u32(version, f'{where}: "version"')
    if "merged" in spec:
        _spec_entries(merged, f'{where}: "merged"', 2)
    if "common" in spec:
        _spec_entries(common, f'{where}: "common"', 3)
    if "sections" in spec:
        if not isinstance(sections, list):
            raise SpecError(f'{where}: "sections" must be a list of [id, entries], '
                            f"got {_json_type(sections)} ({_shown(sections)})")
        for n, section in enumerate(sections):
            if not (isinstance(section, list) and len(section) == 2):
                raise SpecError(f'{where}: "sections"[{n}] must be a list [id, entries], '
                                f"got {_json_type(section)} ({_shown(section)})")
            _spec_u32(section[0], f'{where}: "sections"[{n}] id')
            _spec_entries(section[1], f'{where}: "sections"[{n}] entries', 2)
    return merged, common, sections, version


def check_output(path, inputs=()):
    """Raises OutputRefused unless OUT is missing, an empty regular file or a
    dictionary, and none of `inputs`. Only a regular file is ever opened:
    opening a FIFO waits for a writer that may never come, and renaming over
    a device or a directory entry would destroy what the user meant to keep."""
    out = os.fspath(path)
    if not out:
        raise OutputRefused("the output path is empty")
    try:
        info = os.stat(out)
    except FileNotFoundError:
        return
    except OSError as error:
        raise OutputRefused(f"{out}: {error.strerror}: not writing it") from None
    kind = next((name for test, name in _FILE_KINDS if test(info.st_mode)), None)
    if kind is None and not stat.S_ISREG(info.st_mode):
        kind = "not a regular file"
    if kind:
        raise OutputRefused(f"{out} is {kind}, not a dictionary file: not replacing it")
    for source in inputs:
        try:
            same = os.path.samestat(info, os.stat(source))
        except OSError:
            same = False
        if same:
            raise OutputRefused(f"{out} is the input {os.fspath(source)}: not replacing it")
    if info.st_size == 0:
        return
    # O_NONBLOCK: should the file have been swapped for a FIFO since the
    # stat, the open still returns at once, and fstat below refuses it.
    try:
        fd = os.open(out, os.O_RDONLY | os.O_NONBLOCK | os.O_NOCTTY | os.O_CLOEXEC)
    except OSError as error:
        raise OutputRefused(f"{out}: {error.strerror}: not replacing it") from None
    try:
        head = os.read(fd, len(MAGIC)) if stat.S_ISREG(os.fstat(fd).st_mode) else None
    finally:
        os.close(fd)
    if head not in (b"", MAGIC):
        raise OutputRefused(f"{out} exists and is not a dictionary file: not replacing it", other_file=True)


def word_list_report(name, error, source, out):
    """The lines that tell why a word list was refused: each bad line, at
    most _MAX_REPORTED of them, then what was not written."""
    shown = [f"{name}: {problem}" for problem in error.problems[:_MAX_REPORTED]]
    if len(error.problems) > _MAX_REPORTED:
        shown.append(f"{name}: ... and {len(error.problems) - _MAX_REPORTED} more bad lines")
    return "\n".join([*shown, f"{name}: {os.fspath(source)} refused: {os.fspath(out)} not written"])



def main(argv):
    name = os.path.basename(argv[0]) or "trvk"
    usage = _SHORT_USAGE.replace("{prog}", name)
    if any(arg in ("-h", "--help") for arg in argv[1:]):
        print(HELP.replace("{prog}", name))
        return 0
    if len(argv) != 3:
        print(f"{usage}\n({name} --help tells the word-list format)", file=sys.stderr)
        return 2
    out, source = argv[1], argv[2]
    try:
        if source.lower().endswith(".json"):
            merged, common, sections, version = read_spec(source)
        else:
            merged, common, sections = read_words(source)
            version = 2
        check_output(out, inputs=[source])
        write(out, merged, common, sections, version)
        if not source.lower().endswith(".json"):
            print(written_summary(out, merged, common, sections))
    except WordListError as error:
        print(word_list_report(name, error, source, out), file=sys.stderr)
        return 1
    except OutputRefused as error:
        print(f"{name}: {error}" + (f"\n{usage}" if error.other_file else ""), file=sys.stderr)
        return 1
    except UnicodeDecodeError as error:
        print(f"{name}: {source}: not a JSON spec: not UTF-8 text (byte 0x{error.object[error.start]:02x})",
              file=sys.stderr)
        return 1
    except (OSError, ValueError) as error:
        print(f"{name}: {error}", file=sys.stderr)
        return 1
    return 0


def run():
    """The installed `trvk` command."""
    return main(sys.argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
