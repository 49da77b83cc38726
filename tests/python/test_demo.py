import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
DEMO = ROOT / "scripts" / "demo"
TONE_LETTERS = set("˥˦˧˨˩")
THAI_LETTERS = {chr(c) for c in range(0x0E01, 0x0E5C)}
VIETNAMESE_LETTERS = set("àáảãạăằắẳẵặâầấẩẫậèéẻẽẹêềếểễệìíỉĩịòóỏõọôồốổỗộơờớởỡợùúủũụưừứửữựỳýỷỹỵđ")


def run_demo(*texts):
    done = subprocess.run(
        [sys.executable, str(DEMO), *texts],
        cwd=Path(__file__).parent,
        capture_output=True,
        text=True,
        timeout=120,
    )
    assert done.returncode == 0, done.stderr
    return done.stdout.splitlines()


def fields(lines, label):
    prefix = label + ":"
    return [line[len(prefix):].strip() for line in lines if line.startswith(prefix)]


def tsv_reading(word):
    for line in (ROOT / "data" / "demo_dict.tsv").read_text(encoding="utf-8").splitlines():
        key, _, reading = line.partition("\t")
        if key == word and not line.startswith("#"):
            return reading
    raise AssertionError(f"{word!r} is not in the sample dictionary")


def test_demo_prints_normalized_text_and_phonemes_for_every_sentence():
    lines = run_demo()
    texts, languages = fields(lines, "text"), fields(lines, "language")
    normalized, phonemes = fields(lines, "normalized"), fields(lines, "phonemes")
    assert texts
    assert len(languages) == len(normalized) == len(phonemes) == len(texts)
    # The samples show every language.
    assert {language.split()[0] for language in languages} == {"Vietnamese", "Thai", "Indonesian"}
    for text, language, words, phones in zip(texts, languages, normalized, phonemes):
        assert not any(c.isdigit() for c in words), text
        if language.startswith("Vietnamese"):
            # Caller's <en> spans come back as written; the rest is lower-case words.
            outside = re.sub(r"<en>.*?</en>", " ", words)
            assert outside.strip() and outside == outside.lower(), text
        if language.startswith(("Vietnamese", "Thai")):
            # Readings come from the sample dictionary, tones and all.
            assert TONE_LETTERS & set(phones), text
        assert not set(phones) & (VIETNAMESE_LETTERS | THAI_LETTERS), text


@pytest.mark.parametrize(
    "argv, language",
    [
        (["สวัสดีครับ ราคา 250 บาท"], "Thai"),
        (["Harga Rp5.000 per kg."], "Indonesian"),
        (["Giá 5.000đ"], "Vietnamese"),
        (["--lang", "id", "Ada 5 orang."], "Indonesian"),
        (["--lang", "vi", "xin chao"], "Vietnamese"),
    ],
)
def test_demo_reads_each_language_by_its_letters_or_by_lang(argv, language):
    lines = run_demo(*argv)
    assert [line.split()[0] for line in fields(lines, "language")] == [language]
    (phonemes,) = fields(lines, "phonemes")
    (normalized,) = fields(lines, "normalized")
    # Every word was read: no digit, no letter of the text left raw.
    assert phonemes and not any(c.isdigit() for c in phonemes + normalized)
    assert not set(phonemes) & (VIETNAMESE_LETTERS | THAI_LETTERS)


def test_demo_says_which_module_it_runs():
    (module,) = fields(run_demo("xin chào"), "module")
    import tarvek_core

    assert module.startswith(tarvek_core.__file__ + " ")


@pytest.mark.parametrize("option", ["--help", "-h"])
def test_demo_answers_help_with_its_usage(option):
    lines = run_demo(option)
    assert lines[0].startswith("usage: scripts/demo")
    assert "--lang" in "\n".join(lines)
    assert not fields(lines, "phonemes")


