"""Ctrl-C sent into a child process at work, for the tests and the smoke
check. The child prints "started" when its long call begins, "interrupted"
when KeyboardInterrupt reaches it, then "usable" once its object answered
again, and exits."""

import signal
import threading
import time

# The first lines of every such child. A process started in the background
# of a shell inherits SIGINT ignored, and Python then installs no handler
# of its own: Ctrl-C would never reach the child, whose long call would
# then run on forever.
PRELUDE = "import signal\nsignal.signal(signal.SIGINT, signal.default_int_handler)\n"

# A child that has not ended this many seconds past its start is stopped,
# so that a fault fails the test instead of hanging the run.
DEADLINE = 300


def interrupt(child, after=0.5):
    """Sends SIGINT `after` seconds past "started"; returns (the line that
    followed, the seconds it took to come, the rest of stdout, stderr). The
    child is ended in any case."""
    watchdog = threading.Timer(DEADLINE, child.kill)
    watchdog.start()
    try:
        started = child.stdout.readline()
        if started != "started\n":
            return started, 0.0, child.stdout.read(), child.stderr.read()
        time.sleep(after)
        child.send_signal(signal.SIGINT)
        sent = time.monotonic()
        line = child.stdout.readline()
        waited = time.monotonic() - sent
        rest, err = child.stdout.read(), child.stderr.read()  # what readline left buffered too
        child.wait(timeout=120)
    finally:
        watchdog.cancel()
        child.kill()
    return line, waited, rest, err
