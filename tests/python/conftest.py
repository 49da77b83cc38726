import os
import stat
import struct
import sys
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import trvk  # noqa: E402

BOOM_VALUE = b"BOOM-VALUE"


# What a tool is given as its output that it must leave as it is: each kind,
# how to tell that it still is one, and what the tool says of it.
SPECIAL_OUTPUTS = [("fifo", stat.S_ISFIFO, "is a FIFO"), ("device", stat.S_ISCHR, "is a character device"),
                   ("dir", stat.S_ISDIR, "is a directory")]


def special_file(tmp_path, kind):
    """A "dir", a "fifo" or a "device" (a node like /dev/null's, never that
    one) to give a tool as its output."""
    path = tmp_path / kind
    if kind == "dir":
        path.mkdir()
    elif kind == "fifo":
        os.mkfifo(path)
    else:
        try:
            os.mknod(path, 0o600 | stat.S_IFCHR, os.makedev(1, 3))
        except PermissionError:
            pytest.skip("making a device node needs CAP_MKNOD, which this user lacks")
    return path


def point_string_past_the_end(data, text):
    """The file with the string index slot of `text` pointing past the end of the file."""
    data = bytearray(data)
    version, string_count = struct.unpack_from("<II", data, 4)
    header_size = 48 if version >= 2 else 32
    (index_offset,) = struct.unpack_from("<I", data, 20)
    for i in range(string_count):
        (start,) = struct.unpack_from("<I", data, index_offset + 4 * i)
        begin = header_size + start
        if data[begin : begin + len(text) + 1] == text + b"\0":
            struct.pack_into("<I", data, index_offset + 4 * i, len(data) + 1000)
            return bytes(data)
    raise AssertionError(f"{text!r} not in the string pool")


def corrupt_in_place(path, text):
    """Points the string index slot of `text` past the end of the file at
    `path`, rewriting the file in place at the same size: what an object that
    has the file mapped meets when someone rewrites it under it. A file so
    broken is refused at load; an object that loaded it before must raise
    the internal error on the look-ups that reach the string, and go on."""
    data = Path(path).read_bytes()
    with open(path, "r+b") as f:
        f.write(point_string_past_the_end(data, text))


MERGED = {
    "xin": "sin",
    "chào": "caw",
    "hello": "<en>həˈloʊ",
    "world": "<en>wɜːld",
    "a": "<en>ə",
    "boom": BOOM_VALUE,
    # Readings of every width the interpreter stores strings in.
    "plain": "pleɪn",
    "latin": "læt\u00e9",
    "wide": "\U0001f600x",
}


def small_dict_bytes():
    return trvk.build(
        merged=MERGED,
        common=[("an", "an", "<en>æn")],
        sections=[(3, [("สวัสดี", "sa.wat.diː")]), (5, [("apa", "apa")])],
    )


@pytest.fixture(scope="session")
def small_dict(tmp_path_factory):
    """A valid version-2 dictionary with a few entries of every table."""
    path = tmp_path_factory.mktemp("dict") / "small.trvk"
    path.write_bytes(small_dict_bytes())
    return str(path)


@pytest.fixture(scope="session")
def g2p(tmp_path_factory):
    """A G2P object over the small dictionary whose file was then rewritten
    in place so that the reading of «boom» lies past its end."""
    import tarvek_core

    path = tmp_path_factory.mktemp("dict") / "rewritten.trvk"
    path.write_bytes(small_dict_bytes())
    g = tarvek_core.G2P(str(path))
    corrupt_in_place(path, BOOM_VALUE)
    return g
