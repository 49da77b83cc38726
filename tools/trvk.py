#!/usr/bin/env python3
"""Writer of TRVK phoneme dictionary files, for tests and benchmarks.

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

    read_tsv(path) -> (merged, common)

reads a word list kept as text, in the format of data/demo_dict.tsv: one
entry a line, fields separated by a tab; two fields (word, reading) make a
merged-table entry, three (word, Vietnamese reading, English reading) a
common-table entry. A reading that begins with "<en>" is English. Lines that
start with "#" and blank lines are skipped; a word may appear once.

Command line:

    trvk.py OUT WORDS.tsv    the dictionary of a word list in that format
    trvk.py OUT SPEC.json    the dictionary SPEC describes: "merged" (object or
                             list of pairs), "common" (list of triples),
                             "sections" (list of [id, object or list of
                             pairs]) and "version" (default 2)

An input whose name ends in ".json" is a SPEC; any other is a word list.
"""

import json
import os
import struct
import sys
import tempfile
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


def read_tsv(path):
    merged, common = {}, {}
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            key = fields[0]
            if key in merged or key in common:
                raise ValueError(f"{path}:{number}: {key!r} appears twice")
            if len(fields) == 2:
                merged[key] = fields[1]
            elif len(fields) == 3:
                common[key] = (fields[1], fields[2])
            else:
                raise ValueError(f"{path}:{number}: expected 2 or 3 tab-separated fields, got {len(fields)}")
    return merged, common


def main(argv):
    if len(argv) != 3:
        sys.exit(f"usage: {argv[0]} OUT WORDS.tsv | OUT SPEC.json")
    out, source = argv[1], argv[2]
    try:
        if source.lower().endswith(".json"):
            with open(source, encoding="utf-8") as spec_file:
                spec = json.load(spec_file)
            write(out, spec.get("merged", ()), spec.get("common", ()),
                  spec.get("sections", ()), spec.get("version", 2))
        else:
            merged, common = read_tsv(source)
            write(out, merged=merged, common=common)
            print(f"{out}: {len(merged)} merged and {len(common)} common entries")
    except (OSError, ValueError) as error:
        sys.exit(f"{argv[0]}: {error}")


if __name__ == "__main__":
    main(sys.argv)
