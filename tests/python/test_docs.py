"""What help() and editors show: every public class, method, attribute and
function has a doc string that says what it does, its arguments, what it
raises and one example; the stubs carry the same text; the examples that
show a result give that result."""

import ast
import importlib.metadata
import inspect
import re
from pathlib import Path

import pytest

import tarvek_core
from conftest import trvk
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


def examples_with_results():
    """(name, expression, shown result) for each example line that shows its result."""
    for name, obj in MEMBERS.items():
        lines = inspect.cleandoc(obj.__doc__).splitlines()
        for i, line in enumerate(lines[:-1]):
            following = lines[i + 1].strip()
            if line.strip().startswith(">>> ") and following and not following.startswith((">>>", "...")):
                yield pytest.param(line.strip()[4:], following, id=name)


@pytest.fixture(scope="module")
def example_g2p(tmp_path_factory):
    """A dictionary with the words the examples' results read."""
    path = tmp_path_factory.mktemp("examples") / "examples.trvk"
    trvk.write(path, merged={"xin": "sin", "chào": "caw"},
               sections=[(3, [("สวัสดี", "sa˨˩ wat˨˩ diː˧"), ("ครับ", "kʰrap˦˥")]), (4, [("สวัสดี", "100"), ("ครับ", "50")])])
    return G2P(str(path))


@pytest.mark.parametrize("expression, shown", list(examples_with_results()))
def test_an_example_gives_the_result_it_shows(example_g2p, expression, shown):
    scope = {"g2p": example_g2p, "Normalizer": Normalizer, "punc_norm": tarvek_core.punc_norm}
    assert repr(eval(expression, scope)) == shown
