"""The shape of the sources that ARCHITECTURE.md promises: modules in
layers without an include cycle, the Vietnamese readers in folders named for
their topics, and no catch-all file or namespace."""

import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SRC = ROOT / "src"
VI = SRC / "lang" / "vi"


def sources():
    return [p for p in SRC.rglob("*") if p.suffix in (".cpp", ".hpp", ".inc")]


def test_no_include_cycle_between_modules():
    run = subprocess.run([sys.executable, str(ROOT / "tools" / "include_cycles.py"), str(SRC)],
                         capture_output=True, text=True)
    assert run.returncode == 0, run.stdout


def test_the_include_cycle_check_finds_a_cycle(tmp_path):
    """The check is only worth its silence if it speaks up on a cycle."""
    (tmp_path / "a").mkdir()
    (tmp_path / "a" / "x.hpp").write_text('#include "a/y.hpp"\n')
    (tmp_path / "a" / "y.cpp").write_text('#include "a/y.hpp"\n#include "a/x.hpp"\n')
    (tmp_path / "a" / "y.hpp").write_text("")
    run = subprocess.run([sys.executable, str(ROOT / "tools" / "include_cycles.py"), str(tmp_path)],
                         capture_output=True, text=True)
    assert run.returncode == 1
    assert "a/x, a/y" in run.stdout


def test_vietnamese_readers_sit_in_topic_folders():
    at_top = sorted(p.name for p in VI.iterdir() if p.is_file())
    assert at_top == ["mod.cpp", "mod.hpp", "pipeline.cpp", "pipeline.hpp", "pipeline_cleanup.cpp"]


def test_no_catch_all_file_or_namespace():
    assert not [p for p in SRC.rglob("*") if "misc" in p.name.lower()]
    namespace = re.compile(r"\bnamespace\s+[\w:]*\bmisc\b")
    assert not [str(p) for p in sources() if namespace.search(p.read_text(encoding="utf-8"))]
