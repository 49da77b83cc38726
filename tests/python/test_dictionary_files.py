"""Dictionary files: replacing one that a G2P object has mapped (the writer
renames a new file over the old one, so the object keeps reading the file
it opened), and the check of a whole file at load."""

import json
import os
import random
import re
import stat
import struct
import subprocess
import sys
import textwrap
from pathlib import Path

import pytest

import tarvek_core
import trvk
from conftest import SPECIAL_OUTPUTS, special_file


def test_rewriting_a_mapped_dictionary_leaves_its_reader_whole(tmp_path):
    import tarvek_core

    path = tmp_path / "d.trvk"
    trvk.write(path, merged={"xin": "sin", "chào": "caw"})
    g2p = tarvek_core.G2P(str(path))
    assert g2p.phonemize("xin chào") == "sin caw"

    # A much shorter file: rewritten in place, it would end the process with SIGBUS.
    trvk.write(path, merged={"a": "b"})
    assert g2p.phonemize("xin chào") == "sin caw"
    assert tarvek_core.G2P(str(path)).phonemize("a") == "b"


def test_the_written_file_gets_the_usual_mode_and_no_leftovers(tmp_path):
    path = tmp_path / "d.trvk"
    trvk.write(path, merged={"a": "b"})
    umask = os.umask(0)
    os.umask(umask)
    assert stat.S_IMODE(path.stat().st_mode) == 0o666 & ~umask
    assert sorted(p.name for p in tmp_path.iterdir()) == ["d.trvk"]


# ---- tools/trvk.py on word lists ----

ROOT = Path(__file__).resolve().parents[2]
TRVK = ROOT / "tools" / "trvk.py"


def run_trvk(*args):
    return subprocess.run([sys.executable, str(TRVK), *map(str, args)], capture_output=True, text=True, timeout=60)


def write_list(path, lines):
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")
    return path


def test_trvk_turns_a_word_list_into_a_dictionary(tmp_path):
    import tarvek_core

    words = ROOT / "data" / "demo_dict.tsv"
    merged, _, _ = trvk.read_words(words)
    out = tmp_path / "words.trvk"
    done = run_trvk(out, words)
    assert done.returncode == 0, done.stderr
    g2p = tarvek_core.G2P(str(out))
    assert g2p.phonemize("xin chào") == f"{merged['xin']} {merged['chào']}"


@pytest.mark.parametrize(
    "lines, where",
    [
        (["xin\tsin", "xin\tsin2"], ":2:"),
        (["# a comment", "", "xin\tsin\tsin\tsin"], ":3:"),
        (["xin"], ":1:"),
    ],
    ids=["twice", "four-fields", "one-field"],
)
def test_trvk_refuses_a_malformed_word_list(tmp_path, lines, where):
    words = tmp_path / "words.tsv"
    words.write_text("\n".join(lines) + "\n", encoding="utf-8")
    out = tmp_path / "words.trvk"
    done = run_trvk(out, words)
    assert done.returncode != 0
    assert f"{words}{where}" in done.stderr
    assert not out.exists()


@pytest.mark.parametrize(
    "lines, line, words",
    [
        (["xin\tsin", "Xin\tsin"], 2, "upper-case"),
        (["chào\t"], 1, "empty reading"),
        (["chào\t  <en> "], 1, "empty reading"),
        (["an\tʔaːn˧˧\t"], 1, "empty reading"),
        (["xin\tsin", "[indonesian]", "Saya\ts a j a"], 3, "upper-case"),
        (["[thai]", "กิน\tkin", "กิน\tkin"], 3, "twice"),
        (["[thai-freq]", "กิน\t12a"], 2, "whole number"),
        (["[thai]", "กิน\tkin\tkin"], 2, "expected 2"),
        (["[sanskrit]", "x\ty"], 1, "unknown section"),
        (["cafe\u0301\tkafe"], 1, "NFC"),
        (["can\tkaːn˧˧<en>kæn"], 1, "<en> after its start"),
    ],
    ids=["upper-case", "empty", "only-marker", "empty-english", "indonesian-case",
         "thai-twice", "bad-count", "thai-three-fields", "unknown-section", "decomposed",
         "english-marker-inside"],
)
def test_trvk_names_each_bad_line_and_writes_nothing(tmp_path, lines, line, words):
    source = write_list(tmp_path / "words.tsv", lines)
    out = tmp_path / "words.trvk"
    done = run_trvk(out, source)
    assert done.returncode == 1
    assert f"{source}:{line}: " in done.stderr and words in done.stderr, done.stderr
    assert "Traceback" not in done.stderr
    assert not out.exists()


