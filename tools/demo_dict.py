"""The hand-kept words of data/demo_dict.tsv, a small dictionary of their own
for benchmarks and soak runs (the sample dictionary of scripts/demo is
tools/sample_dict.py's).

    read(path=TSV) -> (merged, common)

`merged` maps word -> reading, `common` word -> (Vietnamese reading,
English reading), ready for `trvk.write`; the format is `trvk.read_words`'s.
"""

from pathlib import Path

import trvk

TSV = Path(__file__).resolve().parents[1] / "data" / "demo_dict.tsv"


def read(path=TSV):
    merged, common, _ = trvk.read_words(path)
    return merged, common
