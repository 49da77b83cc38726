"""A child forked while other threads phonemize must be able to phonemize:
no lock or cache may be left held or half-changed by a thread that does not
exist in the child."""

import os
import random
import threading
import time

import pytest

import trvk

pytestmark = pytest.mark.filterwarnings("ignore::DeprecationWarning")


@pytest.fixture(scope="module")
def busy_g2p(tmp_path_factory):
    import tarvek_core

    path = tmp_path_factory.mktemp("fork") / "words.trvk"
    trvk.write(path, merged={f"w{i}": f"r{i}" for i in range(2000)})
    return tarvek_core.G2P(str(path))


def wait_child(pid, seconds):
    """The child's exit status, or None after killing it when it hangs."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            return os.waitstatus_to_exitcode(status)
        time.sleep(0.01)
    os.kill(pid, 9)
    os.waitpid(pid, 0)
    return None


def test_child_phonemizes_while_parent_runs_batches(busy_g2p):
    stop = threading.Event()

    def batches():
        rnd = random.Random(7)
        while not stop.is_set():
            # Unknown words miss every cache, so the workers keep writing.
            texts = [" ".join(f"w{rnd.randrange(4000)} zq{rnd.randrange(10**6)}" for _ in range(20))
                     for _ in range(1000)]
            busy_g2p.phonemize_batch(texts)

    expected = busy_g2p.phonemize("w1 w2 zzqq")
    worker = threading.Thread(target=batches)
    worker.start()
    outcomes = []
    try:
        time.sleep(0.2)
        for _ in range(12):
            time.sleep(0.03)
            pid = os.fork()
            if pid == 0:
                code = 1
                try:
                    ok = busy_g2p.phonemize("w1 w2 zzqq") == expected
                    ok = ok and busy_g2p.phonemize_batch(["w1 w2 zzqq"] * 200) == [expected] * 200
                    code = 0 if ok else 3
                finally:
                    os._exit(code)
            outcomes.append(wait_child(pid, 20))
    finally:
        stop.set()
        worker.join()
    assert outcomes == [0] * len(outcomes), "a child hung (None) or read wrongly"
