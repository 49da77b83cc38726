#!/usr/bin/env python3
"""Whether the interpreter running this refuses `pip install` into itself.

    python3 tools/externally_managed.py     exit status 0: it refuses; 1: it accepts

An interpreter refuses, as pip decides it, when it runs outside a virtual
environment and its standard library directory holds an `EXTERNALLY-MANAGED`
file (Debian's own python3 does), unless PIP_BREAK_SYSTEM_PACKAGES tells pip
to install anyway. scripts/setup then installs into the checkout's virtual
environment `VENV`, and scripts/test and scripts/demo run with it.
"""

import os
import sys
import sysconfig
from pathlib import Path

VENV = Path(__file__).resolve().parents[1] / ".venv"
VENV_PYTHON = VENV / "bin" / "python"


def refuses_installs():
    if sys.prefix != sys.base_prefix:
        return False
    if os.environ.get("PIP_BREAK_SYSTEM_PACKAGES", "").lower() in ("1", "true", "yes", "on"):
        return False
    return os.path.isfile(os.path.join(sysconfig.get_path("stdlib"), "EXTERNALLY-MANAGED"))


if __name__ == "__main__":
    sys.exit(0 if refuses_installs() else 1)
