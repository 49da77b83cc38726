#!/usr/bin/env python3
"""Builds the list of frequent unaccented Vietnamese syllable pairs.

    make_bigrams.py [OUT]

OUT defaults to data/vi_bigrams.txt under the repository root. The text comes
from Vietnamese documentation and message catalogs that Debian ships; each
package below must be installed (apt-get install PACKAGE), and the script
stops with an error naming the missing ones otherwise:

    libreoffice-help-vi  the office suite's help pages (HTML)
    manpages-vi          manual pages (roff, gzip-compressed)
    maint-guide-vi       the Debian maintainers' guide (plain text)
    gettext              msgunfmt, to read the message catalogs
    and the packages of CATALOG_PACKAGES, for their Vietnamese catalogs

Only files that dpkg lists for these packages are read, so the same installed
package versions (and the same Python, for its Unicode data) give the same
list byte for byte, whatever else is on the machine. The machine that builds
the module needs none of this: it compiles the generated source.

The text is cut into sentences; a sentence counts when enough of its words
carry Vietnamese letters, which keeps out untranslated English. Within a
counted sentence every two words separated only by white space make a pair,
once lower-cased and stripped of their diacritics (d-stroke becomes d). A
pair is kept when both words have the form of an unaccented Vietnamese
syllable, an onset followed by a rhyme from the lists below. The most
frequent pairs, up to MAX_PAIRS of them (ties broken by byte order), are
written one to a line, "first second", in ascending byte order.

tools/gen_bigrams.py turns the list into the source file the build compiles.
"""

import collections
import gzip
import html.parser
import re
import shutil
import subprocess
import sys
import unicodedata
from pathlib import Path

# The onsets and rhymes of an unaccented syllable; the same lists define the
# pieces the syllable split can produce.
from gen_bigrams import ONSETS, RHYMES

ROOT = Path(__file__).resolve().parent.parent
DEFAULT_OUT = ROOT / "data" / "vi_bigrams.txt"

MAX_PAIRS = 41562

# Packages whose Vietnamese message catalogs (/usr/share/locale/vi/...) are
# read besides the documentation: every package of the project's base machine
# image that ships one. The documentation alone gives too few pairs.
CATALOG_PACKAGES = [
    "adduser", "apt", "at-spi2-common", "bash", "coreutils", "diffutils", "dpkg", "findutils",
    "gettext", "gettext-base", "git", "grep", "gsettings-desktop-schemas", "iso-codes",
    "libc-l10n", "libgdk-pixbuf2.0-common", "libglib2.0-data", "libgtk2.0-common",
    "libpam-runtime", "login", "make", "man-db", "packagekit", "postgresql-15",
    "postgresql-client-15", "procps", "psmisc", "python-apt-common", "sed", "shared-mime-info",
    "software-properties-common", "tar", "wget", "xdg-user-dirs", "xkb-data", "xz-utils",
]

DOC_PACKAGES = ["libreoffice-help-vi", "manpages-vi", "maint-guide-vi"]

# A sentence counts when at least this share of its words hold a letter with
# a Vietnamese diacritic; English sentences hold none, and a Vietnamese one
# with a few English terms still passes.
MIN_VIETNAMESE_SHARE = 0.3

WORD_OR_GAP = re.compile(r"[^\W\d_]+|\s+|.", re.DOTALL)
SENTENCE_END = re.compile(r"[.!?;:\u2026]+(?=\s|$)")


def fail(message):
    sys.exit(f"make_bigrams: {message}")


def is_syllable(word):
    return any(word.startswith(onset) and word[len(onset):] in RHYMES for onset in ONSETS)


def strip_marks(word):
    decomposed = unicodedata.normalize("NFD", word.replace("\u0111", "d"))
    return "".join(c for c in decomposed if not unicodedata.combining(c))


def package_files(package):
    """The files dpkg lists for an installed package, sorted."""
    query = subprocess.run(["dpkg-query", "-W", "-f=${Status}", package],
                           capture_output=True, text=True)
    if query.returncode != 0 or not query.stdout.endswith(" installed"):
        return None
    listing = subprocess.run(["dpkg-query", "-L", package], capture_output=True,
                             text=True, check=True)
    return sorted(Path(line) for line in listing.stdout.splitlines() if Path(line).is_file())


# Text extraction: each function yields blocks, pieces of text that no pair
# may span (paragraphs, table cells, catalog messages).

