#!/usr/bin/env python3
"""Records what every public method returns on a fixed body of inputs, and
compares two such records: the check that a change of shape changed no
output.

    tools/same_outputs.py record OUT.jsonl.gz [--dict PATH] [--random N] [--jobs J] [--inputs-from REC]
    tools/same_outputs.py compare BEFORE.jsonl.gz AFTER.jsonl.gz [--show K]

`record` runs the tarvek_core that Python imports (PYTHONPATH decides) over
every data line of the acceptance and genre tables under tests/data and
over N random strings per method (30,000 by default), and writes one JSON
line per call: the method, the input's number and the result, or the
exception's type and message. The random strings are the same on every
run: each method's come from a generator seeded by the method's name,
built from pieces of the tables' own lines, numbers of many shapes, signs,
spacing and tags. The batch methods are called on the table lines and
must agree with their single forms in the same record. With --inputs-from,
the inputs are those of an earlier record instead, so that a change to the
tables between the two records does not change what is compared.

`compare` exits with 1 and shows the first K differences when the two
records differ in any result (or in the inputs they were made from).
"""

import argparse
import gzip
import json
import multiprocessing
import random
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
DATA = ROOT / "tests" / "data"
DEFAULT_DICT = ROOT / "build" / "sample.trvk"

sys.path.insert(0, str(ROOT / "tests" / "python"))
from acceptance_tables import data_lines  # noqa: E402

# method name -> (language of its random strings, how to call it).
# "norm_dict" runs in a process of its own: the dictionary a Normalizer
# loads is process-wide and stays.
METHODS = {
    "normalize": ("vi", lambda o, t: o["norm"].normalize(t)),
    "normalize_punc": ("vi", lambda o, t: o["norm"].normalize(t, punc_norm=True)),
    "normalize_with_dict": ("vi", lambda o, t: o["norm_dict"].normalize(t)),
    "audit": ("vi", lambda o, t: o["norm"].audit(t)),
    "phonemize": ("vi", lambda o, t: o["g2p"].phonemize(t)),
    "phonemize_punc": ("vi", lambda o, t: o["g2p"].phonemize(t, punc_norm=True)),
    "punc_norm": ("vi", lambda o, t: o["module"].punc_norm(t)),
    "normalize_th": ("th", lambda o, t: o["g2p"].normalize_th(t)),
    "phonemize_th": ("th", lambda o, t: o["g2p"].phonemize_th(t)),
    "audit_th": ("th", lambda o, t: o["g2p"].audit_th(t)),
    "segment_th": ("th", lambda o, t: o["g2p"].segment_th(t)),
    "normalize_id": ("id", lambda o, t: o["g2p"].normalize_id(t)),
    "phonemize_id": ("id", lambda o, t: o["g2p"].phonemize_id(t)),
    "audit_id": ("id", lambda o, t: o["g2p"].audit_id(t)),
}

# batch method -> (its single form, how to call it on a list)
BATCHES = {
    "normalize_batch": ("normalize", lambda o, ts: o["norm"].normalize_batch(ts)),
    "phonemize_batch": ("phonemize", lambda o, ts: o["g2p"].phonemize_batch(ts)),
    "normalize_th_batch": ("normalize_th", lambda o, ts: o["g2p"].normalize_th_batch(ts)),
    "phonemize_th_batch": ("phonemize_th", lambda o, ts: o["g2p"].phonemize_th_batch(ts)),
    "normalize_id_batch": ("normalize_id", lambda o, ts: o["g2p"].normalize_id_batch(ts)),
    "phonemize_id_batch": ("phonemize_id", lambda o, ts: o["g2p"].phonemize_id_batch(ts)),
}


def table_inputs():
    """The first field of every data line of every table, in a fixed order."""
    tables = sorted(DATA.glob("*.tsv")) + sorted(DATA.glob("genres/**/*.tsv"))
    return [fields[0] for path in tables for _, fields in data_lines(path) if fields and fields[0]]


