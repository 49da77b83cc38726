import subprocess
import sys
import textwrap
import threading
from pathlib import Path

import pytest

import tarvek_core
from tarvek_core import Normalizer

TOOLS = Path(__file__).resolve().parents[2] / "tools"

AUDIT_DOC = (
    "Characters in `text` that normalization would drop without producing any\n"
    "spoken word.\n"
    "\n"
    "Returns an empty list when the input is fully covered."
)


@pytest.fixture(scope="module")
def norm():
    return Normalizer()


def run_in_child(code):
    """Runs `code` in a fresh interpreter (the normalizer's dictionary is per process)."""
    prelude = f"import sys, warnings\nsys.path.insert(0, {str(TOOLS)!r})\nimport trvk\nfrom tarvek_core import Normalizer\n"
    done = subprocess.run(
        [sys.executable, "-c", prelude + textwrap.dedent(code)],
        cwd=Path(__file__).parent,
        capture_output=True,
        text=True,
    )
    assert done.returncode == 0, done.stderr
    return done


# ---- The class and its surface ------------------------------------------------


@pytest.mark.parametrize(
    "method, signature, doc",
    [
        ("normalize", "($self, text, punc_norm=False)", "Normalize Vietnamese text"),
        ("normalize_batch", "($self, texts, punc_norm=False)", "Normalize a batch of Vietnamese texts"),
        ("audit", "($self, text)", AUDIT_DOC),
    ],
)
def test_method_signatures_and_docs(method, signature, doc):
    member = getattr(Normalizer, method)
    assert member.__text_signature__ == signature
    assert member.__doc__.startswith(doc)


def test_class_signature():
    assert Normalizer.__text_signature__ == '(lang="vi", dict_path=None)'
    assert Normalizer.__doc__.startswith("The Vietnamese text normalizer.")


@pytest.mark.parametrize(
    "make, lang",
    [
        (lambda: Normalizer(), "vi"),
        (lambda: Normalizer("VI"), "VI"),
        (lambda: Normalizer(lang="Vi"), "Vi"),
        (lambda: Normalizer("vi-VN", None), "vi-VN"),
        (lambda: Normalizer("vi_VN"), "vi_VN"),
        (lambda: Normalizer("VI-vn"), "VI-vn"),
        (lambda: Normalizer(Str("vi")), "vi"),
        (lambda: Normalizer(dict_path=None), "vi"),
    ],
    ids=["default", "upper", "keyword-mixed-case", "hyphen-region", "underscore-region", "region-any-case",
         "str-subclass", "none-path"],
)
def test_lang_is_kept(make, lang):
    n = make()
    assert n.lang == lang
    assert n.normalize("Xin Chào") == "xin chào"


@pytest.mark.parametrize(
    "lang, names_a_path",
    [
        ("th", False),
        ("id", False),
        ("en", False),
        ("", False),
        ("vie", False),
        ("vi-US", False),
        ("vi VN", False),
        (" vi", False),
        ("vi\0", False),
        ("/data/dict.trvk", True),
        ("dict.TRVK", True),
        ("~/dicts/vi.bin", True),
        ("./vi", True),
        ("dicts/vi", True),
    ],
)
def test_lang_other_than_vietnamese_is_refused(lang, names_a_path):
    """Normalizing Thai or Indonesian text as Vietnamese drops its words; a
    path given first, as G2P takes it, would load no dictionary."""
    with pytest.raises(ValueError) as info:
        Normalizer(lang)
    message = str(info.value)
    assert repr(lang) in message
    assert '"vi"' in message
    assert "G2P.normalize_th" in message and "G2P.normalize_id" in message
    assert ("dict_path=" in message) == names_a_path


def test_an_existing_file_given_as_lang_is_named_a_path(tmp_path, monkeypatch):
    (tmp_path / "vietnamese").write_bytes(b"TRVK")
    monkeypatch.chdir(tmp_path)
    with pytest.raises(ValueError, match="dict_path="):
        Normalizer("vietnamese")


def test_a_refused_lang_loads_no_dictionary(tmp_path):
    first, second = tmp_path / "a.trvk", tmp_path / "b.trvk"
    run_in_child(
        f"""
        trvk.write({str(first)!r}, merged={{"x": "y"}})
        trvk.write({str(second)!r}, merged={{"x": "z"}})
        try:
            Normalizer("th", dict_path={str(first)!r})
        except ValueError:
            pass
        else:
            raise AssertionError("lang 'th' accepted")
        with warnings.catch_warnings():
            warnings.simplefilter("error")
            Normalizer(dict_path={str(second)!r})  # no warning: the first file was never loaded
        """
    )


def test_lang_is_read_only(norm):
    with pytest.raises(AttributeError):
        norm.lang = "th"
    with pytest.raises(AttributeError):
        norm.other = 1


