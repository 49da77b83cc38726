"""Dictionary files: replacing one that a G2P object has mapped (the writer
renames a new file over the old one, so the object keeps reading the file
it opened), and the check of a whole file at load."""

import os
import random
import stat
import struct
import subprocess
import sys
import textwrap
from pathlib import Path

import pytest

import tarvek_core
import trvk


def test_rewriting_a_mapped_dictionary_leaves_its_reader_whole(tmp_path):
    import tarvek_core

    path = tmp_path / "d.trvk"
    trvk.write(path, merged={"xin": "sin", "chào": "caw"})
    g2p = tarvek_core.G2P(str(path))
    assert g2p.phonemize("xin chào") == "sin caw"

    # A much shorter file: rewritten in place, it would end the process with SIGBUS.
    trvk.write(path, merged={"a": "b"})
    assert g2p.phonemize("xin chào") == "sin caw"
    assert tarvek_core.G2P(str(path)).phonemize("a") == "b"


def test_the_written_file_gets_the_usual_mode_and_no_leftovers(tmp_path):
    path = tmp_path / "d.trvk"
    trvk.write(path, merged={"a": "b"})
    umask = os.umask(0)
    os.umask(umask)
    assert stat.S_IMODE(path.stat().st_mode) == 0o666 & ~umask
    assert sorted(p.name for p in tmp_path.iterdir()) == ["d.trvk"]


# ---- A file is checked whole at load ----------------------------------------------

TOOLS = Path(__file__).resolve().parents[2] / "tools"


def _demo_bytes(sections=True):
    """The demo dictionary, with a few Thai and Indonesian words when asked."""
    sys.path.insert(0, str(TOOLS))
    import demo_dict

    merged, common = demo_dict.read()
    extra = [(3, [("สวัสดี", "sa.wat.diː")]), (4, [("สวัสดี", "10")]), (5, [("apa", "a p a")])]
    return trvk.build(merged=merged, common=common, sections=extra if sections else ())


def _mutations(data, count, seed):
    """Files made from `data`: cut short at many lengths, and with one 4-byte
    field anywhere overwritten by a random value (the counts, offsets and
    string slots a tool can get wrong)."""
    rng = random.Random(seed)
    for _ in range(count // 2):
        yield data[: rng.randrange(len(data))]
    for _ in range(count - count // 2):
        mutated = bytearray(data)
        at = rng.randrange(0, len(data) - 4, 4)
        value = rng.choice([rng.randrange(2**32), len(data) + rng.randrange(1, 5000), rng.randrange(len(data))])
        struct.pack_into("<I", mutated, at, value)
        yield bytes(mutated)


def test_a_cut_dictionary_is_refused_at_load_naming_the_file(tmp_path):
    """Its header is whole: only the tables, which end the file, are cut."""
    data = _demo_bytes(sections=False)
    path = tmp_path / "cut.trvk"
    for length in (len(data) // 2, len(data) - 1, len(data) * 9 // 10):
        path.write_bytes(data[:length])
        with pytest.raises(OSError) as info:
            tarvek_core.G2P(str(path))
        assert type(info.value) is OSError, length
        assert info.value.filename == str(path), length
        assert "past the end of the file" in info.value.strerror, length


def test_g2p_and_normalizer_accept_the_same_files_and_an_accepted_one_answers_every_call(tmp_path):
    """Over many broken files in a fresh process (the normalizer's dictionary
    is the process's): a file that either class refuses, both refuse, with
    OSError naming it; one they accept never fails a call with the internal
    error."""
    code = textwrap.dedent(
        f"""
        import sys, warnings
        sys.path[:0] = [{str(Path(__file__).parent)!r}, {str(TOOLS)!r}]
        import tarvek_core
        from test_dictionary_files import _demo_bytes, _mutations
        warnings.simplefilter("ignore", RuntimeWarning)  # another file is the process's dictionary
        data = _demo_bytes()
        texts = ["xin chào hello world 12", "Giá 1.500đ"]
        refused = accepted = 0
        for i, mutated in enumerate(_mutations(data, 1500, seed=29)):
            path = {str(tmp_path)!r} + f"/m{{i}}.trvk"
            open(path, "wb").write(mutated)
            outcomes = []
            for make in (tarvek_core.G2P, lambda p: tarvek_core.Normalizer(dict_path=p)):
                try:
                    obj = make(path)
                except OSError as e:
                    assert e.filename == path, (i, e)
                    outcomes.append(None)
                else:
                    outcomes.append(obj)
            g, n = outcomes
            assert (g is None) == (n is None), (i, "one class accepts what the other refuses")
            if g is None:
                refused += 1
                continue
            accepted += 1
            for text in texts:
                g.phonemize(text, punc_norm=True)
                g.phonemize_th("สวัสดี " + text)
                g.phonemize_id("apa " + text)
                g.segment_th("สวัสดีครับ")
                n.normalize(text)
            g.phonemize_batch(texts)
        assert refused > 100 and accepted > 100, (refused, accepted)
        """
    )
    done = subprocess.run([sys.executable, "-c", code], cwd=Path(__file__).parent, capture_output=True, text=True,
                          timeout=600)
    assert done.returncode == 0, done.stderr[-3000:]
    assert "internal error" not in done.stderr