def test_demo_refuses_an_unknown_language():
    done = subprocess.run([sys.executable, str(DEMO), "--lang", "fr", "bonjour"], capture_output=True, text=True,
                          timeout=60)
    assert done.returncode == 2 and "--lang" in done.stderr


def test_demo_reads_given_text_with_the_sample_dictionary():
    lines = run_demo("Xin chào")
    assert fields(lines, "text") == ["Xin chào"]
    assert fields(lines, "normalized") == ["xin chào"]
    assert fields(lines, "phonemes") == [f"{tsv_reading('xin')} {tsv_reading('chào')}"]


def test_demo_reads_the_sample_dictionary_that_setup_builds():
    header = next(line for line in run_demo("xin chào") if line.startswith("dictionary:"))
    assert header.split(":", 1)[1].strip() == str(ROOT / "build" / "sample.trvk")


@pytest.mark.parametrize(
    "text",
    ["Hẹn gặp lại!", "phở bò", "Chúc mừng năm mới, hẹn gặp lại!"],
)
def test_demo_reads_everyday_vietnamese_as_syllables(text):
    phonemes = fields(run_demo(text), "phonemes")
    assert len(phonemes) == 1
    words = phonemes[0].strip("!").replace(",", "").split(" ")
    # One toned syllable a word, no letter left as written.
    assert len(words) == len(text.split())
    assert all(TONE_LETTERS & set(word) for word in words), phonemes
    assert not set(phonemes[0]) & VIETNAMESE_LETTERS, phonemes


# ---- which interpreter the scripts run with ----