@pytest.mark.parametrize(
    "call, param",
    [
        (lambda: Normalizer(None), "lang"),
        (lambda: Normalizer(b"vi"), "lang"),
        (lambda: Normalizer(lang=3), "lang"),
        (lambda: Normalizer("vi", 3), "dict_path"),
        (lambda: Normalizer(dict_path=b"x"), "dict_path"),
        (lambda: Normalizer(dict_path=["x"]), "dict_path"),
        (lambda: Normalizer().normalize(None), "text"),
        (lambda: Normalizer().normalize(b"x"), "text"),
        (lambda: Normalizer().normalize("x", 1), "punc_norm"),
        (lambda: Normalizer().normalize("x", None), "punc_norm"),
        (lambda: Normalizer().normalize(text="x", punc_norm="yes"), "punc_norm"),
        (lambda: Normalizer().audit(3), "text"),
        (lambda: Normalizer().normalize_batch("xin chào"), "texts"),
        (lambda: Normalizer().normalize_batch(3), "texts"),
        (lambda: Normalizer().normalize_batch(["a", 3]), "texts"),
        (lambda: Normalizer().normalize_batch(["a"], 0), "punc_norm"),
    ],
)
def test_argument_errors_name_the_parameter(call, param):
    with pytest.raises(TypeError, match=param):
        call()


@pytest.mark.parametrize(
    "call",
    [
        lambda n: n.normalize(),
        lambda n: n.normalize("a", False, 1),
        lambda n: n.normalize("a", flag=True),
        lambda n: n.normalize_batch(),
        lambda n: n.audit(),
        lambda n: n.audit("a", "b"),
        lambda n: Normalizer("vi", None, 1),
        lambda n: Normalizer(path="x"),
    ],
)
def test_arity_errors(norm, call):
    with pytest.raises(TypeError):
        call(norm)


def test_a_bare_string_is_not_a_batch(norm):
    with pytest.raises(TypeError, match="texts") as info:
        norm.normalize_batch("xin chào")
    assert "str" in str(info.value)


def test_methods_need_a_normalizer():
    with pytest.raises(TypeError):
        Normalizer.normalize("not a normalizer", "x")


def test_lone_surrogate_raises_the_encoding_error(norm):
    with pytest.raises(UnicodeEncodeError):
        norm.normalize("a\udc00")
    with pytest.raises(UnicodeEncodeError):
        norm.normalize_batch(["a", "\udc00"])


# ---- Normalizing ----------------------------------------------------------------


@pytest.mark.parametrize(
    "text, punc_norm, expected",
    [
        ("", False, ""),
        ("", True, ""),
        ("   ", False, ""),
        ("Xin Chào", False, "xin chào"),
        ("Xin Chào", True, "xin chào."),
        ("Xin <EN>Hello World</EN> Bạn", False, "xin <EN>Hello World</EN> bạn"),
        ("<en>Windows</en>11", False, "<en>Windows</en> mười một"),
        ("xin <en> chào", False, "xin chào"),
    ],
)
def test_normalize(norm, text, punc_norm, expected):
    assert norm.normalize(text, punc_norm) == expected
    assert norm.normalize(text=text, punc_norm=punc_norm) == expected


class Str(str):
    pass


def test_str_subclass(norm):
    assert norm.normalize(Str("Xin Chào")) == "xin chào"


MIXED = [
    "Xin chào thế giới!",
    "Giá 1.000.000 đồng ngày 15/4/2024 lúc 8:30",
    "<en>Hello</en> và <EN>World</EN>",
    "This is a simple English sentence",
    "",
    "ThS Nguyễn Văn A, Bộ GD&ĐT",
    "Привет … ok",
    "wait...!!",
]


def test_batch_equals_sequential(norm):
    texts = [MIXED[i % len(MIXED)] + " thêm" * (i % 5) for i in range(2000)]
    expected = [norm.normalize(t) for t in texts]
    assert norm.normalize_batch(texts) == expected
    assert norm.normalize_batch(tuple(texts), True) == [norm.normalize(t, True) for t in texts]


def test_batch_edges(norm):
    assert norm.normalize_batch([]) == []
    assert norm.normalize_batch(("Xin Chào",)) == ["xin chào"]
    assert norm.normalize_batch(texts=["Xin Chào"], punc_norm=True) == ["xin chào."]


