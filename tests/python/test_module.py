import ctypes
import os
import pickle
import pydoc
import subprocess
import sys
import textwrap
import weakref
from pathlib import Path

import pytest

import tarvek_core
from tarvek_core import G2P, Normalizer


def test_module_members_and_doc():
    assert tarvek_core.__all__ == ["G2P", "Normalizer", "punc_norm", "InternalError"]
    assert tarvek_core.__doc__.startswith("tarvek_core: ")
    assert "native core" in tarvek_core.__doc__ and "tarvek" in tarvek_core.__doc__
    public = {name for name in vars(tarvek_core) if not name.startswith("__")}
    assert public == {"G2P", "Normalizer", "punc_norm", "InternalError"}
    assert tarvek_core.InternalError.__bases__ == (BaseException,)


def test_second_init_returns_the_same_module():
    init = ctypes.PyDLL(tarvek_core.__file__).PyInit_tarvek_core
    init.restype = ctypes.py_object
    again = init()
    assert again is tarvek_core
    assert tarvek_core.__all__ == ["G2P", "Normalizer", "punc_norm", "InternalError"]


def test_reimport_after_removal_from_module_cache():
    code = textwrap.dedent(
        """
        import sys, tarvek_core
        first = tarvek_core
        del sys.modules["tarvek_core"]
        import tarvek_core
        assert tarvek_core is first
        assert tarvek_core.__all__ == ["G2P", "Normalizer", "punc_norm", "InternalError"], tarvek_core.__all__
        """
    )
    subprocess.run([sys.executable, "-c", code], check=True, cwd=Path(__file__).parent)


# The module lives in the main interpreter only, whichever interpreter
# tries first.
@pytest.mark.parametrize("main_first", [True, False], ids=["main-first", "sub-first"])
def test_import_from_a_second_interpreter_is_refused(main_first):
    code = textwrap.dedent(
        f"""
        import _xxsubinterpreters as interpreters
        if {main_first}:
            import tarvek_core
        sub = interpreters.create()
        try:
            interpreters.run_string(sub, "import tarvek_core")
        except interpreters.RunFailedError as e:
            assert "ImportError" in str(e), e
        else:
            raise AssertionError("second interpreter imported the module")
        import tarvek_core
        assert tarvek_core.punc_norm("xin chào") == "xin chào."
        """
    )
    pytest.importorskip("_xxsubinterpreters")
    subprocess.run([sys.executable, "-c", code], check=True, cwd=Path(__file__).parent)


@pytest.mark.parametrize(
    "cls, signature",
    [(G2P, "(dict_path)"), (Normalizer, '(lang="vi", dict_path=None)')],
)
def test_class_signatures(cls, signature):
    assert cls.__text_signature__ == signature
    with pytest.raises(TypeError):
        type("X", (cls,), {})


# The classes are named in their module wherever Python shows a class name.
@pytest.mark.parametrize(
    "make, name",
    [
        (lambda p: G2P(p), "G2P"),
        (lambda p: Normalizer(), "Normalizer"),
        (lambda p: tarvek_core.InternalError("x"), "InternalError"),
    ],
)
def test_classes_are_named_in_their_module(small_dict, make, name):
    obj = make(small_dict)
    cls = type(obj)
    assert (cls.__module__, cls.__qualname__) == ("tarvek_core", name)
    assert repr(cls) == f"<class 'tarvek_core.{name}'>"
    assert "in module tarvek_core" in pydoc.render_doc(cls)
    if name != "InternalError":
        assert repr(obj).startswith(f"<tarvek_core.{name} object at 0x")
        with pytest.raises(TypeError, match=f"cannot pickle 'tarvek_core.{name}' object"):
            pickle.dumps(obj)


def test_g2p_instances_have_no_dict_or_weakref(small_dict):
    g = G2P(small_dict)
    with pytest.raises(AttributeError):
        g.anything = 1
    with pytest.raises(TypeError):
        weakref.ref(g)


class PathStr(str):
    pass


@pytest.mark.parametrize(
    "make",
    [
        lambda p: G2P(p),
        lambda p: G2P(dict_path=p),
        lambda p: G2P(PathStr(p)),
    ],
    ids=["positional", "keyword", "str-subclass"],
)
def test_construct(small_dict, make):
    assert type(make(small_dict)) is G2P


@pytest.mark.parametrize(
    "call",
    [
        lambda p: G2P(),
        lambda p: G2P(p, p),
        lambda p: G2P(p, dict_path=p),
        lambda p: G2P(path=p),
    ],
    ids=["no-argument", "two-arguments", "twice", "unknown-keyword"],
)
def test_constructor_argument_errors(small_dict, call):
    with pytest.raises(TypeError):
        call(small_dict)


class FsPath:
    """An os.PathLike of our own, whose path is `path` as it is."""

    def __init__(self, path):
        self.path = path

    def __fspath__(self):
        return self.path


