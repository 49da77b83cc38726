"""The acceptance tables under tests/data: one case a line, fields parted by
tabs, "#" lines and blank lines skipped. Inside a field \\t is a tab, \\n a
line feed and \\\\ a backslash; any other backslash stands for itself."""

import re

_ESCAPE = re.compile(r"\\([\\tn])")
_ESCAPED = {"\\": "\\", "t": "\t", "n": "\n"}


def unescape(field):
    return _ESCAPE.sub(lambda m: _ESCAPED[m.group(1)], field)


def data_lines(path):
    """(line number, unescaped fields) of each data line of the table at `path`."""
    for number, fields, _ in annotated_lines(path):
        yield number, fields


def annotated_lines(path):
    """(line number, unescaped fields, comments) of each data line of the
    table at `path`; comments are the "#" lines directly above it (no blank
    line between), as written and in order."""
    comments = []
    for number, raw in enumerate(path.read_text(encoding="utf-8").split("\n"), start=1):
        if raw.startswith("#"):
            comments.append(raw)
            continue
        if raw.strip():
            yield number, [unescape(field) for field in raw.split("\t")], comments
        comments = []
