"""A caller's script, type-checked with `mypy --strict` against the installed
stubs: every class, method, attribute and function of the module, with the
types a caller relies on."""

from concurrent.futures import ProcessPoolExecutor

import tarvek_core
from tarvek_core import G2P, InternalError, Normalizer, punc_norm

DICT = "/path/to/dictionary.trvk"

version: str = tarvek_core.__version__


def vietnamese(norm: Normalizer, g2p: G2P) -> list[str]:
    text: str = norm.normalize("Giá 1.500.000đ", punc_norm=True)
    texts: list[str] = norm.normalize_batch(["xin chào", "tạm biệt"], False)
    dropped: list[str] = norm.audit("Привет ™")
    lang: str = norm.lang
    phonemes: str = g2p.phonemize(text, punc_norm=False)
    batch: list[str] = g2p.phonemize_batch((text, *texts), punc_norm=True)
    return [lang, phonemes, punc_norm(text), *batch, *dropped]


def thai(g2p: G2P) -> list[str]:
    words: list[tuple[str, bool | None]] = g2p.segment_th("สวัสดีครับ")
    known = [word for word, in_dictionary in words if in_dictionary]
    return [
        g2p.normalize_th("ราคา 5 บาท"),
        g2p.phonemize_th("สวัสดีครับ"),
        *g2p.normalize_th_batch(["ราคา 5 บาท"]),
        *g2p.phonemize_th_batch(("สวัสดี",)),
        *g2p.audit_th("สวัสดี ™"),
        *known,
    ]


def indonesian(g2p: G2P) -> list[str]:
    return [
        g2p.normalize_id("Harganya Rp 5.000."),
        g2p.phonemize_id("Harganya Rp 5.000."),
        *g2p.normalize_id_batch(["Harganya Rp 5.000."]),
        *g2p.phonemize_id_batch(["Harganya Rp 5.000."]),
        *g2p.audit_id("Harga ™"),
    ]


_worker: G2P | None = None


def _start_worker(dict_path: str) -> None:
    global _worker
    _worker = G2P(dict_path=dict_path)


def _phonemize(text: str) -> str:
    assert _worker is not None
    return _worker.phonemize(text)


def main() -> None:
    norm = Normalizer("vi", dict_path=DICT)
    g2p = G2P(DICT)
    try:
        print(vietnamese(norm, g2p), thai(g2p), indonesian(g2p))
    except InternalError as error:
        print("internal error:", error)
    with ProcessPoolExecutor(1, initializer=_start_worker, initargs=(DICT,)) as pool:
        print(list(pool.map(_phonemize, ["xin chào"])))


if __name__ == "__main__":
    main()
