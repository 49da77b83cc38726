"""Ctrl-C sent into a child process at work, for the tests and the smoke
check. The child prints "started" when its long call begins, "interrupted"
when KeyboardInterrupt reaches it, then "usable" once its object answered
again, and exits."""

import signal
import time


def interrupt(child, after=0.5):
    """Sends SIGINT `after` seconds past "started"; returns (the line that
    followed, the seconds it took to come, the rest of stdout, stderr). The
    child is ended in any case."""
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
        child.kill()
    return line, waited, rest, err
