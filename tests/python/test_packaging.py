"""What the installed distribution gives a caller beyond the module's calls:
its metadata and version, and type stubs that type checkers find."""

import importlib.metadata
import subprocess
import sys
from pathlib import Path

import tarvek_core

DISTRIBUTION = "tarvek-core"
USER_SCRIPT = Path(__file__).parent / "typed_user.py"


def test_version_is_the_distributions():
    assert tarvek_core.__version__ == importlib.metadata.version(DISTRIBUTION)


def test_python_floor_and_classifiers():
    """3.9 lacks C API calls the module uses; the classifiers name what is supported."""
    metadata = importlib.metadata.metadata(DISTRIBUTION)
    assert metadata["Requires-Python"] == ">=3.10"
    versions = {c.rsplit(" :: ", 1)[1] for c in metadata.get_all("Classifier") or []
                if c.startswith("Programming Language :: Python :: 3.")}
    assert versions == {"3.10", "3.11", "3.12", "3.13"}


def test_the_summary_names_every_language_read():
    summary = importlib.metadata.metadata(DISTRIBUTION)["Summary"]
    for language in ("Vietnamese", "English", "Thai", "Indonesian"):
        assert language in summary


def test_the_dictionary_builder_is_installed_as_the_trvk_command():
    """A pip user has no checkout: the builder comes with the package, and is
    the checkout's tools/trvk.py itself, not a copy of its own."""
    (command,) = importlib.metadata.entry_points(group="console_scripts", name="trvk")
    assert command.value == "tarvek_core_trvk:run" and command.dist.name == DISTRIBUTION
    module = command.load().__module__
    installed = Path(sys.modules[module].__file__)
    assert installed.read_bytes() == (Path(__file__).parents[2] / "tools" / "trvk.py").read_bytes()


def test_stubs_are_a_stub_only_package():
    """PEP 561: an extension module's stubs go in `tarvek_core-stubs/`; a loose
    `py.typed` or `.pyi` at the top of site-packages is ignored by type
    checkers and may collide with another distribution's."""
    files = {str(f) for f in importlib.metadata.files(DISTRIBUTION)}
    assert {"tarvek_core-stubs/__init__.pyi", "tarvek_core-stubs/py.typed"} <= files
    assert not {"py.typed", "tarvek_core.pyi"} & files
    marker = importlib.metadata.distribution(DISTRIBUTION).locate_file("tarvek_core-stubs/py.typed")
    assert "partial" not in Path(marker).read_text()


def _run_mypy(tmp_path, *args):
    return subprocess.run(
        [sys.executable, *args],
        cwd=tmp_path,  # no source tree or config file of ours on the way
        capture_output=True,
        text=True,
        timeout=300,
    )


def test_stubtest_finds_the_stubs_matching_the_module(tmp_path):
    done = _run_mypy(tmp_path, "-m", "mypy.stubtest", "tarvek_core")
    assert done.returncode == 0, done.stdout + done.stderr


def test_a_typed_user_script_passes_mypy_strict(tmp_path):
    bad = tmp_path / "wrong_types.py"
    bad.write_text(
        "import tarvek_core\n"
        "n: int = tarvek_core.punc_norm('xin chào')\n"
        "tarvek_core.Normalizer().normalize(3)\n"
        "class Mine(tarvek_core.G2P): ...\n"
    )
    common = ["-m", "mypy", "--strict", "--no-incremental", "--cache-dir", str(tmp_path / "cache")]
    done = _run_mypy(tmp_path, *common, str(USER_SCRIPT))
    assert done.returncode == 0, done.stdout + done.stderr
    # The stubs' own types are checked, not taken as Any.
    done = _run_mypy(tmp_path, *common, str(bad))
    errors = [line for line in done.stdout.splitlines() if ": error:" in line]
    assert [line.split(":")[1] for line in errors] == ["2", "3", "4"], done.stdout
