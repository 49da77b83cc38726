#!/usr/bin/env bash
# scripts/setup given an interpreter that refuses installs (externally
# managed, as Debian's own python3 is): it must make the checkout's .venv
# from it, install the module there and leave the interpreter alone; then
# scripts/test and scripts/demo must run with that .venv.
#   tests/setup/externally_managed.sh [INTERPRETER]   default /usr/bin/python3
# Cheapest after scripts/setup has built the module once in this checkout:
# pip builds in the same tree, so only the module's own sources compile again.
set -euo pipefail
cd "$(dirname "$0")/../.."

MANAGED=${1:-/usr/bin/python3}
fail() { echo "externally_managed: $*" >&2; exit 1; }

"$MANAGED" tools/externally_managed.py || fail "$MANAGED accepts installs: give an externally managed interpreter"
[ ! -e .venv ] || fail ".venv already exists: run this in a checkout without one"

PYTHON=$MANAGED scripts/setup

[ -x .venv/bin/python ] || fail "scripts/setup made no .venv"
.venv/bin/python - <<'PY' || fail "the module is not installed in .venv"
import os, sys
import tarvek_core
where = os.path.realpath(tarvek_core.__file__)
assert where.startswith(os.path.realpath(sys.prefix) + os.sep), where
print(f"externally_managed: .venv imports {where}")
PY

chosen=$(PYTHON=$MANAGED bash -c 'source scripts/python.sh; echo "$PYTHON"')
[ "$chosen" = "$PWD/.venv/bin/python" ] || fail "scripts/test would run with $chosen, not .venv/bin/python"

demo=$("$MANAGED" scripts/demo "Xin chào")
grep -q "^phonemes: " <<<"$demo" || fail "scripts/demo did not run with .venv"

# A second run reuses the .venv.
again=$(PYTHON=$MANAGED scripts/setup)
grep -q "installing into the virtual environment .venv" <<<"$again" || fail "a second scripts/setup did not reuse .venv"
echo "externally_managed: passed"
