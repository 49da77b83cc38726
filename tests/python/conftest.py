import sys
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import trvk  # noqa: E402


@pytest.fixture(scope="session")
def small_dict(tmp_path_factory):
    """A valid version-2 dictionary with a few entries of every table."""
    path = tmp_path_factory.mktemp("dict") / "small.trvk"
    trvk.write(
        path,
        merged=[("xin", "sin"), ("chào", "caw"), ("hello", "<en>həˈloʊ")],
        common=[("an", "an", "<en>æn")],
        sections=[(3, [("สวัสดี", "sa.wat.diː")]), (5, [("apa", "apa")])],
    )
    return str(path)
