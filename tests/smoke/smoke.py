"""A short check of an installed tarvek_core on one interpreter: the import,
each method once, a batch, Ctrl-C in a batch, and the `trvk` command that
builds a dictionary from a word list. scripts/smoke runs it on
every Python version the package supports; the full suite runs elsewhere.
Prints one line per check and a closing count; exits non-zero on a failure."""

import subprocess
import sys
import sysconfig
import tempfile
import textwrap
import traceback
from pathlib import Path

TESTS = Path(__file__).resolve().parents[1]
sys.path[:0] = [str(TESTS.parent / "tools"), str(TESTS / "python")]

import trvk  # noqa: E402
from interrupting import PRELUDE, interrupt  # noqa: E402

import tarvek_core  # noqa: E402

WORDS = {"xin": "sin", "chào": "caw", "hello": "<en>həˈloʊ"}
SECTIONS = [(3, [("สวัสดี", "sa.wat.diː")]), (5, [("apa", "apa")])]


def check_import(path):
    assert sys.version_info[:2] == tuple(int(p) for p in sys.argv[1].split(".")), sys.version
    assert tarvek_core.__all__[:3] == ["G2P", "Normalizer", "punc_norm"], tarvek_core.__all__
    assert Path(tarvek_core.__file__).name.startswith("tarvek_core."), tarvek_core.__file__


def check_each_method(path):
    g = tarvek_core.G2P(path)
    n = tarvek_core.Normalizer()
    assert tarvek_core.punc_norm("xin chào") == "xin chào."
    assert g.phonemize("xin chào") == "sin caw"
    assert g.phonemize("xin chào", punc_norm=True) == "sin caw."
    assert n.normalize("Tuyệt vời!!!") == "tuyệt vời!"
    assert n.lang == "vi"
    assert n.audit("xin chào") == []
    assert g.normalize_th("ข้อ 12 วรรค 2") == "ข้อ สิบสอง วรรค สอง"
    assert g.normalize_id("Bayar 3x tanpa bunga.") == "Bayar tiga kali tanpa bunga."
    assert g.segment_th("สวัสดี") == [("สวัสดี", True)]
    assert "sa" in g.phonemize_th("สวัสดี")
    assert "apa" in g.phonemize_id("apa")
    assert g.audit_th("สวัสดี") == [] and g.audit_id("apa") == []


def check_batches(path):
    g = tarvek_core.G2P(path)
    texts = ["xin chào", "hello", "xin"] * 100
    assert g.phonemize_batch(texts) == [g.phonemize(t) for t in texts]
    assert tarvek_core.Normalizer().normalize_batch(["Tuyệt vời!!!"] * 3) == ["tuyệt vời!"] * 3
    for name in ("normalize_th_batch", "phonemize_th_batch", "normalize_id_batch", "phonemize_id_batch"):
        assert len(getattr(g, name)(["สวัสดี", "apa"])) == 2, name


def check_ctrl_c_in_a_batch(path):
    code = PRELUDE + textwrap.dedent(
        f"""
        import tarvek_core
        n = tarvek_core.Normalizer()
        texts = ["Giá %d.500đ gọi 0912-345-678" % i for i in range(2_000_000)]
        print("started", flush=True)
        try:
            n.normalize_batch(texts)
        except KeyboardInterrupt:
            print("interrupted", flush=True)
        assert n.normalize_batch(["Tuyệt vời!!!"]) == ["tuyệt vời!"]
        print("usable", flush=True)
        """
    )
    child = subprocess.Popen([sys.executable, "-c", code], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    line, waited, rest, err = interrupt(child)
    assert line == "interrupted\n", err
    assert waited < 2.0, waited
    assert rest == "usable\n" and child.returncode == 0, (child.returncode, err)


def check_the_trvk_command(path):
    """The builder a pip user has: the command the package installs beside
    the interpreter, not the checkout's tools/trvk.py."""
    command = Path(sysconfig.get_path("scripts")) / "trvk"

    def run(*args):
        return subprocess.run([str(command), *map(str, args)], capture_output=True, text=True, timeout=60)

    shown = run("--help")
    assert shown.returncode == 0 and shown.stdout.startswith("usage: trvk OUT WORDS.tsv"), shown
    assert "[indonesian]" in shown.stdout and "read_words" not in shown.stdout, shown.stdout
    with tempfile.TemporaryDirectory() as tmp:
        words, out = Path(tmp) / "words.tsv", Path(tmp) / "words.trvk"
        words.write_text("xin\tsin\n[thai]\nกิน\tkin\n[indonesian]\nkopi\tk o p i\n", encoding="utf-8")
        done = run(out, words)
        assert (done.returncode, done.stdout) == (0, f"wrote {out}: 1 word, 1 Thai word, 1 Indonesian word\n"), done
        assert tarvek_core.G2P(str(out)).phonemize("xin") == "sin"
        words.write_text("xin\tsin\nchào caw\n", encoding="utf-8")
        out.unlink()
        refused = run(out, words)
        assert refused.returncode == 1 and not out.exists(), refused
        assert "spaces" in refused.stderr.split(f"{words}:2:")[1].splitlines()[0], refused.stderr


def main():
    checks = [check_import, check_each_method, check_batches, check_ctrl_c_in_a_batch, check_the_trvk_command]
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        path = str(Path(tmp) / "smoke.trvk")
        trvk.write(path, merged=WORDS, sections=SECTIONS)
        for check in checks:
            try:
                check(path)
            except Exception:
                failed += 1
                print(f"smoke: {check.__name__}: FAILED", flush=True)
                traceback.print_exc()
            else:
                print(f"smoke: {check.__name__}: ok", flush=True)
    print(f"smoke: Python {sys.argv[1]}: {len(checks) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