def test_trvk_reports_every_bad_line_of_a_file(tmp_path):
    source = write_list(tmp_path / "words.tsv", ["Xin\tsin", "chào\tcaw", "hẹn\t"])
    done = run_trvk(tmp_path / "out.trvk", source)
    assert done.returncode == 1
    assert f"{source}:1: " in done.stderr and f"{source}:3: " in done.stderr
    assert f"{source}:2: " not in done.stderr


def test_trvk_help_and_usage():
    done = run_trvk("--help")
    assert done.returncode == 0
    assert done.stdout.startswith("usage: trvk.py OUT WORDS.tsv")
    assert "[thai]" in done.stdout and "[indonesian]" in done.stdout
    done = run_trvk()
    assert done.returncode == 2
    assert "usage:" in done.stderr


def test_trvk_help_is_the_word_list_format_for_the_command_it_runs_as(capsys):
    assert trvk.main(["trvk", "--help"]) == 0
    out = capsys.readouterr().out
    assert out.startswith("usage: trvk OUT WORDS.tsv\n")
    # The format, in the words a user writes it in.
    for words in ("<TAB>", "a tab, not spaces", "<en>", "[words]", "[thai]", "[thai-freq]", "[indonesian]",
                  "Thai word frequencies", "lower case", "NFC", "LINE"):
        assert words in out, words
    # Its example is a word list the command takes.
    example = [line.strip() for line in out.split("For example")[1].split("\n\n")[1].splitlines()]
    assert example[0] == "xin\tsin˧˧" and "[indonesian]" in example
    # Not the Python API of the module.
    for api in ("read_words(", "build(", "merged", "section 3", "WordListError"):
        assert api not in out, api


@pytest.mark.parametrize(
    "lines, says",
    [
        (["xin\tsin˧˧"], "1 word"),
        (["xin\tsin˧˧", "# a note", "chào\tcaːw˨˩", "can\tkaːn˧˧\t<en>kæn"],
         "2 words, 1 word with a Vietnamese and an English reading"),
        (["[thai]", "กิน\tkin˧", "ข้าว\tkʰaːw˥˩", "[thai-freq]", "กิน\t1200", "ข้าว\t900",
          "[indonesian]", "kopi\tk o p i"],
         "2 Thai words, 2 Thai word frequencies, 1 Indonesian word"),
        (["xin\tsin˧˧", "[thai-freq]", "กิน\t1"], "1 word, 1 Thai word frequency"),
        (["# only notes", ""], "no words"),
    ],
    ids=["one-word", "two-languages", "thai-and-indonesian", "one-frequency", "empty"],
)
def test_trvk_says_what_it_wrote_in_the_word_lists_terms(tmp_path, lines, says):
    source = write_list(tmp_path / "words.tsv", lines)
    out = tmp_path / "words.trvk"
    done = run_trvk(out, source)
    assert (done.returncode, done.stderr) == (0, "")
    assert done.stdout == f"wrote {out}: {says}\n"


def said_of_lines(stderr, source):
    """{line number: what was said of it} (the path itself may hold any word)."""
    found = (re.match(re.escape(f"trvk.py: {source}:") + r"(\d+): (.*)", line) for line in stderr.splitlines())
    return {int(match[1]): match[2] for match in found if match}


