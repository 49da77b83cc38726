"""tarvek_core: the native core of the tarvek package."""

from typing import Optional, Sequence, final

__all__ = ["G2P", "Normalizer", "punc_norm"]

__version__: str

class InternalError(BaseException):
    """A broken invariant inside tarvek_core. The call was abandoned; the process and its objects go on."""

@final
class G2P:
    def __new__(cls, dict_path: str) -> "G2P": ...
    def phonemize_id(self, text: str) -> str:
        """Phonemize Indonesian text: normalize, then read each token from the
        Indonesian dictionary, the English engine, or the rules."""
    def normalize_id(self, text: str) -> str:
        """Normalize Indonesian text without phonemizing."""
    def phonemize_id_batch(self, texts: Sequence[str]) -> list[str]:
        """Phonemize a batch of Indonesian texts in parallel."""
    def normalize_id_batch(self, texts: Sequence[str]) -> list[str]:
        """Normalize a batch of Indonesian texts in parallel."""
    def normalize_th(self, text: str) -> str:
        """Normalize Thai text without phonemizing: numbers, dates, abbreviations
        and symbols become Thai words. The `ๆ` repetition mark is intentionally
        left in place — it repeats the previous *word*, which only exists after
        segmentation, so `phonemize_th` applies it."""
    def normalize_th_batch(self, texts: Sequence[str]) -> list[str]:
        """Normalize a batch of Thai texts in parallel."""
    def audit_th(self, text: str) -> list[str]:
        """Report characters of `text` that Thai normalization would delete
        without speaking them.

        The counterpart of the Vietnamese `Normalizer.audit`."""
    def audit_id(self, text: str) -> list[str]:
        """Report characters of `text` that Indonesian normalization would delete
        without speaking them."""
    def phonemize_th_batch(self, texts: Sequence[str]) -> list[str]:
        """Phonemize a batch of Thai texts in parallel."""
    def segment_th(self, text: str) -> list[tuple[str, Optional[bool]]]:
        """Segment Thai text into words. Returns `(text, known)` pairs, where
        `known` is `None` for non-Thai runs passed through verbatim."""
    def phonemize_th(self, text: str) -> str:
        """Phonemize Thai text: normalize, segment, then read each token — Thai
        words from the dictionary (or by rule), Latin runs through the same
        engine that serves English elsewhere, so code-switched text comes out
        as one phoneme string."""
    def phonemize(self, text: str, punc_norm: bool = False) -> str: ...
    def phonemize_batch(self, texts: Sequence[str], punc_norm: bool = False) -> list[str]: ...

@final
class Normalizer:
    def __new__(cls, lang: str = "vi", dict_path: Optional[str] = None) -> "Normalizer": ...
    @property
    def lang(self) -> str: ...
    def normalize(self, text: str, punc_norm: bool = False) -> str: ...
    def normalize_batch(self, texts: Sequence[str], punc_norm: bool = False) -> list[str]: ...
    def audit(self, text: str) -> list[str]:
        """Characters in `text` that normalization would drop without producing any
        spoken word.

        Returns an empty list when the input is fully covered. A non-empty
        result means those characters need either a reading or an explicit
        entry in the audit module's `INTENTIONALLY_DROPPED` set."""

def punc_norm(text: str) -> str:
    """Normalize trailing punctuation as a **pure string operation**, without
    re-running normalization or G2P.

    Sentences shorter than five words are forced to end in exactly one ".";
    longer ones only get a "." appended when they do not already end in
    `,` `.` `!` `?`. Pipelines that need to settle punctuation at a chunk
    boundary — text or phonemes — can call this instead of normalizing again."""
