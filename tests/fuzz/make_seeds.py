#!/usr/bin/env python3
"""Inputs for the fuzz targets, written from the test data.

    make_seeds.py dict OUT.trvk   the dictionary the targets read (fuzz_dict.tsv)
    make_seeds.py seeds OUTDIR    one seed directory per target under OUTDIR

A text seed is a control byte (see fuzz_input.hpp) and a text. Seeds are the texts the tests already hold: the acceptance table, the
regex golden subjects, string literals of the C++ and Python tests, and, for
the dictionary target, valid files from tools/trvk.py with truncated and
bit-flipped copies. Nothing here is committed; the seeds are rebuilt on
every run.
"""

import hashlib
import importlib.util
import json
import random
import re
import sys
import warnings
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
HERE = Path(__file__).resolve().parent


def _load(name, path):
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


trvk = _load("trvk", ROOT / "tools" / "trvk.py")

MAX_TEXT = 4096


def read_tsv(path=HERE / "fuzz_dict.tsv"):
    merged, common, sections = {}, {}, {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        table, key, *values = line.split("\t")
        if table == "merged":
            merged[key] = values[0]
        elif table == "common":
            common[key] = (values[0], values[1])
        else:
            sections.setdefault(int(table), {})[key] = values[0]
    return merged, common, sorted(sections.items())


def fuzz_dict():
    merged, common, sections = read_tsv()
    return trvk.build(merged, common, sections)


# C string literals, with the escapes the tests use.
_LITERAL = re.compile(r'(?:u8)?"((?:[^"\\\n]|\\.)*)"')
_PY_LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.)*)\'')


def _unescape(text):
    try:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)  # regex escapes inside literals
            return text.encode("latin-1", "backslashreplace").decode("unicode_escape").encode("latin-1").decode("utf-8")
    except (UnicodeError, ValueError):
        return None


def literals(paths, pattern=_LITERAL):
    out = []
    for path in paths:
        for match in pattern.finditer(path.read_text(encoding="utf-8", errors="replace")):
            raw = next(g for g in match.groups() if g is not None) if match.groups() else match.group(0)
            text = _unescape(raw)
            if text and len(text) > 1 and len(text.encode()) <= MAX_TEXT:
                out.append(text)
    return out


def acceptance():
    out = []
    for line in (ROOT / "tests" / "data" / "vi_acceptance.tsv").read_text(encoding="utf-8").split("\n"):
        if line and not line.startswith("#"):
            out.append(line.split("\t")[0])
    return out


def golden_subjects():
    out = []
    for line in (ROOT / "tests" / "data" / "regex_golden.jsonl").read_text(encoding="utf-8").split("\n"):
        if line.strip():
            out += [case["subject"] for case in json.loads(line)["cases"]]
    return out


def cpp_tests(*globs):
    paths = []
    for g in globs:
        paths += sorted((ROOT / "tests" / "cpp").glob(g))
    return literals(paths)


def py_tests(*names):
    return literals([ROOT / "tests" / "python" / n for n in names], _PY_LITERAL)


def text_seeds():
    vi = acceptance() + golden_subjects() + cpp_tests("test_vi_*.cpp", "dict/*.cpp") + py_tests(
        "test_normalizer.py", "test_vi_acceptance.py", "test_long_inputs.py", "adversarial.py")
    th = cpp_tests("test_th_*.cpp", "test_real_text_sentences.cpp") + py_tests("test_thai_indonesian.py")
    id_ = cpp_tests("test_id_*.cpp", "test_real_text_sentences.cpp") + py_tests("test_thai_indonesian.py")
    g2p = cpp_tests("test_g2p_*.cpp") + py_tests("test_phonemize.py", "test_batch.py") + acceptance()
    punc = cpp_tests("test_punc.cpp") + py_tests("test_punc_norm.py") + acceptance()[:80]
    return {
        "vi_normalize": vi, "vi_audit": vi + cpp_tests("test_vi_audit.cpp"),
        "g2p_phonemize": g2p, "punc_norm": punc,
        "th_normalize": th, "th_segment": th, "th_phonemize": th, "th_audit": th,
        "id_normalize": id_, "id_phonemize": id_, "id_audit": id_,
    }


def dict_seeds():
    """Valid files, then truncated and bit-flipped copies of them."""
    fixtures = _load("make_fixtures", ROOT / "tests" / "cpp" / "make_fixtures.py")
    valid = [fuzz_dict()]
    for table in (fixtures.fixtures(), fixtures.g2p_fixtures(), fixtures.id_phonemize_fixtures(),
                  fixtures.th_segment_fixtures()):
        valid += [data for name, data in sorted(table.items()) if name.endswith(".trvk")]
    valid = [v for v in valid if 0 < len(v) <= 65536]
    rng = random.Random(1)
    out = list(valid)
    for data in valid:
        for cut in sorted({len(data) // 2, len(data) - 1, len(data) - 4, 47, 33}):
            if 0 < cut < len(data):
                out.append(data[:cut])
        for _ in range(4):
            flipped = bytearray(data)
            pos = rng.randrange(min(len(data), 64) if rng.random() < 0.5 else len(data))
            flipped[pos] ^= 1 << rng.randrange(8)
            out.append(bytes(flipped))
    return out


def write_dir(directory, items):
    directory.mkdir(parents=True, exist_ok=True)
    for item in items:
        data = item.encode("utf-8") if isinstance(item, str) else item
        (directory / hashlib.sha1(data).hexdigest()).write_bytes(data)


def main(argv):
    if len(argv) != 3 or argv[1] not in ("dict", "seeds"):
        sys.exit(f"usage: {argv[0]} dict OUT.trvk | seeds OUTDIR")
    out = Path(argv[2])
    if argv[1] == "dict":
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_bytes(fuzz_dict())
        return
    for target, texts in text_seeds().items():
        # The control byte of fuzz_input.hpp: every mix of flag, batch check and extra step.
        write_dir(out / target, [bytes([i % 8]) + text.encode() for i, text in enumerate(texts)])
    write_dir(out / "dict", dict_seeds())


if __name__ == "__main__":
    main(sys.argv)
