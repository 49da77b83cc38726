"""How a genre table line is judged and how its "# open:" notes are kept:
the comparison that decides what a listener hears alike, the notes read
above a line, and the tool that writes and removes the notes. The readers
here are stand-ins that give fixed outputs, so nothing depends on what the
normalizers say today."""

import unicodedata

import pytest

import mark_open
from genre_tables import comparison_key, open_reason, read_table, stray_notes


@pytest.mark.parametrize(
    "said, written, language",
    [
        ("Xin chào <en>Hello</en> world", "xin chào hello world", "vi"),
        ("một, hai; ba: bốn! năm? (sáu) [bảy] \"tám\" 'chín'", "một hai ba bốn năm sáu bảy tám chín", "vi"),
        ("từ hai – ba — bốn… năm-sáu", "từ hai ba bốn năm sáu", "vi"),
        ("  hai \t  ba\n", "hai ba", "vi"),
        (unicodedata.normalize("NFD", "hòa bình"), "hòa bình", "vi"),
        ("หนึ่ง ถึง สอง เม็ด", "หนึ่งถึงสองเม็ด", "th"),
        ("Satu koma lima Volt.", "satu koma lima volt", "id"),
    ],
)
def test_what_a_listener_hears_alike_has_one_key(said, written, language):
    assert comparison_key(said, language) == comparison_key(written, language)


@pytest.mark.parametrize(
    "said, written, language",
    [
        ("hai ích ba", "hai nhân ba", "vi"),
        ("hoà", "hòa", "vi"),  # two spellings, two keys: the phonemizer's concern
        ("ba trên bốn", "ba bốn", "vi"),
        ("1/2", "1 2", "vi"),
        ("50%", "50", "vi"),
        ("hai ba", "haiba", "vi"),  # only Thai is compared without spaces
        ("หนึ่ง ทับ สอง", "หนึ่ง ส่วน สอง", "th"),
    ],
)
def test_what_a_listener_hears_apart_keeps_two_keys(said, written, language):
    assert comparison_key(said, language) != comparison_key(written, language)


TABLE = """\
# header of the table
# --- a genre ---
Hai x ba.\thai nhân ba.
# before: TASTE: letter names
# taste: English or Vietnamese letter names
# heard right too: pin a a
Pin AA\tpin <en>a a</en>
# taste: a matter of style, but only the writer's reading is given
Tám\ttám
# open: reads «ích» where the writer has «nhân»
Bốn x năm\tbốn nhân năm

"""


def write(tmp_path, text, name="vi_fix.tsv"):
    path = tmp_path / name
    path.write_bytes(text.encode("utf-8"))
    return path


def test_notes_are_read_with_their_line(tmp_path):
    lines = read_table(write(tmp_path, TABLE))
    assert [(line.id, line.text, line.expected) for line in lines] == [
        ("vi_fix:3", "Hai x ba.", "hai nhân ba."),
        ("vi_fix:7", "Pin AA", "pin <en>a a</en>"),
        ("vi_fix:9", "Tám", "tám"),
        ("vi_fix:11", "Bốn x năm", "bốn nhân năm"),
    ]
    assert [line.heard_too for line in lines] == [[], ["pin a a"], [], []]
    assert [line.open_note for line in lines] == [None, None, None, "reads «ích» where the writer has «nhân»"]
    assert all(not line.problems for line in lines)
    pin = lines[1]
    assert pin.passes("Pin <en>A A</en>") and pin.passes("pin a a.")
    assert not pin.passes("pin ê ê")


@pytest.mark.parametrize(
    "notes, problem",
    [
        ("# heard right too: pin a a\n", "no '# taste:' note above it"),
        ("# heard right too: pin a a\n# taste: letter names\n", "no '# taste:' note above it"),
        ("# taste: letter names\n# heard right too:\n", "an empty '# heard right too:' note"),
        ("# open: one\n# open: two\n", "two '# open:' notes"),
    ],
)
def test_malformed_notes_are_named(tmp_path, notes, problem):
    [line] = read_table(write(tmp_path, notes + "Pin AA\tpin <en>a a</en>\n"))
    assert any(problem in p for p in line.problems), line.problems


def test_a_note_above_no_data_line_is_stray(tmp_path):
    path = write(tmp_path, "# taste: x\n\nA\ta\n# open: y\n# just a comment\nB\tb\n# heard right too: c\n")
    assert stray_notes(path) == [1, 7]


def test_the_reason_names_the_words_that_differ():
    assert open_reason("hai ích ba ngày", "hai nhân ba ngày", "vi") == "reads «ích» where the writer has «nhân»"
    # A word missing from the output is shown with its neighbour.
    assert open_reason("một lần", "một viên lần", "vi") == "reads «một lần» where the writer has «một viên lần»"
    # Thai words are told apart by the spaces of the readings; a place
    # that differs only in its spaces is heard alike.
    assert open_reason("สาม ทับ สี่ ครั้ง เม็ด", "สาม ส่วน สี่ ครั้งเม็ด", "th") == "reads «ทับ» where the writer has «ส่วน»"
    # A place named twice is named once.
    assert open_reason("สอง ต่อ ห้า ต่อ", "สอง ทับ ห้า ทับ", "th") == "reads «ต่อ» where the writer has «ทับ»"
    long = open_reason(" ".join(f"a{i}" for i in range(100)), " ".join(f"b{i}" for i in range(100)), "vi")
    assert len(long) <= 160 and long.endswith("…") and "\n" not in long


def test_the_tool_adds_and_removes_open_notes_and_keeps_every_other_byte(tmp_path):
    outputs = {
        "Hai x ba.": "hai ích ba.",  # fails, no note yet: gets one
        "Pin AA": "pin a a",  # passes through its heard-right-too reading
        "Tám": "tám",
        "Bốn x năm": "bốn nhân năm",  # passes now: its note goes
    }
    path = write(tmp_path, TABLE)
    text, added, removed = mark_open.marked(path, outputs.__getitem__)
    assert (added, removed) == (1, 1)
    expected = TABLE.replace("Hai x ba.", "# open: reads «ích» where the writer has «nhân»\nHai x ba.").replace(
        "# open: reads «ích» where the writer has «nhân»\nBốn", "Bốn"
    )
    assert text == expected

    # A line that still fails keeps the note it has, however it is worded.
    reworded = text.replace("# open: reads «ích» where the writer has «nhân»", "# open: the times sign")
    outputs["Bốn x năm"] = "bốn ích năm"
    text, added, removed = mark_open.marked(write(tmp_path, reworded), outputs.__getitem__)
    assert (added, removed) == (1, 0)
    assert "# open: the times sign\nHai x ba." in text
    assert "# open: reads «ích» where the writer has «nhân»\nBốn x năm" in text
    outputs["Hai x ba."] = "hai nhân ba"
    outputs["Bốn x năm"] = "bốn nhân năm"
    again, added, removed = mark_open.marked(write(tmp_path, text), outputs.__getitem__)
    assert (again, added, removed) == (TABLE.replace("# open: reads «ích» where the writer has «nhân»\nBốn", "Bốn"), 0, 2)


def test_the_tool_leaves_a_malformed_table_alone(tmp_path, capsys):
    text = "# heard right too: pin a a\nPin AA\tpin <en>a a</en>\n"
    path = write(tmp_path, text)
    assert mark_open.main([str(path)]) == 2
    assert path.read_bytes() == text.encode("utf-8")
    assert "no '# taste:' note above it" in capsys.readouterr().err
