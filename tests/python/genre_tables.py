"""The genre tables under tests/data/genres: real text of many genres with
the readings its writers expect, one file a language and half
({vi,th,id}_{fix,check}.tsv) in each sweep: the first in the folder itself,
the second, of everyday genres, in everyday/, and the third, of unknown
members of known classes (an acronym no table holds, a slash between two
quantities), in classes/<class>/, a folder for each class; the fourth, of
specialist genres (court verdicts, tide notices, lottery results...), in
specialist/, Vietnamese only. Beside them, fields/<field>/ holds the
sentences of a field's abbreviations (a court's, a school's, a
citation's), one for each of its rows, written with them.
A data line is input<TAB>expected reading.

A line passes when its output equals the writer's reading, or a reading the
notes directly above it accept, once both are brought to their comparison
key: what a listener cannot hear apart (case, spacing, punctuation, the
<en> marks) is dropped. The notes:

    # taste: <which words differ and why both are heard right>
    # heard right too: <a full reading that also passes>   (after a taste note)
    # open: <what still reads wrong>                        (the line may fail)

The acceptance test (test_genre_acceptance.py) and the tool that keeps the
"# open:" notes (tools/mark_open.py) both judge a line here, so they never
disagree."""

import difflib
import re
import unicodedata
from dataclasses import dataclass, field
from pathlib import Path

import tarvek_core
from acceptance_dicts import write_indonesian, write_thai
from acceptance_tables import annotated_lines

GENRES = Path(__file__).resolve().parents[1] / "data" / "genres"
LANGUAGES = ("vi", "th", "id")
SWEEPS = (GENRES, GENRES / "everyday", *sorted(path for path in (GENRES / "classes").iterdir() if path.is_dir()))
TABLES = [sweep / f"{language}_{half}.tsv" for sweep in SWEEPS for language in LANGUAGES for half in ("fix", "check")]
TABLES += sorted((GENRES / "specialist").glob("*.tsv"))
TABLES += sorted((GENRES / "fields").glob("*/*.tsv"))

TASTE, HEARD, OPEN = "taste", "heard right too", "open"
_NOTE = re.compile(r"#\s*(taste|heard right too|open)\s*:\s*(.*)")
_TAG = re.compile(r"</?en>")
# Marks a listener does not hear as words; each stands for a space.
_SILENT = re.compile(r"[.,!?:;\"'()\[\]…–—\-]")
_SPACE = re.compile(r"\s+")
REASON_WIDTH = 160


def language_of(path):
    return Path(path).name.split("_", 1)[0]


def comparison_key(text, language):
    key = spaced_key(text)
    return key.replace(" ", "") if language == "th" else key


def spaced_key(text):
    """The comparison key with the spaces between words kept."""
    key = _TAG.sub("", unicodedata.normalize("NFC", text).lower())
    return _SPACE.sub(" ", _SILENT.sub(" ", key)).strip()


def note_of(comment):
    """(kind, text) of an annotation comment, None for any other comment."""
    m = _NOTE.fullmatch(comment.rstrip())
    return (m.group(1), m.group(2).strip()) if m else None


@dataclass
class GenreLine:
    table: str  # the file's name without its suffix, and its sweep's folder: "vi_fix", "everyday/vi_fix"
    number: int
    text: str
    expected: str
    heard_too: list = field(default_factory=list)
    open_note: str = None
    problems: list = field(default_factory=list)

    @property
    def language(self):
        return language_of(self.table)

    @property
    def id(self):
        return f"{self.table}:{self.number}"

    def passes(self, output):
        key = comparison_key(output, self.language)
        return any(key == comparison_key(reading, self.language) for reading in [self.expected, *self.heard_too])


def table_name(path):
    """The name a table's lines are known by: its path under the genre
    folder without the suffix ("vi_fix", "everyday/vi_fix",
    "classes/weekdays/th_check"); a table elsewhere goes by its file's stem."""
    path = Path(path).resolve()
    try:
        return path.relative_to(GENRES.resolve()).with_suffix("").as_posix()
    except ValueError:
        return path.stem


def read_table(path):
    """The GenreLine of each data line of the genre table at `path`."""
    path = Path(path)
    lines = []
    for number, fields, comments in annotated_lines(path):
        line = GenreLine(table_name(path), number, fields[0], fields[1] if len(fields) > 1 else "")
        if len(fields) != 2:
            line.problems.append(f"expected 2 tab-separated fields, got {len(fields)}")
        tasted = False
        for comment in comments:
            note = note_of(comment)
            if note is None:
                continue
            kind, text = note
            if not text:
                line.problems.append(f"an empty '# {kind}:' note")
            elif kind == TASTE:
                tasted = True
            elif kind == HEARD:
                if not tasted:
                    line.problems.append("a '# heard right too:' reading with no '# taste:' note above it")
                line.heard_too.append(text)
            elif line.open_note is not None:
                line.problems.append("two '# open:' notes")
            else:
                line.open_note = text
        lines.append(line)
    return lines


def stray_notes(path):
    """Line numbers of the notes that stand above no data line (a blank
    line or the end of the file follows their comments)."""
    stray, pending = [], []
    for number, raw in enumerate(Path(path).read_text(encoding="utf-8").split("\n"), start=1):
        if raw.startswith("#"):
            if note_of(raw):
                pending.append(number)
            continue
        if not raw.strip():
            stray += pending
        pending = []
    return stray + pending


class Readers:
    """What normalizes each language's lines: Vietnamese with no dictionary
    and no punctuation pass, Thai and Indonesian with the small dictionaries
    of their other acceptance tests, written into `directory`."""

    def __init__(self, directory):
        thai, indonesian = Path(directory) / "th.trvk", Path(directory) / "id.trvk"
        write_thai(thai)
        write_indonesian(indonesian)
        self.normalizer = tarvek_core.Normalizer()
        self.thai = tarvek_core.G2P(str(thai))
        self.indonesian = tarvek_core.G2P(str(indonesian))

    def read(self, language, text):
        if language == "vi":
            return self.normalizer.normalize(text, punc_norm=False)
        if language == "th":
            return self.thai.normalize_th(text)
        if language == "id":
            return self.indonesian.normalize_id(text)
        raise ValueError(f"no genre tables in language {language!r}")


def open_reason(output, expected, language):
    """One line that says where the output differs from the writer's
    reading: «reads «…» where the writer has «…»», a part for each place,
    cut to about REASON_WIDTH characters."""
    said, written = spaced_key(output).split(), spaced_key(expected).split()
    parts = []
    for tag, i1, i2, j1, j2 in difflib.SequenceMatcher(None, said, written, autojunk=False).get_opcodes():
        if tag == "equal":
            continue
        if i1 == i2 or j1 == j2:
            # Show a word of context on the side that has none.
            i1, j1 = max(i1 - 1, 0), max(j1 - 1, 0)
            i2, j2 = min(i2 + 1, len(said)), min(j2 + 1, len(written))
        # Thai is heard alike whatever its spaces: a place that differs
        # only in them is no difference.
        if language == "th" and "".join(said[i1:i2]) == "".join(written[j1:j2]):
            continue
        part = f"«{' '.join(said[i1:i2])}» where the writer has «{' '.join(written[j1:j2])}»"
        if part not in parts:
            parts.append(part)
    reason = "reads " + "; ".join(parts) if parts else "differs from the writer's reading"
    return reason if len(reason) <= REASON_WIDTH else reason[: REASON_WIDTH - 1] + "…"