class HelpPageText(html.parser.HTMLParser):
    SKIPPED = {"head", "script", "style", "header", "footer", "aside", "nav", "pre", "code"}
    BLOCKS = {"p", "div", "br", "li", "td", "th", "tr", "table", "h1", "h2", "h3", "h4",
              "h5", "h6", "ul", "ol", "dt", "dd", "section", "article", "label", "button",
              "input", "option", "img"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.blocks = []
        self.current = []
        self.skip_depth = 0

    def _break(self):
        if self.current:
            self.blocks.append("".join(self.current))
            self.current = []

    def handle_starttag(self, tag, attrs):
        if tag in self.SKIPPED:
            self.skip_depth += 1
        if tag in self.BLOCKS:
            self._break()

    def handle_endtag(self, tag):
        if tag in self.SKIPPED and self.skip_depth:
            self.skip_depth -= 1
        if tag in self.BLOCKS:
            self._break()

    def handle_data(self, data):
        if not self.skip_depth:
            self.current.append(data)


def help_page_blocks(path):
    parser = HelpPageText()
    parser.feed(path.read_text(encoding="utf-8"))
    parser.close()
    parser._break()
    return parser.blocks


ROFF_ESCAPE = re.compile(r"\\(?:f(?:\[[^\]]*\]|\(..|.)|\(..|\[[^\]]*\]|\*(?:\(..|.)|s[-+]?\d+|.)")


def roff_escape_text(match):
    """Font changes and zero-width escapes vanish; \\- is a hyphen; any other
    escape (special characters, strings, spaces) separates words."""
    escape = match.group(0)
    if escape == "\\-":
        return "-"
    if escape[1] in "f&/,":
        return ""
    return " "


def manual_page_blocks(path):
    """Paragraphs of a roff page: runs of text lines between requests."""
    with gzip.open(path, "rt", encoding="utf-8", errors="replace") as page:
        lines = page.read().splitlines()
    blocks, current = [], []
    for line in lines:
        if line.startswith((".", "'")):
            if current:
                blocks.append(" ".join(current))
                current = []
            continue
        text = ROFF_ESCAPE.sub(roff_escape_text, line)
        current.append(text)
    if current:
        blocks.append(" ".join(current))
    return blocks


def plain_text_blocks(path):
    """Paragraphs of a text file: runs of lines between blank lines."""
    opener = gzip.open if path.suffix == ".gz" else open
    with opener(path, "rt", encoding="utf-8", errors="replace") as text:
        paragraphs = re.split(r"\n\s*\n", text.read())
    return [" ".join(p.split("\n")) for p in paragraphs]


def catalog_blocks(path):
    """The translated messages of a compiled message catalog, less its header."""
    result = subprocess.run(["msgunfmt", "--no-wrap", str(path)], capture_output=True,
                            check=True)
    # msgunfmt writes each entry as keyword lines (msgctxt, msgid, msgid_plural,
    # msgstr, msgstr[N]) whose quoted strings may go on in lines of their own.
    fields = []
    for line in result.stdout.decode("utf-8", errors="replace").splitlines():
        keyword = re.match(r'(msg\w+(?:\[\d+\])?) "(.*)"$', line)
        if keyword:
            fields.append([keyword.group(1), keyword.group(2)])
        elif line.startswith('"') and fields:
            fields[-1][1] += line[1:-1]
    blocks = []
    message_id = None
    for keyword, text in fields:
        if keyword == "msgid":
            message_id = text
        elif keyword.startswith("msgstr") and message_id:
            blocks.append(text)
    # Messages hold C escapes; a line break ends a block too.
    return [line.replace("\\t", " ").replace('\\"', '"')
            for block in blocks for line in re.split(r"\\[nr]", block)]


def source_blocks():
    sources = []
    missing = []
    for package in DOC_PACKAGES + CATALOG_PACKAGES:
        files = package_files(package)
        if files is None:
            missing.append(package)
            continue
        sources.append((package, files))
    if shutil.which("msgunfmt") is None:
        missing.append("gettext")
    if missing:
        fail("install these Debian packages first: " + " ".join(sorted(set(missing))))
    for package, files in sources:
        read = 0
        for path in files:
            text = str(path)
            if package == "libreoffice-help-vi" and text.endswith(".html"):
                blocks = help_page_blocks(path)
            elif package == "manpages-vi" and "/man/vi/" in text and text.endswith(".gz"):
                blocks = manual_page_blocks(path)
            elif package == "maint-guide-vi" and text.endswith(".vi.txt.gz"):
                blocks = plain_text_blocks(path)
            elif "/locale/vi/LC_MESSAGES/" in text and text.endswith(".mo"):
                blocks = catalog_blocks(path)
            else:
                continue
            read += 1
            yield from blocks
        if read == 0:
            fail(f"package {package} is installed but holds none of the expected files")


def has_marked_letter(word):
    return any(ord(c) > 0x7F for c in word)


def count_pairs(blocks):
    counts = collections.Counter()
    for block in blocks:
        for sentence in SENTENCE_END.split(unicodedata.normalize("NFC", block).lower()):
            tokens = WORD_OR_GAP.findall(sentence)
            words = [t for t in tokens if t[0].isalpha()]
            if not words:
                continue
            marked = sum(1 for w in words if has_marked_letter(w))
            if marked < MIN_VIETNAMESE_SHARE * len(words):
                continue
            previous = None  # the last word, while only white space follows it
            for token in tokens:
                if token[0].isalpha():
                    plain = strip_marks(token)
                    word = plain if plain.isascii() and is_syllable(plain) else None
                    if previous is not None and word is not None:
                        counts[f"{previous} {word}"] += 1
                    previous = word
                elif not token.isspace():
                    previous = None
    return counts


def main(argv):
    if len(argv) > 2:
        fail("usage: make_bigrams.py [OUT]")
    out = Path(argv[1]) if len(argv) > 1 else DEFAULT_OUT
    counts = count_pairs(source_blocks())
    ranked = sorted(counts.items(), key=lambda item: (-item[1], item[0].encode()))
    pairs = sorted((pair for pair, _ in ranked[:MAX_PAIRS]), key=str.encode)
    out.write_text("".join(f"{pair}\n" for pair in pairs), encoding="ascii", newline="\n")
    print(f"{len(counts)} distinct pairs, {len(pairs)} written to {out}", file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv)
