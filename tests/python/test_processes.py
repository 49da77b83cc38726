"""The objects across processes: each worker process makes its own, and an
internal error raised in a worker reaches the caller as itself."""

import multiprocessing
import pickle
from concurrent.futures import ProcessPoolExecutor

import pytest

import tarvek_core
from conftest import BOOM_VALUE, corrupt_in_place, small_dict_bytes

# Set in each worker process by its initializer; the objects cannot be pickled.
_worker_g2p = None


def _make_g2p(dict_path):
    global _worker_g2p
    _worker_g2p = tarvek_core.G2P(dict_path)


def _phonemize(text):
    return _worker_g2p.phonemize(text)


def test_internal_error_pickles_to_the_same_class_and_message():
    error = tarvek_core.InternalError("dictionary string 7 lies outside the file")
    copy = pickle.loads(pickle.dumps(error))
    assert type(copy) is tarvek_core.InternalError
    assert copy.args == error.args


@pytest.mark.parametrize("objects", [lambda p: tarvek_core.G2P(p), lambda p: tarvek_core.Normalizer()],
                         ids=["G2P", "Normalizer"])
def test_the_objects_are_not_pickled(small_dict, objects):
    with pytest.raises(TypeError):
        pickle.dumps(objects(small_dict))


def test_a_worker_internal_error_reaches_the_caller(tmp_path, g2p):
    with pytest.raises(tarvek_core.InternalError) as here:
        g2p.phonemize("xin boom")
    path = tmp_path / "worker.trvk"
    path.write_bytes(small_dict_bytes())
    context = multiprocessing.get_context("spawn")
    with ProcessPoolExecutor(1, mp_context=context, initializer=_make_g2p, initargs=(str(path),)) as pool:
        assert pool.submit(_phonemize, "xin chào.").result(timeout=60) == "sin caw."
        corrupt_in_place(path, BOOM_VALUE)  # under the worker's object, which loaded it whole
        failed = pool.submit(_phonemize, "xin boom")
        with pytest.raises(tarvek_core.InternalError) as info:
            failed.result(timeout=60)
        assert info.value.args == here.value.args
        # The worker lives on and its object answers the next call.
        assert pool.submit(_phonemize, "chào").result(timeout=60) == "caw"