# Pieces the random strings are built from, besides the tables' own words.
_SPACES = [" "] * 12 + ["", "\t", "\n", "\u00a0", "  "]
_SIGNS = list(".,;:!?/-–—+*=%$€£¥₫฿&@#()[]{}<>\"'«»“”…°²³½×÷±≤≥→~^_|\\")
_TAGS = ["<en>", "</en>", "<math>", "</math>", "__start_en__", "__end_en__"]
_LETTERS = {
    "vi": "abcdefghiklmnopqrstuvxyđăâêôơưáàảãạấầẩẫậắằẳẵặéèẻẽẹếềểễệíìỉĩịóòỏõọốồổỗộớờởỡợúùủũụứừửữựýỳỷỹỵ",
    "th": "กขคฆงจฉชซญดตถทนบปผพฟภมยรลวศษสหอฮะัาำิีึืุูเแโใไ่้๊๋็์ๆฯ๐๑๒๓",
    "id": "abcdefghijklmnopqrstuvwxyzé",
}


def _number(rng):
    digits = lambda n: "".join(rng.choice("0123456789") for _ in range(n))  # noqa: E731
    shapes = [
        lambda: digits(rng.randint(1, 4)),
        lambda: digits(rng.randint(1, 3)) + rng.choice(".,") + digits(3),
        lambda: digits(rng.randint(1, 3)) + rng.choice(".,") + digits(rng.randint(1, 2)),
        lambda: f"{digits(rng.randint(1, 2))}/{digits(rng.randint(1, 2))}/{digits(rng.choice((2, 4)))}",
        lambda: f"{digits(rng.randint(1, 2))}{rng.choice(':h.')}{digits(2)}",
        lambda: "0" + digits(9),
        lambda: "+" + digits(rng.randint(2, 11)),
        lambda: digits(rng.randint(1, 3)) + rng.choice(["%", "km", "kg", "m2", "m²", "°C", "k", "tr", "đ", "$", "GB", "x"]),
        lambda: rng.choice("ABCDEFGHKLMNPTXYZ") + digits(rng.randint(1, 3)) + rng.choice("-./") + digits(rng.randint(1, 5)),
        lambda: digits(rng.randint(1, 3)) + rng.choice("-–/x:") + digits(rng.randint(1, 3)),
        lambda: rng.choice("IVXLCDM") * rng.randint(1, 3) + rng.choice(["", "I", "V", "X"]),
        lambda: digits(rng.randint(5, 16)),
    ]
    return rng.choice(shapes)()


def random_strings(language, count, seed_name, words):
    rng = random.Random(f"same_outputs:{seed_name}")
    own = words[language]
    every = words["all"]
    letters = _LETTERS[language]
    out = []
    for _ in range(count):
        parts = []
        for _ in range(rng.randint(1, 24)):
            roll = rng.random()
            if roll < 0.45:
                parts.append(rng.choice(own))
            elif roll < 0.55:
                parts.append(rng.choice(every))
            elif roll < 0.75:
                parts.append(_number(rng))
            elif roll < 0.83:
                parts.append("".join(rng.choice(_SIGNS) for _ in range(rng.randint(1, 2))))
            elif roll < 0.93:
                word = "".join(rng.choice(letters) for _ in range(rng.randint(1, 6)))
                parts.append(word.upper() if rng.random() < 0.4 else word)
            elif roll < 0.97:
                parts.append(rng.choice(_TAGS))
            else:
                parts.append(chr(rng.randint(0x20, 0x2FFF)))
            parts.append(rng.choice(_SPACES))
        out.append("".join(parts).strip(" ") if rng.random() < 0.9 else "".join(parts))
    return out


def words_by_language(inputs_by_table):
    words = {"vi": [], "th": [], "id": [], "all": []}
    for language, lines in inputs_by_table.items():
        for line in lines:
            for word in line.split():
                words[language].append(word)
                words["all"].append(word)
    return words


def inputs_by_language():
    tables = {"vi": [], "th": [], "id": []}
    paths = sorted(DATA.glob("*.tsv")) + sorted(DATA.glob("genres/**/*.tsv"))
    for path in paths:
        language = path.name.split("_", 1)[0]
        if language in tables:
            tables[language].extend(f[0] for _, f in data_lines(path) if f and f[0])
    return tables


_objects = None


def _setup(dict_path):
    global _objects
    import tarvek_core

    _objects = {
        "module": tarvek_core,
        "norm": tarvek_core.Normalizer(),
        "g2p": tarvek_core.G2P(dict_path),
    }


def _result(call, text):
    try:
        value = call(_objects, text)
        return value if isinstance(value, str) else json.loads(json.dumps(value))
    except BaseException as error:  # noqa: BLE001 - an InternalError is a result too
        if isinstance(error, KeyboardInterrupt):
            raise
        return {"error": type(error).__name__, "message": str(error)}


