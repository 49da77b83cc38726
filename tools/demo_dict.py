"""The sample phoneme dictionary kept as text in data/demo_dict.tsv.

    read(path=TSV) -> (merged, common)

One entry a line, fields separated by a tab: two fields (word, reading) make
a merged-table entry, three (word, Vietnamese reading, English reading) a
common-table entry. A reading that begins with "<en>" is English. Lines that
start with "#" and blank lines are skipped. `merged` maps word -> reading,
`common` word -> (Vietnamese reading, English reading), ready for
`trvk.write`.
"""

from pathlib import Path

TSV = Path(__file__).resolve().parents[1] / "data" / "demo_dict.tsv"


def read(path=TSV):
    merged, common = {}, {}
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            key = fields[0]
            if key in merged or key in common:
                raise ValueError(f"{path}:{number}: {key!r} appears twice")
            if len(fields) == 2:
                merged[key] = fields[1]
            elif len(fields) == 3:
                common[key] = (fields[1], fields[2])
            else:
                raise ValueError(f"{path}:{number}: expected 2 or 3 tab-separated fields, got {len(fields)}")
    return merged, common