def fake_checkout(tmp_path, *files):
    """A copy of the named files of the checkout, and an interpreter at
    .venv/bin/python that only says it ran."""
    for name in files:
        (tmp_path / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy(ROOT / name, tmp_path / name)
    return fake_python(tmp_path / ".venv" / "bin" / "python", "venv")


def fake_python(path, label, real_for=None, refuses_installs=False):
    """An interpreter that says it ran; it answers tools/externally_managed.py
    as told, and runs the real interpreter for arguments other than `real_for`
    where that is given."""
    path.parent.mkdir(parents=True, exist_ok=True)
    body = f'echo "{label} python: $*"'
    if real_for:
        body = f'case "$1" in {real_for}) {body};; *) exec {sys.executable} "$@";; esac'
    managed = f'case "$1" in *externally_managed.py) exit {0 if refuses_installs else 1};; esac'
    path.write_text(f"#!/bin/sh\n{managed}\n{body}\n")
    path.chmod(0o755)
    return path


def without_python_variable():
    return {name: value for name, value in os.environ.items() if name not in ("PYTHON", "TARVEK_DEMO_INTERPRETER")}


def test_scripts_choose_the_checkout_venv_unless_python_is_given(tmp_path):
    venv = fake_checkout(tmp_path, "scripts/python.sh", "tools/externally_managed.py")
    show = ["bash", "-c", "source scripts/python.sh; echo \"$PYTHON\""]
    env = without_python_variable()
    chosen = subprocess.run(show, cwd=tmp_path, env=env, capture_output=True, text=True, check=True)
    assert chosen.stdout.strip() == str(venv)
    env["PYTHON"] = sys.executable
    chosen = subprocess.run(show, cwd=tmp_path, env=env, capture_output=True, text=True, check=True)
    assert chosen.stdout.strip() == sys.executable


@pytest.mark.parametrize(
    "given, refuses_installs, runs",
    [(False, False, "venv"), (True, False, "given"), (True, True, "venv")],
    ids=["venv", "given", "given-refuses-installs"],
)
def test_demo_runs_with_the_interpreter_setup_installed_into(tmp_path, given, refuses_installs, runs):
    fake_checkout(tmp_path, "scripts/demo", "tools/externally_managed.py")
    env = without_python_variable()
    if given:
        env["PYTHON"] = str(fake_python(tmp_path / "other" / "python", "given", refuses_installs=refuses_installs))
    demo = [sys.executable, str(tmp_path / "scripts" / "demo"), "xin chào"]
    done = subprocess.run(demo, env=env, capture_output=True, text=True, timeout=60)
    assert done.stdout.startswith(f"{runs} python: "), done.stdout + done.stderr


def test_scripts_test_says_which_module_it_tests(tmp_path):
    import tarvek_core

    fake_checkout(tmp_path, "scripts/test", "scripts/python.sh", "tools/externally_managed.py")
    (tmp_path / "tests").mkdir()
    bin_dir = tmp_path / "bin"
    fake_python(bin_dir / "ctest", "ctest")
    # Runs the module check for real, pytest only says it was asked.
    given = fake_python(tmp_path / "given" / "python", "given", real_for="-m")
    env = {**without_python_variable(), "PYTHON": str(given), "PATH": f"{bin_dir}:{os.environ['PATH']}"}
    done = subprocess.run(["bash", str(tmp_path / "scripts" / "test")], cwd=tmp_path, env=env,
                          capture_output=True, text=True, timeout=120)
    assert done.returncode == 0, done.stderr
    assert f"test: {tarvek_core.__file__} with " in done.stdout
    assert "given python: -m pytest" in done.stdout


def ctest_log(total, failing):
    """What `ctest --output-on-failure -j` prints: a Start line and a result
    line per test, the output of a failed one, the summary."""
    lines = ["Test project /checkout/build/tests"]
    for n in range(1, total + 1):
        lines.append(f"      Start {n:4}: Suite.Case{n}")
        if n in failing:
            lines += [f"{n:4}/{total} Test #{n:4}: Suite.Case{n} .........***Failed    0.02 sec",
                      f"case{n}.cpp:12: Failure", "Expected equality of these values:", '  "sin"', '  "xin"']
        else:
            lines.append(f"{n:4}/{total} Test #{n:4}: Suite.Case{n} .........   Passed    0.01 sec")
    passed = 100 * (total - len(failing)) // total
    lines += ["", f"{passed}% tests passed, {len(failing)} tests failed out of {total}", ""]
    if failing:
        lines += ["The following tests FAILED:", *(f"\t{n:4} - Suite.Case{n} (Failed)" for n in failing)]
    return lines


def pytest_log(total, failing):
    """What `pytest -q` prints: rows of dots with the share done, then the
    failures and the summary."""
    marks = ["F" if n in failing else "." for n in range(1, total + 1)]
    rows = [marks[start:start + 72] for start in range(0, total, 72)]
    done, lines = 0, []
    for row in rows:
        done += len(row)
        lines.append(f"{''.join(row):<72} [{100 * done // total:3}%]")
    for n in failing:
        lines += [f"___ test_case{n} ___", "    def test_case():", ">       assert 'sin' == 'xin'", "E       AssertionError"]
    lines += [f"FAILED python/test_x.py::test_case{n} - AssertionError" for n in failing]
    lines.append(f"{len(failing)} failed, {total - len(failing)} passed in 9.00s" if failing
                 else f"{total} passed in 9.00s")
    return lines


@pytest.mark.parametrize(
    "ctest_failing, pytest_failing",
    [((), ()), ((7, 800), ()), ((), (3, 700))],
    ids=["all-pass", "ctest-fails", "pytest-fails"],
)
def test_scripts_test_prints_progress_and_the_failures_whole(tmp_path, ctest_failing, pytest_failing):
    fake_checkout(tmp_path, "scripts/test", "scripts/python.sh", "tools/externally_managed.py")
    (tmp_path / "tests").mkdir()
    bin_dir = tmp_path / "bin"
    bin_dir.mkdir()
    logs = {"ctest": ctest_log(1000, ctest_failing), "pytest": pytest_log(900, pytest_failing)}
    for name, lines in logs.items():
        (tmp_path / f"{name}.log").write_text("\n".join(lines) + "\n", encoding="utf-8")
    ctest = bin_dir / "ctest"
    ctest.write_text(f"#!/bin/sh\ncat {tmp_path}/ctest.log\nexit {8 if ctest_failing else 0}\n")
    ctest.chmod(0o755)
    given = tmp_path / "given" / "python"
    given.parent.mkdir()
    given.write_text(f'#!/bin/sh\ncase "$1" in -m) cat {tmp_path}/pytest.log; exit {1 if pytest_failing else 0};; '
                     f'*externally_managed.py) exit 1;; esac\nexec {sys.executable} "$@"\n')
    given.chmod(0o755)
    env = {**without_python_variable(), "PYTHON": str(given), "PATH": f"{bin_dir}:{os.environ['PATH']}"}
    done = subprocess.run(["bash", str(tmp_path / "scripts" / "test")], cwd=tmp_path, env=env,
                          capture_output=True, text=True, timeout=120)
    out = done.stdout.splitlines()
    assert (done.returncode != 0) == bool(ctest_failing or pytest_failing), done.stdout + done.stderr
    # Not a line per passing test.
    assert not [line for line in out if "Start " in line or " Passed " in line or line.startswith("....")]
    assert len(out) < 60, done.stdout
    # Each failure with all of its output, and each summary.
    for name, failing in (("ctest", ctest_failing), ("pytest", pytest_failing)):
        if ctest_failing and name == "pytest":
            assert "pytest" not in done.stdout  # a failing CTest ends the run, as it always has
            continue
        kept = [line for line in logs[name] if not (line.startswith(("      Start", "....")) or " Passed " in line)]
        kept = [line for line in kept if not re.fullmatch(r"[.F]+ +\[ *\d+%\]", line)]
        assert kept == [line for line in out if line in kept], name
        assert set(kept) <= set(out), name
    # A progress line at least at the end of each run.
    assert "test: ctest: 1000 of 1000 tests run" in out
    if not ctest_failing:
        assert f"test: pytest: 100% run, {len(pytest_failing)} failed" in out


def test_readme_examples_run_from_the_checkout_and_read_vietnamese():
    blocks = re.findall(r"```python\n(.*?)```", (ROOT / "README.md").read_text(encoding="utf-8"), re.S)
    assert len(blocks) == 2
    outputs = []
    for block in blocks:
        done = subprocess.run([sys.executable, "-c", block], cwd=ROOT, capture_output=True, text=True, timeout=120)
        assert done.returncode == 0, done.stderr
        outputs.append(done.stdout.splitlines())
    # The second line of the first example is the phonemes of its sentence;
    # the worker example prints the phonemes of its two sentences.
    for phonemes in (outputs[0][1], outputs[1][0]):
        assert TONE_LETTERS & set(phonemes), phonemes
        assert not set(phonemes) & VIETNAMESE_LETTERS, phonemes


@pytest.mark.parametrize(
    "fact",
    [
        "`g++` 12 or later",  # the compiler, which scripts/setup installs where missing
        "`libicu72`, `libtbb12` and `libpcre2-8-0`",  # what a built wheel needs at run time
        "`multiprocessing.Pool` loses the task",  # and ProcessPoolExecutor hands the error back
        "lines in `normalize_batch`",  # throughput: split long text
        "`tools/sample_dict.py OUT`",  # what the sample holds and how to build one's own
        "[thai-freq]",
        "trvk my_words.trvk my_words.tsv",  # the builder a pip user has
        "`trvk --help`",
        'scripts/demo "สวัสดีครับ',  # the demo reads each language, first thing after set-up
        "scripts/demo --help",
        "the dictionary's own notation",  # what the output looks like
        "`punc_norm=True`",
        "words a second on one thread",  # a throughput figure
    ],
)
def test_readme_tells_what_a_user_needs(fact):
    text = " ".join((ROOT / "README.md").read_text(encoding="utf-8").split())
    assert fact in text