@pytest.mark.parametrize(
    "lines, bad, good",
    [
        (["xin sin˧˧"], [1], []),
        (["xin\tsin˧˧", "chào    caːw˨˩", "can\tkaːn˧˧\t<en>kæn"], [2], [1, 3]),
        (["[indonesian]", "makan\tm a k a n", "kopi k o p i"], [3], [2]),
        (["[thai]", "กิน kin˧", "[thai-freq]", "กิน 1200"], [2, 4], []),
        (["xin\tsin˧˧", "can\tkaːn˧˧ <en>kæn", "may\tmaj˧˧\t<en>meɪ"], [2], [1, 3]),
    ],
    ids=["first-line", "among-good-lines", "indonesian-phones", "thai-sections", "before-an-english-reading"],
)
def test_trvk_hints_at_spaces_written_for_tabs(tmp_path, lines, bad, good):
    source = write_list(tmp_path / "words.tsv", lines)
    out = tmp_path / "words.trvk"
    done = run_trvk(out, source)
    assert done.returncode == 1 and not out.exists()
    said = said_of_lines(done.stderr, source)
    for number in bad:
        assert "spaces" in said[number] and "tab" in said[number], done.stderr
    assert not set(good) & set(said), done.stderr


@pytest.mark.parametrize(
    "lines",
    [["xin"], ["[thai]", "กิน\tkin\tkin"], ["xin\ta\tb\tc"], ["xin\tsin˧˧\tsin˧˧ sin˧˧\tsin˧˧"]],
    ids=["one-field", "thai-three-fields", "four-fields", "four-fields-one-with-blanks"],
)
def test_trvk_gives_no_spaces_hint_to_a_line_without_spaces(tmp_path, lines):
    source = write_list(tmp_path / "words.tsv", lines)
    done = run_trvk(tmp_path / "out.trvk", source)
    said = said_of_lines(done.stderr, source)
    assert done.returncode == 1 and "fields" in said[len(lines)], done.stderr
    assert not any("spaces" in what for what in said.values()), done.stderr
    assert "spaces" not in done.stderr.replace(str(source.parent), ""), done.stderr


def test_a_list_written_with_spaces_alone_is_named_as_such(tmp_path):
    source = write_list(tmp_path / "words.tsv", ["xin  sin˧˧", "chào caːw˨˩"])
    done = run_trvk(tmp_path / "out.trvk", source)
    first = done.stderr.splitlines()[0].replace(str(source), "WORDS")
    assert "not a word list" in first and "spaces" in first and "tab" in first, done.stderr


@pytest.mark.parametrize(
    "name, content, says",
    [
        ("input", trvk.build(merged={"a": "b"}), "dictionary file, not a word list"),
        ("input", b"xin\tsin\n\xa2\xff\n", "not UTF-8"),
        ("input", b"\x7fELF\x02\x01\x01\x00\x00\x00", "not a word list"),
        ("input", b"just some prose\nwithout a single tab\n", "not a word list"),
        ("spec.json", b"\xa2\xff{}", "not UTF-8"),
    ],
    ids=["dictionary", "latin-1", "binary", "prose", "json"],
)
def test_trvk_says_plainly_when_the_input_is_no_word_list(tmp_path, name, content, says):
    source = tmp_path / name
    source.write_bytes(content)
    done = run_trvk(tmp_path / "out.trvk", source)
    assert done.returncode == 1
    assert says in done.stderr
    assert "codec" not in done.stderr and "Traceback" not in done.stderr


def test_trvk_with_swapped_arguments_leaves_the_word_list_whole(tmp_path):
    words = write_list(tmp_path / "words.tsv", ["xin\tsin"])
    dictionary = tmp_path / "words.trvk"
    assert run_trvk(dictionary, words).returncode == 0
    before = words.read_bytes()
    done = run_trvk(words, dictionary)
    assert done.returncode == 1
    assert words.read_bytes() == before
    # Nor is an existing file that is not a dictionary replaced.
    notes = write_list(tmp_path / "notes.txt", ["keep me"])
    assert run_trvk(notes, words).returncode == 1
    assert notes.read_text(encoding="utf-8") == "keep me\n"


