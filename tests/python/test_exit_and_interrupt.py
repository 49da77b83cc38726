"""What the module leaves behind for the exit handlers of the process."""

import shutil
import subprocess

import pytest

import tarvek_core


def test_the_module_registers_nothing_to_destroy_at_exit():
    """What the exit handlers would destroy, workers of a batch that is still
    running would read afterwards: no static of the module has a destructor
    (each is a util::Forever). Per-thread state may: it goes with its thread."""
    nm = shutil.which("nm")
    if nm is None:
        pytest.skip("needs nm")
    listed = subprocess.run([nm, "-D", "--undefined-only", tarvek_core.__file__], capture_output=True, text=True,
                            check=True).stdout
    symbols = {line.split()[-1].split("@")[0] for line in listed.splitlines() if line.strip()}
    assert "__cxa_atexit" not in symbols and "atexit" not in symbols
