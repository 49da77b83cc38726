"""A process that exits while a batch runs ends cleanly, Ctrl-C stops a
batch within about a second, and a long single text leaves other Python
threads running. Each case runs in a fresh interpreter of its own."""

import os
import shutil
import subprocess
import sys
import textwrap
import threading
import time
from pathlib import Path

import pytest

import tarvek_core
from interrupting import PRELUDE, interrupt

HERE = Path(__file__).parent
TOOLS = HERE.parents[1] / "tools"

# Every batch method, on the object that has it, with texts of its language
# (each text is numbered, so no cache answers for the next one).
BATCHES = {
    "normalize_batch": ("Normalizer()", "Giá %d.500đ gọi 0912-345-678"),
    "phonemize_batch": ("G2P(path)", "Giá %d.500đ gọi 0912-345-678, xin chào hello"),
    "phonemize_th_batch": ("G2P(path)", "ราคา %d บาท สวัสดี 12/3/2567"),
    "phonemize_id_batch": ("G2P(path)", "Harga Rp%d.500 pada 12/3/2020 apa"),
    "normalize_th_batch": ("G2P(path)", "ราคา %d บาท สวัสดี 12/3/2567"),
    "normalize_id_batch": ("G2P(path)", "Harga Rp%d.500 pada 12/3/2020 apa"),
}


def child_code(tmp_path, method, count, body):
    make, pattern = BATCHES[method]
    path = tmp_path / "words.trvk"
    return PRELUDE + textwrap.dedent(
        f"""
        import sys, threading, time
        sys.path.insert(0, {str(TOOLS)!r})
        import trvk
        from tarvek_core import G2P, Normalizer
        path = {str(path)!r}
        trvk.write(path, merged={{"xin": "sin", "chào": "caw", "hello": "<en>həˈloʊ"}},
                   sections=[(3, [("สวัสดี", "sa.wat.diː")]), (5, [("apa", "apa")])])
        obj = {make}
        run = obj.{method}
        texts = [{pattern!r} % i for i in range({count})]
        """
    ) + textwrap.dedent(body)


@pytest.mark.parametrize("method", BATCHES)
def test_exit_while_a_daemon_thread_runs_a_batch(tmp_path, method):
    code = child_code(
        tmp_path,
        method,
        400_000,
        """
        threading.Thread(target=run, args=(texts,), daemon=True).start()
        time.sleep(0.5)
        """,
    )
    # The same exit several times over: the workers are at another point
    # of their work each time.
    children = [
        subprocess.Popen([sys.executable, "-c", code], cwd=HERE, stderr=subprocess.PIPE, text=True) for _ in range(3)
    ]
    for child in children:
        _, err = child.communicate(timeout=120)
        assert child.returncode == 0, err


@pytest.mark.parametrize("method", BATCHES)
def test_ctrl_c_stops_a_batch_within_a_second_and_the_object_goes_on(tmp_path, method):
    code = child_code(
        tmp_path,
        method,
        2_000_000,
        """
        few = texts[:3]
        print("started", flush=True)
        try:
            run(texts)
        except KeyboardInterrupt:
            print("interrupted", flush=True)
        else:
            print("finished", flush=True)
        assert run(few) == [getattr(obj, "{single}")(t) for t in few]
        print("usable", flush=True)
        """.replace("{single}", method.removesuffix("_batch")),
    )
    child = subprocess.Popen(
        [sys.executable, "-c", code], cwd=HERE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True
    )
    line, waited, rest, err = interrupt(child)  # the batch is at work
    assert line == "interrupted\n", err
    assert waited < 1.0
    assert rest == "usable\n" and child.returncode == 0, (child.returncode, err)