@pytest.mark.parametrize("kind, test, says", SPECIAL_OUTPUTS)
def test_trvk_leaves_a_special_output_as_it_is_without_opening_it(tmp_path, kind, test, says):
    out = special_file(tmp_path, kind)
    source = write_list(tmp_path / "words.tsv", ["xin\tsin"])
    # Opening a FIFO would wait for a writer: the timeout turns a hang into a failure.
    done = run_trvk(out, source)
    assert done.returncode == 1
    assert done.stderr.count("\n") == 1 and says in done.stderr and "not replacing" in done.stderr, done.stderr
    assert test(os.lstat(out).st_mode)
    assert sorted(p.name for p in tmp_path.iterdir()) == sorted([out.name, "words.tsv"])


def test_trvk_refuses_an_empty_output_path_and_its_input_as_output(tmp_path):
    source = write_list(tmp_path / "words.tsv", ["xin\tsin"])
    done = run_trvk("", source)
    assert (done.returncode, done.stderr) == (1, "trvk.py: the output path is empty\n")
    # An empty word list is a list with no words, but still no place to write to.
    empty = tmp_path / "empty.tsv"
    empty.write_bytes(b"")
    done = run_trvk(empty, empty)
    assert done.returncode == 1 and "is the input" in done.stderr, done.stderr
    assert empty.read_bytes() == b""


@pytest.mark.parametrize(
    "content, merged",
    [
        ("\ufeffxin\tsin\nchào\tcaw\n", {"xin": "sin", "chào": "caw"}),
        ("\ufeff# kept by hand\r\nxin\tsin\r\n", {"xin": "sin"}),
        ("\ufeff\n[words]\nxin\tsin\n", {"xin": "sin"}),
    ],
    ids=["first-key", "comment-crlf", "blank-line"],
)
def test_trvk_skips_a_byte_order_mark(tmp_path, content, merged):
    import tarvek_core

    source = tmp_path / "words.tsv"
    source.write_bytes(content.encode("utf-8"))
    out = tmp_path / "words.trvk"
    done = run_trvk(out, source)
    assert done.returncode == 0, done.stderr
    assert trvk.read(out)[0] == merged
    assert tarvek_core.G2P(str(out)).phonemize("xin") == "sin"


@pytest.mark.parametrize(
    "lines, line",
    [
        (["xin \tsin"], 1),
        (["xin\tsin", " chào\tcaw"], 2),
        (["xin\tsin", "can\u00a0\tkaːn\t<en>kæn"], 2),
        (["[thai]", "กิน \tkin"], 2),
        (["[indonesian]", "kopi\u3000\tk o p i"], 2),
    ],
    ids=["trailing", "leading", "no-break-space", "thai", "indonesian-ideographic"],
)
def test_trvk_refuses_blanks_around_a_key_naming_its_line(tmp_path, lines, line):
    source = write_list(tmp_path / "words.tsv", lines)
    out = tmp_path / "words.trvk"
    done = run_trvk(out, source)
    assert done.returncode == 1
    assert f"{source}:{line}: " in done.stderr and "blanks around it" in done.stderr, done.stderr
    assert "Traceback" not in done.stderr
    assert not out.exists()


