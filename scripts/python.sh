# Sourced by scripts/setup, scripts/test and scripts/fuzz from the checkout's
# root: sets PYTHON to the interpreter they install into and run with
# (scripts/demo makes the same choice in Python).
# - PYTHON given: that interpreter, unless it refuses installs (it is
#   externally managed, as Debian's own python3 is): then the checkout's
#   virtual environment .venv, which scripts/setup makes from it, and
#   BASE_PYTHON names the interpreter given.
# - PYTHON not given: the checkout's .venv where it exists (scripts/setup
#   installed there, and another python3 on PATH may hold an older install),
#   else python3 as above.
BASE_PYTHON=""
if [ -z "${PYTHON:-}" ] && [ -x "$PWD/.venv/bin/python" ]; then
  PYTHON=$PWD/.venv/bin/python
  PATH=$PWD/.venv/bin:$PATH
else
  PYTHON=${PYTHON:-python3}
  if "$PYTHON" tools/externally_managed.py; then
    BASE_PYTHON=$PYTHON
    PYTHON=$PWD/.venv/bin/python
    # What pip installs there (cmake, ninja) comes first.
    PATH=$PWD/.venv/bin:$PATH
  fi
fi

# For the scripts that run after scripts/setup: stops when the .venv that
# scripts/setup makes is missing. $1: the calling script's name.
require_setup_python() {
  if [ -n "$BASE_PYTHON" ] && [ ! -x "$PYTHON" ]; then
    echo "$1: $BASE_PYTHON refuses installs and there is no .venv: run scripts/setup first" >&2
    exit 1
  fi
}