def test_a_long_single_text_leaves_other_threads_running():
    normalizer = tarvek_core.Normalizer()
    text = "Ngày 12/12/2020 lúc 10:30 giá 1.500đ. " * 30_000  # over a megabyte
    ticks = []
    done = threading.Event()

    def tick():
        while not done.is_set():
            ticks.append(time.monotonic())
            time.sleep(0.001)

    ticker = threading.Thread(target=tick)
    ticker.start()
    try:
        time.sleep(0.01)
        start = time.monotonic()
        normalizer.normalize(text)
        end = time.monotonic()
    finally:
        done.set()
        ticker.join()
    during = [t for t in ticks if start + 0.02 < t < end - 0.02]
    assert end - start > 0.1, "the text is too short to tell"
    assert len(during) >= 5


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


VI = "Ngày 12/12/2020 lúc 10:30 giá 1.500đ, gọi 0912-345-678. "
TH = "ราคา 7-11 บาท สวัสดี 12/3/2567 "
ID = "Harga Rp3.500 pada 12/3/2020 apa, jam 10.30. "
WORDS = "xin chào hello world, xin chào. "

# Every single-text call, on the object that has it, with a text of its
# language repeated to 4 MiB, where one call takes seconds; and the Thai
# price «7-11» over and over, which is slow at any length. The sanitized
# runs lower the sizes with TARVEK_LONG_INPUT_BYTES.
CAP = int(os.environ.get("TARVEK_LONG_INPUT_BYTES", 4 << 20))
SINGLES = {
    "normalize": ("Normalizer()", "normalize", VI, 4 << 20),
    "audit": ("Normalizer()", "audit", VI, 4 << 20),
    "phonemize": ("G2P(path)", "phonemize", WORDS, 4 << 20),
    "normalize_th": ("G2P(path)", "normalize_th", TH, 4 << 20),
    "normalize_th-7-11": ("G2P(path)", "normalize_th", "7-11 ", 256 << 10),
    "audit_th": ("G2P(path)", "audit_th", TH, 4 << 20),
    "segment_th": ("G2P(path)", "segment_th", TH, 4 << 20),
    "phonemize_th": ("G2P(path)", "phonemize_th", TH, 4 << 20),
    "normalize_id": ("G2P(path)", "normalize_id", ID, 4 << 20),
    "audit_id": ("G2P(path)", "audit_id", ID, 4 << 20),
    "phonemize_id": ("G2P(path)", "phonemize_id", ID, 4 << 20),
    "punc_norm": ("tarvek_core", "punc_norm", WORDS, 4 << 20),
}


@pytest.mark.parametrize("case", SINGLES)
def test_ctrl_c_stops_a_long_single_call_within_a_second_and_the_object_goes_on(tmp_path, case):
    make, method, unit, size = SINGLES[case]
    path = tmp_path / "words.trvk"
    code = PRELUDE + textwrap.dedent(
        f"""
        import sys
        sys.path.insert(0, {str(TOOLS)!r})
        import trvk
        import tarvek_core
        from tarvek_core import G2P, Normalizer
        path = {str(path)!r}
        trvk.write(path, merged={{"xin": "sin", "chào": "caw", "hello": "<en>həˈloʊ", "world": "<en>wɜːld"}},
                   sections=[(3, [("สวัสดี", "sa.wat.diː")]), (5, [("apa", "apa")])])
        run = getattr({make}, {method!r})
        unit = {unit!r}
        text = unit * ({min(size, CAP)} // len(unit.encode()) + 1)
        expected = run(unit)
        print("started", flush=True)
        try:
            while True:  # a call that ends before the signal comes is followed by the next
                run(text)
        except KeyboardInterrupt:
            print("interrupted", flush=True)
        assert run(unit) == expected
        print("usable", flush=True)
        """
    )
    child = subprocess.Popen(
        [sys.executable, "-c", code], cwd=HERE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True
    )
    line, waited, rest, err = interrupt(child)  # inside the first long call
    assert line == "interrupted\n", err
    # About a second: the work checks between its passes, some of which take
    # a few hundred milliseconds on 4 MiB of a loaded machine; before the
    # checks, the signal waited for the whole call (2 to 25 s).
    assert waited < 1.5
    assert rest == "usable\n" and child.returncode == 0, (child.returncode, err)