@pytest.mark.parametrize(
    "spec, says",
    [
        ({"version": "2"}, '"version" must be a whole number, got a string'),
        ({"version": True}, '"version" must be a whole number, got true/false'),
        ({"version": -1}, '"version" must be from 0 to 4294967295, got -1'),
        ({"merged": 5}, '"merged" must be an object or a list of rows, got a number'),
        ({"merged": None}, '"merged" must be an object or a list of rows, got null'),
        ({"merged": {"a": 5}}, '"merged"["a"] must be a string, got a number (5)'),
        ({"merged": [["a", "b"], ["c"]]}, '"merged"[1] must be a list of 2 strings, got a list'),
        ({"merged": [["a", ["b"]]]}, '"merged"[0][1] must be a string, got a list'),
        ({"common": {"can": "kan"}}, '"common"["can"] must be a list of 2 strings, got a string'),
        ({"common": [["can", "kan", 7]]}, '"common"[0][2] must be a string, got a number'),
        ({"sections": {"3": {}}}, '"sections" must be a list of [id, entries], got an object'),
        ({"sections": [["x", {"a": "b"}]]}, '"sections"[0] id must be a whole number, got a string'),
        ({"sections": [[2**33, {}]]}, f'"sections"[0] id must be from 0 to 4294967295, got {2**33}'),
        ({"sections": [[3, {}], [-1, {}]]}, '"sections"[1] id must be from 0 to 4294967295, got -1'),
        ({"sections": [[3.0, {}]]}, '"sections"[0] id must be a whole number, got a number (3.0)'),
        ({"sections": [[5]]}, '"sections"[0] must be a list [id, entries], got a list'),
        ({"sections": [[5, {"kopi": None}]]}, '"sections"[0] entries["kopi"] must be a string, got null'),
        ([["xin", "sin"]], "a spec is an object"),
        ("xin", "a spec is an object"),
    ],
)
def test_trvk_names_the_spec_field_of_the_wrong_type(tmp_path, spec, says):
    source = tmp_path / "spec.json"
    source.write_text(json.dumps(spec), encoding="utf-8")
    out = tmp_path / "out.trvk"
    done = run_trvk(out, source)
    assert done.returncode == 1
    assert done.stderr.count("\n") == 1 and f"{source}: " in done.stderr and says in done.stderr, done.stderr
    assert not out.exists()


def test_trvk_writes_a_good_spec_as_the_writer_builds_it(tmp_path):
    spec = {
        "merged": [["xin", "sin"], ["chào", "caw"]],
        "common": {"can": ["kaːn˧˧", "<en>kæn"]},
        "sections": [[3, {"กิน": "kin"}], [5, [["kopi", "k o p i"]]]],
        "version": 2,
    }
    source = tmp_path / "spec.json"
    source.write_text(json.dumps(spec, ensure_ascii=False), encoding="utf-8")
    out = tmp_path / "out.trvk"
    done = run_trvk(out, source)
    assert (done.returncode, done.stderr) == (0, "")
    assert out.read_bytes() == trvk.build(
        merged={"xin": "sin", "chào": "caw"}, common={"can": ("kaːn˧˧", "<en>kæn")},
        sections=[(3, {"กิน": "kin"}), (5, {"kopi": "k o p i"})])


@pytest.mark.parametrize(
    "frequent, split",
    [(("ตาก", "ลม"), ["ตาก", "ลม"]), (("ตา", "กลม"), ["ตา", "กลม"])],
    ids=["dry-wind", "round-eye"],
)
def test_one_word_list_describes_a_whole_dictionary(tmp_path, frequent, split):
    import tarvek_core

    counts = {word: "500" if word in frequent else "1" for word in ("ตาก", "ลม", "ตา", "กลม")}

    source = write_list(tmp_path / "all.tsv", [
        "# The tables first, then each section.",
        "xin\tsin˧˧",
        "can\tkaːn˧˧\t<en>kæn",
        "[thai]",
        "ตา\ttaː˧",
        "กลม\tklom˧",
        "ตาก\ttaːk̚˨˩",
        "ลม\tlom˧",
        "[thai-freq]",
        *(f"{word}\t{count}" for word, count in counts.items()),
        "[indonesian]",
        "kopi\tk o p i",
        "[words]",
        "chào\tcaːw˨˩",
    ])
    out = tmp_path / "all.trvk"
    done = run_trvk(out, source)
    assert done.returncode == 0, done.stderr
    merged, common, sections = trvk.read(out)
    assert merged == {"xin": "sin˧˧", "chào": "caːw˨˩"}
    assert common == {"can": ("kaːn˧˧", "<en>kæn")}
    assert dict(sections) == {
        3: {"ตา": "taː˧", "กลม": "klom˧", "ตาก": "taːk̚˨˩", "ลม": "lom˧"},
        4: counts,
        5: {"kopi": "k o p i"},
    }
    g2p = tarvek_core.G2P(str(out))
    assert g2p.phonemize("xin chào") == "sin˧˧ caːw˨˩"
    # The counts decide the split of «ตากลม»; the readings come from the Thai section.
    assert [text for text, _ in g2p.segment_th("ตากลม")] == split
    readings = dict(sections)[3]
    assert g2p.phonemize_th("ตากลม") == " ".join(readings[word] for word in split)
    assert g2p.phonemize_id("kopi") == "ko pi"