@pytest.mark.parametrize(
    "convert",
    [Path, lambda p: FsPath(p), lambda p: FsPath(os.fsencode(p))],
    ids=["pathlib", "pathlike-str", "pathlike-bytes"],
)
@pytest.mark.parametrize("make", [G2P, lambda path: Normalizer(dict_path=path)], ids=["G2P", "Normalizer"])
def test_dict_path_may_be_any_path_like(small_dict, convert, make):
    # The same dictionary as the str path: a second Normalizer path would
    # only warn if it differed.
    assert make(convert(small_dict)).__class__ is make(small_dict).__class__
    g = G2P(convert(small_dict))
    assert g.phonemize("xin chào") == G2P(small_dict).phonemize("xin chào")


def test_a_missing_path_like_names_its_file(tmp_path):
    missing = tmp_path / "missing.trvk"
    with pytest.raises(FileNotFoundError) as raised:
        G2P(missing)
    assert raised.value.filename in (missing, str(missing))


@pytest.mark.parametrize(
    "convert",
    [str.encode, lambda p: None, lambda p: 3, lambda p: FsPath(3)],
    ids=["bytes", "none", "int", "pathlike-of-an-int"],
)
def test_dict_path_must_be_str_or_path_like(small_dict, convert):
    with pytest.raises(TypeError, match="dict_path|__fspath__"):
        G2P(convert(small_dict))


def test_an_error_of_fspath_comes_through(small_dict):
    class Broken:
        def __fspath__(self):
            raise RuntimeError("no path today")

    with pytest.raises(RuntimeError, match="no path today"):
        G2P(Broken())


def test_lone_surrogate_raises_the_encoding_error():
    with pytest.raises(UnicodeEncodeError):
        G2P("dict\udc80.trvk")


def _write(tmp_path, data):
    path = tmp_path / "d.trvk"
    path.write_bytes(data)
    return str(path)


ENOENT = "No such file or directory (os error 2)"


@pytest.mark.parametrize(
    "make_path, message",
    [
        (lambda t: _write(t, b""), "Invalid dictionary format"),
        (lambda t: _write(t, b"TRVK" + bytes(27)), "Invalid dictionary format"),
        (lambda t: _write(t, b"XXXX" + bytes(28)), "Invalid dictionary format"),
        (lambda t: _write(t, b"TRVK" + (2).to_bytes(4, "little") + bytes(32)), "Truncated v2 header"),
        (
            lambda t: _write(
                t, b"TRVK" + (2).to_bytes(4, "little") + bytes(24) + (0xFFFFFFFF).to_bytes(4, "little") + bytes(12)
            ),
            "Truncated section table",
        ),
    ],
    ids=["empty-file", "31-bytes", "bad-magic", "v2-40-bytes", "huge-section-count"],
)
@pytest.mark.parametrize("make", [G2P, lambda path: Normalizer(dict_path=path)], ids=["G2P", "Normalizer"])
def test_files_that_are_no_dictionary_raise_oserror_with_the_message_naming_the_file(tmp_path, make, make_path,
                                                                                      message):
    path = make_path(tmp_path)
    with pytest.raises(OSError) as info:
        make(path)
    assert type(info.value) is OSError
    assert info.value.args == (message,)
    assert info.value.errno is None
    assert info.value.strerror == message
    assert info.value.filename is path
    assert message in str(info.value) and repr(path) in str(info.value)


def _fifo(tmp_path):
    fifo = tmp_path / "pipe.trvk"
    os.mkfifo(fifo)
    return str(fifo)


# The system's refusals: the subclass of the error number, with the number,
# the path as given and the message as `strerror`. A FIFO is refused without
# waiting for a writer. The path may be any str, a subclass too.
@pytest.mark.parametrize(
    "make_path, kind, errno, message",
    [
        (lambda t: "", FileNotFoundError, 2, ENOENT),
        (lambda t: str(t / "missing.trvk"), FileNotFoundError, 2, ENOENT),
        (lambda t: PathStr(t / "missing.trvk"), FileNotFoundError, 2, ENOENT),
        (lambda t: str(t), IsADirectoryError, 21, "Is a directory (os error 21)"),
        (lambda t: _write(t, b"") + "/d.trvk", NotADirectoryError, 20, "Not a directory (os error 20)"),
        (_fifo, OSError, 19, "No such device (os error 19)"),
    ],
    ids=["empty-path", "missing", "str-subclass", "directory", "through-a-file", "fifo"],
)
@pytest.mark.parametrize("make", [G2P, lambda path: Normalizer(dict_path=path)], ids=["G2P", "Normalizer"])
def test_system_errors_raise_the_matching_oserror_subclass(tmp_path, make, make_path, kind, errno, message):
    path = make_path(tmp_path)
    with pytest.raises(OSError) as info:
        make(path)
    assert type(info.value) is kind
    assert info.value.errno == errno
    assert info.value.strerror == message
    assert info.value.filename is path
    assert message in str(info.value)


@pytest.mark.parametrize("make", [G2P, lambda path: Normalizer(dict_path=path)], ids=["G2P", "Normalizer"])
def test_a_path_with_a_nul_character_raises_valueerror(small_dict, make):
    with pytest.raises(ValueError) as info:
        make(small_dict + "\0junk")
    assert info.value.args == ("file name contained an unexpected NUL byte",)


def test_objects_from_one_file_are_independent(small_dict):
    a, b = G2P(small_dict), G2P(small_dict)
    assert a is not b
    del a
    assert type(b) is G2P
