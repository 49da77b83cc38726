"""Every reader that looks at its sentence stays linear however many
candidates one sentence holds: each family of bench/complexity.py, at two
sizes 4x apart, may take at most 8x longer at the larger one (a quadratic
reader takes about 16x). Times are the process's CPU time, the best of a
few runs, so that a loaded machine does not fail the test."""

import sys
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "bench"))

import complexity  # noqa: E402

SMALL = 16 << 10
LARGE = 4 * SMALL
LIMIT = 8.0
TRIES = 3
# A call this fast at the small size is timed over several calls, so that
# the clock's resolution does not make the ratio.
MEASURABLE = 0.02


@pytest.fixture(scope="module")
def methods(tmp_path_factory):
    path = str(tmp_path_factory.mktemp("complexity") / "small.trvk")
    complexity.small_dictionary(path)
    return complexity.methods(path)


@pytest.mark.parametrize("family", complexity.FAMILIES)
def test_time_grows_linearly_with_the_sentence(methods, family):
    run = methods[complexity.FAMILIES[family][0]]
    small, large = complexity.text(family, SMALL), complexity.text(family, LARGE)
    run(small)  # the patterns and tables are built on first use
    loops = max(1, min(100, round(MEASURABLE / max(complexity.best_time(run, small, 1), 1e-6))))

    def per_call(text):
        return complexity.best_time(lambda t: [run(t) for _ in range(loops)], text, 1) / loops

    best_small = best_large = float("inf")
    for _ in range(TRIES):
        best_small = min(best_small, per_call(small))
        best_large = min(best_large, per_call(large))
        if best_large <= LIMIT * best_small:
            return
    pytest.fail(f"{family}: {best_small:.4f}s at {SMALL // 1024} KiB, {best_large:.4f}s at {LARGE // 1024} KiB "
                f"({best_large / best_small:.1f}x for 4x the input)")