# ---- A file is checked whole at load ----------------------------------------------

TOOLS = Path(__file__).resolve().parents[2] / "tools"


def _demo_bytes(sections=True):
    """The demo dictionary, with a few Thai and Indonesian words when asked."""
    sys.path.insert(0, str(TOOLS))
    import demo_dict

    merged, common = demo_dict.read()
    extra = [(3, [("สวัสดี", "sa.wat.diː")]), (4, [("สวัสดี", "10")]), (5, [("apa", "a p a")])]
    return trvk.build(merged=merged, common=common, sections=extra if sections else ())


def _mutations(data, count, seed):
    """Files made from `data`: cut short at many lengths, and with one 4-byte
    field anywhere overwritten by a random value (the counts, offsets and
    string slots a tool can get wrong)."""
    rng = random.Random(seed)
    for _ in range(count // 2):
        yield data[: rng.randrange(len(data))]
    for _ in range(count - count // 2):
        mutated = bytearray(data)
        at = rng.randrange(0, len(data) - 4, 4)
        value = rng.choice([rng.randrange(2**32), len(data) + rng.randrange(1, 5000), rng.randrange(len(data))])
        struct.pack_into("<I", mutated, at, value)
        yield bytes(mutated)


def test_a_cut_dictionary_is_refused_at_load_naming_the_file(tmp_path):
    """Its header is whole: only the tables, which end the file, are cut."""
    data = _demo_bytes(sections=False)
    path = tmp_path / "cut.trvk"
    for length in (len(data) // 2, len(data) - 1, len(data) * 9 // 10):
        path.write_bytes(data[:length])
        with pytest.raises(OSError) as info:
            tarvek_core.G2P(str(path))
        assert type(info.value) is OSError, length
        assert info.value.filename == str(path), length
        assert "past the end of the file" in info.value.strerror, length


def test_g2p_and_normalizer_accept_the_same_files_and_an_accepted_one_answers_every_call(tmp_path):
    """Over many broken files in a fresh process (the normalizer's dictionary
    is the process's): a file that either class refuses, both refuse, with
    OSError naming it; one they accept never fails a call with the internal
    error."""
    code = textwrap.dedent(
        f"""
        import sys, warnings
        sys.path[:0] = [{str(Path(__file__).parent)!r}, {str(TOOLS)!r}]
        import tarvek_core
        from test_dictionary_files import _demo_bytes, _mutations
        warnings.simplefilter("ignore", RuntimeWarning)  # another file is the process's dictionary
        data = _demo_bytes()
        texts = ["xin chào hello world 12", "Giá 1.500đ"]
        refused = accepted = 0
        for i, mutated in enumerate(_mutations(data, 1500, seed=29)):
            path = {str(tmp_path)!r} + f"/m{{i}}.trvk"
            open(path, "wb").write(mutated)
            outcomes = []
            for make in (tarvek_core.G2P, lambda p: tarvek_core.Normalizer(dict_path=p)):
                try:
                    obj = make(path)
                except OSError as e:
                    assert e.filename == path, (i, e)
                    outcomes.append(None)
                else:
                    outcomes.append(obj)
            g, n = outcomes
            assert (g is None) == (n is None), (i, "one class accepts what the other refuses")
            if g is None:
                refused += 1
                continue
            accepted += 1
            for text in texts:
                g.phonemize(text, punc_norm=True)
                g.phonemize_th("สวัสดี " + text)
                g.phonemize_id("apa " + text)
                g.segment_th("สวัสดีครับ")
                n.normalize(text)
            g.phonemize_batch(texts)
        assert refused > 100 and accepted > 100, (refused, accepted)
        """
    )
    done = subprocess.run([sys.executable, "-c", code], cwd=Path(__file__).parent, capture_output=True, text=True,
                          timeout=600)
    assert done.returncode == 0, done.stderr[-3000:]
    assert "internal error" not in done.stderr
