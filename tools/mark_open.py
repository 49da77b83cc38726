#!/usr/bin/env python3
"""Keeps the "# open:" notes of the genre tables (tests/data/genres) true.

    tools/mark_open.py [--check] [TABLE ...]

Runs every data line of each table (all six when none is named) through
the installed tarvek_core, judged as the genre acceptance test judges it.
Above a line that does not pass and has no "# open:" note it writes one,
which says where the output differs from the writer's reading; from a line
that passes it takes its "# open:" notes away. Every other line of the file
stays byte for byte. With --check nothing is written: the exit status is 1
when a note would be added or taken away.

A table with a malformed note (a "# heard right too:" reading with no
"# taste:" note above it, a note above no data line) is left alone and
named, with exit status 2.
"""

import argparse
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "python"))

from genre_tables import OPEN, TABLES, Readers, language_of, note_of, open_reason, read_table, stray_notes, table_name  # noqa: E402


def marked(path, read):
    """The text of the table at `path` with its "# open:" notes made true,
    `read` giving the output of a line's input, and the counts of notes
    (added, removed)."""
    path = Path(path)
    language = language_of(path)
    raw = path.read_bytes().decode("utf-8").split("\n")
    verdicts = {}
    for line in read_table(path):
        output = read(line.text)
        verdicts[line.number] = None if line.passes(output) else open_reason(output, line.expected, language)
    out, comments = [], []
    added = removed = 0
    for number, text in enumerate(raw, start=1):
        if text.startswith("#"):
            comments.append(text)
            continue
        if number in verdicts:
            is_open = [note_of(c) is not None and note_of(c)[0] == OPEN for c in comments]
            reason = verdicts[number]
            if reason is None:
                removed += sum(is_open)
                comments = [c for c, o in zip(comments, is_open) if not o]
            elif not any(is_open):
                comments.append(f"# {OPEN}: {reason}")
                added += 1
        out += comments
        out.append(text)
        comments = []
    out += comments
    return "\n".join(out), added, removed


def malformed(path):
    problems = [f"line {line.number}: {p}" for line in read_table(path) for p in line.problems]
    return problems + [f"line {number}: a note above no data line" for number in stray_notes(path)]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[1])
    parser.add_argument("--check", action="store_true", help="change nothing; exit 1 when a note would change")
    parser.add_argument("tables", nargs="*", type=Path, default=TABLES)
    args = parser.parse_args(argv)
    status = 0
    with tempfile.TemporaryDirectory() as directory:
        readers = Readers(directory)
        for path in args.tables:
            problems = malformed(path)
            if problems:
                print(f"{path}: malformed notes, left as it is:", *problems, sep="\n  ", file=sys.stderr)
                status = 2
                continue
            text, added, removed = marked(path, lambda t, language=language_of(path): readers.read(language, t))
            print(f"{table_name(path)}: {added} open notes added, {removed} removed")
            if added or removed:
                if args.check:
                    status = max(status, 1)
                else:
                    path.write_bytes(text.encode("utf-8"))
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