def test_threads_share_one_normalizer(norm):
    texts = [MIXED[i % len(MIXED)] for i in range(1000)]
    expected = [norm.normalize(t) for t in texts]
    results = [None] * 6

    def run(k):
        results[k] = norm.normalize_batch(texts) if k % 2 else [norm.normalize(t) for t in texts]

    threads = [threading.Thread(target=run, args=(k,)) for k in range(6)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert all(r == expected for r in results)


# ---- Audit ----------------------------------------------------------------------


@pytest.mark.parametrize(
    "text, expected",
    [
        ("", []),
        ("Tiếng Việt (có dấu), 12 số!", []),
        ("™ a ® b ™", ["™", "®"]),
        ("a ` b", ["`"]),
        ("µ", ["µ"]),
        ("Привет", ["П", "р", "и", "в", "е", "т"]),
        ("a | b", ["|"]),
    ],
)
def test_audit(norm, text, expected):
    assert norm.audit(text) == expected


# ---- The process's dictionary ---------------------------------------------------

ENOENT = "No such file or directory (os error 2)"


def test_a_file_that_cannot_be_loaded_raises_alike_before_and_after_a_dictionary_is_held(tmp_path):
    """Whether or not the process holds a dictionary, a path that cannot be
    loaded raises what G2P raises for it; a second valid file only warns."""
    bad, first, second = tmp_path / "bad.trvk", tmp_path / "a.trvk", tmp_path / "b.trvk"
    bad.write_bytes(b"")
    missing = str(tmp_path / "missing.trvk")
    run_in_child(
        f"""
        from tarvek_core import G2P
        trvk.write({str(first)!r}, merged={{"xin": "sin"}})
        trvk.write({str(second)!r}, merged={{"xin": "sin"}})

        def raised(make, path):
            try:
                make(dict_path=path)
            except (OSError, ValueError) as e:
                return type(e), e.args, getattr(e, "errno", None), getattr(e, "filename", None)
            raise AssertionError(f"{{make.__name__}}({{path!r}}) raised nothing")

        cases = [
            ({missing!r}, FileNotFoundError, (2, {ENOENT!r}), 2, {missing!r}),
            ({str(tmp_path)!r}, IsADirectoryError, None, 21, {str(tmp_path)!r}),
            ({str(bad)!r}, OSError, ("Invalid dictionary format",), None, {str(bad)!r}),
            ({str(first)!r} + "\\0junk", ValueError, ("file name contained an unexpected NUL byte",), None, None),
        ]

        def check():
            for path, kind, args, errno, filename in cases:
                for make in (Normalizer, G2P):
                    got = raised(make, path)
                    assert got[0] is kind and got[2] == errno and got[3] == filename, (make, path, got)
                    assert args is None or got[1] == args, (make, path, got)

        check()
        with warnings.catch_warnings():
            warnings.simplefilter("error")
            Normalizer(dict_path={str(first)!r})
            Normalizer(dict_path={str(first)!r})   # the same file: no warning
            Normalizer("vi")                        # no path: no warning
        check()
        with warnings.catch_warnings(record=True) as caught:
            warnings.simplefilter("always")
            n = Normalizer(dict_path={str(second)!r})
        assert [w.category for w in caught] == [RuntimeWarning], caught
        message = str(caught[0].message)
        assert "a.trvk" in message and "b.trvk" in message, message
        assert n.normalize("Xin Chào") == "xin chào"
        # Warnings turned into errors fail the constructor.
        with warnings.catch_warnings():
            warnings.simplefilter("error")
            try:
                Normalizer(dict_path={str(second)!r})
            except RuntimeWarning:
                pass
            else:
                raise AssertionError("no RuntimeWarning raised")
        """
    )


def test_a_dictionary_whose_entries_leave_the_file_is_refused_and_a_good_one_loads_after_it(tmp_path):
    """The header of the file is sound, but the reading of «ban» starts past
    its end: the file is refused, every Normalizer reads on as without a
    dictionary, and a good file can still become the process's dictionary."""
    bad, good = tmp_path / "bad.trvk", tmp_path / "good.trvk"
    run_in_child(
        f"""
        sys.path.insert(0, {str(Path(__file__).parent)!r})
        from conftest import point_string_past_the_end
        data = trvk.build(merged={{"ban": b"BAN-VALUE", "xin": "sin"}})
        open({str(bad)!r}, "wb").write(point_string_past_the_end(data, b"BAN-VALUE"))
        trvk.write({str(good)!r}, merged={{"ban": "ɓaːn", "xin": "sin"}})
        text = "Tôi thấy BAN ở đây"
        made_before = Normalizer()
        try:
            Normalizer(dict_path={str(bad)!r})
        except OSError as e:
            assert type(e) is OSError and e.errno is None, (type(e), e.errno)
            assert "past the end of the file" in str(e), e
        else:
            raise AssertionError("the file was accepted")
        spelled = "tôi thấy bê a nờ ở đây"
        assert made_before.normalize(text) == spelled
        assert Normalizer().normalize_batch([text] * 100) == [spelled] * 100
        with warnings.catch_warnings():
            warnings.simplefilter("error")
            Normalizer(dict_path={str(good)!r})
        assert made_before.normalize(text) == "tôi thấy ban ở đây"
        """
    )
