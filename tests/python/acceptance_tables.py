"""Reading the acceptance tables of tests/data: one text a line, its fields
split by tabs, "#" lines and blank lines skipped."""


def data_lines(path):
    """(line number, fields) of each data line of the table at `path`."""
    for number, raw in enumerate(path.read_text(encoding="utf-8").split("\n"), start=1):
        if raw.strip() and not raw.startswith("#"):
            yield number, raw.split("\t")