def _run(task):
    method, texts, dict_path = task
    if method == "normalize_with_dict":
        _objects["norm_dict"] = _objects["module"].Normalizer(dict_path=dict_path)
    if method in BATCHES:
        return method, [BATCHES[method][1](_objects, texts)]
    call = METHODS[method][1]
    return method, [_result(call, text) for text in texts]


def record(out_path, dict_path, count, jobs, inputs_from=None):
    tables = table_inputs()
    words = words_by_language(inputs_by_language())
    tasks, inputs = [], {}
    earlier = None
    if inputs_from:
        earlier = {}
        for (method, n), r in sorted(load(inputs_from).items()):
            earlier.setdefault(method, []).append(r["in"])
        tables = earlier["normalize"][: len(earlier["normalize"]) - count]
    for method, (language, _) in METHODS.items():
        texts = earlier[method] if earlier else tables + random_strings(language, count, method, words)
        inputs[method] = texts
        tasks.append((method, texts, dict_path))
    for method in BATCHES:
        inputs[method] = tables
        tasks.append((method, tables, dict_path))
    import tarvek_core

    print(f"same_outputs: recording {tarvek_core.__file__}", file=sys.stderr)
    results = {}
    # A fresh process for every method: the dictionary of a Normalizer stays
    # for the life of its process, and no method may see another's state.
    context = multiprocessing.get_context("spawn")
    with context.Pool(jobs, initializer=_setup, initargs=(dict_path,), maxtasksperchild=1) as pool:
        for method, values in pool.imap_unordered(_run, tasks):
            results[method] = values
            print(f"same_outputs: {method}: {len(inputs[method])} inputs", file=sys.stderr)
    with gzip.open(out_path, "wt", encoding="utf-8") as out:
        for method in list(METHODS) + list(BATCHES):
            if method in BATCHES:
                single = BATCHES[method][0]
                if results[method][0] != results[single][: len(tables)]:
                    sys.exit(f"same_outputs: {method} disagrees with {single}")
                continue
            for i, (text, value) in enumerate(zip(inputs[method], results[method])):
                out.write(json.dumps({"m": method, "n": i, "in": text, "out": value}, ensure_ascii=False) + "\n")


def load(path):
    with gzip.open(path, "rt", encoding="utf-8") as f:
        return {(r["m"], r["n"]): r for r in map(json.loads, f)}


def compare(before_path, after_path, show):
    before, after = load(before_path), load(after_path)
    differences = []
    for key in sorted(before.keys() | after.keys()):
        a, b = before.get(key), after.get(key)
        if a is None or b is None or a["in"] != b["in"] or a["out"] != b["out"]:
            differences.append((key, a, b))
    counts = {}
    for (method, _), _, _ in differences:
        counts[method] = counts.get(method, 0) + 1
    for key, a, b in differences[:show]:
        print(f"{key[0]} #{key[1]}")
        print(f"  input:  {(a or b)['in']!r}")
        print(f"  before: {a['out'] if a else None!r}")
        print(f"  after:  {b['out'] if b else None!r}")
    methods = sorted({m for m, _ in before})
    print(f"same_outputs: {len(before)} calls over {len(methods)} methods compared, {len(differences)} differ")
    for method, n in sorted(counts.items()):
        print(f"  {method}: {n}")
    return 1 if differences else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    rec = sub.add_parser("record")
    rec.add_argument("out")
    rec.add_argument("--dict", default=str(DEFAULT_DICT))
    rec.add_argument("--random", type=int, default=30000)
    rec.add_argument("--jobs", type=int, default=multiprocessing.cpu_count())
    rec.add_argument("--inputs-from", help="an earlier record whose inputs to use (made with the same --random)")
    cmp_ = sub.add_parser("compare")
    cmp_.add_argument("before")
    cmp_.add_argument("after")
    cmp_.add_argument("--show", type=int, default=20)
    args = parser.parse_args()
    if args.command == "record":
        if not Path(args.dict).is_file():
            sys.exit(f"same_outputs: no dictionary at {args.dict} (scripts/setup builds build/sample.trvk)")
        record(args.out, args.dict, args.random, args.jobs, args.inputs_from)
        return 0
    return compare(args.before, args.after, args.show)


if __name__ == "__main__":
    sys.exit(main())
