"""What help() and editors show: every public class, method, attribute and
function has a doc string that says what it does, its arguments, what it
raises and one example; the stubs carry the same text; the examples that
show a result give that result."""

import ast
import doctest
import importlib.metadata
import inspect
import re
from pathlib import Path

import pytest

import tarvek_core
from tarvek_core import G2P, Normalizer

DISTRIBUTION = "tarvek-core"


def public_members():
    """(dotted name, object) for everything public, from the module's `__all__`."""
    for name in tarvek_core.__all__:
        obj = getattr(tarvek_core, name)
        yield name, obj
        if isinstance(obj, type) and not issubclass(obj, BaseException):
            for member in vars(obj):
                if not member.startswith("_"):
                    yield f"{name}.{member}", getattr(obj, member)


MEMBERS = dict(public_members())


def stub_docs():
    """Dotted name -> doc string, from the installed stubs."""
    stub = importlib.metadata.distribution(DISTRIBUTION).locate_file("tarvek_core-stubs/__init__.pyi")
    tree = ast.parse(Path(stub).read_text())
    docs = {}
    for node in tree.body:
        if isinstance(node, (ast.ClassDef, ast.FunctionDef)):
            docs[node.name] = ast.get_docstring(node)
        if isinstance(node, ast.ClassDef):
            for inner in node.body:
                if isinstance(inner, ast.FunctionDef) and not inner.name.startswith("_"):
                    docs[f"{node.name}.{inner.name}"] = ast.get_docstring(inner)
    return docs


def test_the_stubs_hold_the_run_time_doc_strings():
    docs = stub_docs()
    assert set(docs) == set(MEMBERS)
    for name, obj in MEMBERS.items():
        assert docs[name] == inspect.cleandoc(obj.__doc__), name


def test_every_class_method_and_function_is_documented_for_a_user():
    for name, obj in MEMBERS.items():
        doc = obj.__doc__ or ""
        assert len(doc.splitlines()) > 3, name
        assert "Example:\n    >>> " in doc, name
        takes_arguments = callable(obj) and name != "Normalizer.lang"
        if takes_arguments:
            assert "\nArgs:\n    " in doc, name
        if takes_arguments and name != "InternalError":
            assert "\nRaises:\n    " in doc, name
        # Nothing a user cannot reach: no native names, tables or files.
        assert not re.search(r"::|\.cpp|\.hpp|\bsrc/|INTENTIONALLY_DROPPED|\bk[A-Z][a-z]", doc), name


def test_the_text_signatures_stay_the_callers():
    assert G2P.__text_signature__ == "(dict_path)"
    assert Normalizer.__text_signature__ == '(lang="vi", dict_path=None)'
    for name, obj in MEMBERS.items():
        if name.startswith("G2P.") or name.startswith("Normalizer.") and name != "Normalizer.lang":
            assert obj.__text_signature__.startswith("($self, text"), name


ROOT = Path(__file__).resolve().parents[2]
SAMPLE = ROOT / "build" / "sample.trvk"


def examples():
    """(name, doctest) for each member whose doc string shows an example."""
    parser = doctest.DocTestParser()
    for name, obj in MEMBERS.items():
        test = parser.get_doctest(inspect.cleandoc(obj.__doc__), {}, name, None, 0)
        if test.examples:
            yield pytest.param(test, id=name)


@pytest.mark.parametrize("test", list(examples()))
def test_every_example_runs_as_shown_from_the_checkout(test, monkeypatch):
    """Each example, as a user copies it from help() into an interpreter
    started in the checkout, where scripts/setup built the sample."""
    assert SAMPLE.exists(), "scripts/setup builds the sample dictionary the examples read"
    monkeypatch.chdir(ROOT)
    test.globs = {"G2P": G2P, "Normalizer": Normalizer, "punc_norm": tarvek_core.punc_norm,
                  "InternalError": tarvek_core.InternalError}
    runner = doctest.DocTestRunner(optionflags=doctest.ELLIPSIS)
    report = []
    runner.run(test, out=report.append)
    assert runner.failures == 0, "".join(report)


def test_every_example_that_phonemizes_shows_its_result():
    for name, obj in MEMBERS.items():
        lines = inspect.cleandoc(obj.__doc__).splitlines()
        for i, line in enumerate(lines):
            if line.strip().startswith(">>> g2p.phonemize"):
                assert i + 1 < len(lines) and not lines[i + 1].strip().startswith(">>>"), name
