"""The sample phoneme dictionary kept as text in data/demo_dict.tsv.

    read(path=TSV) -> (merged, common)

`merged` maps word -> reading, `common` word -> (Vietnamese reading,
English reading), ready for `trvk.write`; the format is `trvk.read_tsv`'s.
"""

from pathlib import Path

import trvk

TSV = Path(__file__).resolve().parents[1] / "data" / "demo_dict.tsv"


def read(path=TSV):
    return trvk.read_tsv(path)
