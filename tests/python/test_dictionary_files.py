"""Replacing a dictionary that a G2P object has mapped: the writer renames a
new file over the old one, so the object keeps reading the file it opened."""

import os
import stat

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
