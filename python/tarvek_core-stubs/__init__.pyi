"""tarvek_core: the native core of the tarvek package."""

from os import PathLike
from typing import Optional, Sequence, Union, final

__all__ = ["G2P", "Normalizer", "punc_norm", "InternalError"]

__version__: str

class InternalError(BaseException):
    """A broken invariant inside tarvek_core. The call was abandoned; the process and its objects go on.

    Raised by any method instead of a result; a one-line report goes to
    standard error first. It derives from BaseException, not Exception, so
    that `except Exception` does not hide it. It pickles by its name, so a
    concurrent.futures.ProcessPoolExecutor hands it back from a worker
    process; a multiprocessing.Pool does not (its worker ends and the task
    is lost).

    Args:
        message: what broke, as text.

    Example:
        >>> from tarvek_core import G2P, InternalError
        >>> g2p = G2P("build/sample.trvk")
        >>> try:
        ...     phonemes = g2p.phonemize("xin chào")
        ... except InternalError as error:
        ...     print("skipped:", error)"""

@final
class G2P:
    """Phonemes of text, read with one phoneme dictionary.

    Vietnamese and English text (normalized first with `Normalizer`) becomes
    one phoneme string; Thai and Indonesian text is normalized, split into
    words and phonemized by the methods named for its language. The file is
    mapped read-only and checked whole when the object is made: replace it by
    renaming a new file over it, never by rewriting it in place. One object
    may serve many threads at once; objects cannot be pickled, so each
    process makes its own.

    Args:
        dict_path: path of the dictionary file: a str or an os.PathLike.

    Raises:
        OSError: the file cannot be opened (FileNotFoundError,
            PermissionError, IsADirectoryError, ...) or is no usable
            dictionary; `filename` names the file.
        ValueError: the path holds a NUL character.
        TypeError: `dict_path` is not a str or an os.PathLike.

    Example:
        >>> g2p = G2P("build/sample.trvk")  # the sample that scripts/setup builds
        >>> g2p.phonemize("xin chào")  # each word as the dictionary reads it
        'sin˧˧ caːw˨˩'"""
    def __new__(cls, dict_path: Union[str, "PathLike[str]"]) -> "G2P": ...
    def phonemize_id(self, text: str) -> str:
        """Phonemize Indonesian text: normalize, then read each token from the
        Indonesian dictionary, the English engine, or the rules.

        Args:
            text: Indonesian text, raw as written.

        Returns:
            One phoneme string.

        Raises:
            TypeError: `text` is not a str.
            UnicodeEncodeError: `text` holds a lone surrogate.
            InternalError: a broken invariant inside the module; the call is
                abandoned and the object stays usable.

        Example:
            >>> g2p = G2P("build/sample.trvk")
            >>> g2p.phonemize_id("Harga Rp3.500")  # normalized, then read word by word
            'har ɡa ti ɡa ri bu li ma ra tus ru pi ah'"""
    def normalize_id(self, text: str) -> str:
        """Normalize Indonesian text without phonemizing.

        Numbers, amounts, dates, clock times, abbreviations and symbols become the
        Indonesian words a speaker says. The dictionary takes no part.

        Args:
            text: Indonesian text, raw as written.

        Returns:
            The normalized text.

        Raises:
            TypeError: `text` is not a str.
            UnicodeEncodeError: `text` holds a lone surrogate.
            InternalError: a broken invariant inside the module; the call is
                abandoned and the object stays usable.

        Example:
            >>> g2p = G2P("build/sample.trvk")
            >>> g2p.normalize_id("Bayar 3x tanpa bunga.")
            'Bayar tiga kali tanpa bunga.'"""
    def phonemize_id_batch(self, texts: Sequence[str]) -> list[str]:
        """Phonemize a batch of Indonesian texts in parallel.

        Each text is read as `phonemize_id` reads it,
        on a pool of worker threads with the interpreter lock released;
        Ctrl-C stops the batch.

        Args:
            texts: a sequence of str (a list, a tuple, ...).

        Returns:
            The phoneme strings, in the order of `texts`.

        Raises:
            TypeError: `texts` is a str or bytes, or not a sequence of str.
            UnicodeEncodeError: a text holds a lone surrogate.
            InternalError: a broken invariant inside the module; the call is
                abandoned and the object stays usable.

        Example:
            >>> g2p = G2P("build/sample.trvk")
            >>> g2p.phonemize_id_batch(["apa kabar", "terima kasih"])  # two phoneme strings
            ['a pa ka bar', 'tə ri ma ka sih']"""
    def normalize_id_batch(self, texts: Sequence[str]) -> list[str]:
        """Normalize a batch of Indonesian texts in parallel.

        Each text is normalized as `normalize_id` does it,
        on a pool of worker threads with the interpreter lock released;
        Ctrl-C stops the batch.

        Args:
            texts: a sequence of str (a list, a tuple, ...).

        Returns:
            The normalized texts, in the order of `texts`.

        Raises:
            TypeError: `texts` is a str or bytes, or not a sequence of str.
            UnicodeEncodeError: a text holds a lone surrogate.
            InternalError: a broken invariant inside the module; the call is
                abandoned and the object stays usable.

        Example:
            >>> g2p = G2P("build/sample.trvk")
            >>> g2p.normalize_id_batch(["Bayar 3x tanpa bunga."])
            ['Bayar tiga kali tanpa bunga.']"""
    def normalize_th(self, text: str) -> str:
        """Normalize Thai text without phonemizing: numbers, dates, abbreviations
        and symbols become Thai words. The `ๆ` repetition mark is intentionally
        left in place — it repeats the previous *word*, which only exists after
        segmentation, so `phonemize_th` applies it.

        Args:
            text: Thai text, raw as written.

        Returns:
            The normalized text.

        Raises:
            TypeError: `text` is not a str.
            UnicodeEncodeError: `text` holds a lone surrogate.
            InternalError: a broken invariant inside the module; the call is
                abandoned and the object stays usable.

        Example:
            >>> g2p = G2P("build/sample.trvk")
            >>> g2p.normalize_th("ข้อ 12 วรรค 2")
            'ข้อ สิบสอง วรรค สอง'"""
    def normalize_th_batch(self, texts: Sequence[str]) -> list[str]:
        """Normalize a batch of Thai texts in parallel.

        Each text is normalized as `normalize_th` does it,
        on a pool of worker threads with the interpreter lock released;
        Ctrl-C stops the batch.

        Args:
            texts: a sequence of str (a list, a tuple, ...).

        Returns:
            The normalized texts, in the order of `texts`.

        Raises:
            TypeError: `texts` is a str or bytes, or not a sequence of str.
            UnicodeEncodeError: a text holds a lone surrogate.
            InternalError: a broken invariant inside the module; the call is
                abandoned and the object stays usable.

        Example:
            >>> g2p = G2P("build/sample.trvk")
            >>> g2p.normalize_th_batch(["ข้อ 12 วรรค 2"])
            ['ข้อ สิบสอง วรรค สอง']"""
    def audit_th(self, text: str) -> list[str]:
        """Report characters of `text` that Thai normalization would delete
        without speaking them.

        The counterpart of the Vietnamese `Normalizer.audit`.

        Args:
            text: Thai text, raw as written.

        Returns:
            Each such character once, as a one-character str, in the order they
            first appear; an empty list when every character is read.

        Raises:
            TypeError: `text` is not a str.
            UnicodeEncodeError: `text` holds a lone surrogate.
            InternalError: a broken invariant inside the module; the call is
                abandoned and the object stays usable.

        Example:
            >>> g2p = G2P("build/sample.trvk")
            >>> g2p.audit_th("ราคา 5 บาท")
            []"""
    def audit_id(self, text: str) -> list[str]:
        """Report characters of `text` that Indonesian normalization would delete
        without speaking them.

        Args:
            text: Indonesian text, raw as written.

        Returns:
            Each such character once, as a one-character str, in the order they
            first appear; an empty list when every character is read.

        Raises:
            TypeError: `text` is not a str.
            UnicodeEncodeError: `text` holds a lone surrogate.
            InternalError: a broken invariant inside the module; the call is
                abandoned and the object stays usable.

        Example:
            >>> g2p = G2P("build/sample.trvk")
            >>> g2p.audit_id("Bayar 3x tanpa bunga.")
            []"""
    def phonemize_th_batch(self, texts: Sequence[str]) -> list[str]:
        """Phonemize a batch of Thai texts in parallel.

        Each text is read as `phonemize_th` reads it,
        on a pool of worker threads with the interpreter lock released;
        Ctrl-C stops the batch.

        Args:
            texts: a sequence of str (a list, a tuple, ...).

        Returns:
            The phoneme strings, in the order of `texts`.

        Raises:
            TypeError: `texts` is a str or bytes, or not a sequence of str.
            UnicodeEncodeError: a text holds a lone surrogate.
            InternalError: a broken invariant inside the module; the call is
                abandoned and the object stays usable.

        Example:
            >>> g2p = G2P("build/sample.trvk")
            >>> g2p.phonemize_th_batch(["สวัสดีครับ", "ราคา 5 บาท"])  # two phoneme strings
            ['sa˨˩ wat̚˨˩ diː˧ kʰrap̚˦˥', 'raː˧ kʰaː˧ haː˥˩ baːt̚˨˩']"""
    def segment_th(self, text: str) -> list[tuple[str, Optional[bool]]]:
        """Segment Thai text into words. Returns `(text, known)` pairs, where
        `known` is `None` for non-Thai runs passed through verbatim.

        Args:
            text: Thai text; it is not normalized first.

        Returns:
            A list of `(text, known)` pairs that, joined, give back `text`;
            `known` is True for a word of the dictionary, False for Thai that
            it lacks.

        Raises:
            TypeError: `text` is not a str.
            UnicodeEncodeError: `text` holds a lone surrogate.
            InternalError: a broken invariant inside the module; the call is
                abandoned and the object stays usable.

        Example:
            >>> g2p = G2P("build/sample.trvk")
            >>> g2p.segment_th("สวัสดีครับ")  # with both words in the dictionary
            [('สวัสดี', True), ('ครับ', True)]"""
    def phonemize_th(self, text: str) -> str:
        """Phonemize Thai text: normalize, segment, then read each token — Thai
        words from the dictionary (or by rule), Latin runs through the same
        engine that serves English elsewhere, so code-switched text comes out
        as one phoneme string.

        Args:
            text: Thai text, raw as written.

        Returns:
            One phoneme string.

        Raises:
            TypeError: `text` is not a str.
            UnicodeEncodeError: `text` holds a lone surrogate.
            InternalError: a broken invariant inside the module; the call is
                abandoned and the object stays usable.

        Example:
            >>> g2p = G2P("build/sample.trvk")
            >>> g2p.phonemize_th("สวัสดีครับ")  # each word as the dictionary reads it
            'sa˨˩ wat̚˨˩ diː˧ kʰrap̚˦˥'"""
    def phonemize(self, text: str, punc_norm: bool = False) -> str:
        """Phonemize normalized Vietnamese and English text.

        Each word is read from the dictionary: Vietnamese syllables, English
        words (also inside `<en>...</en>` spans), and words of both languages by
        their neighbours' language; a word it lacks is split into pieces it has
        or spelled. Punctuation marks are kept as pauses. Normalize raw text with
        `Normalizer` first.

        Args:
            text: normalized text.
            punc_norm: when True, the trailing punctuation of the text is settled
                first, as `punc_norm` does. Only a bool is accepted.

        Returns:
            One phoneme string, the words' readings separated by spaces.

        Raises:
            TypeError: `text` is not a str, or `punc_norm` not a bool.
            UnicodeEncodeError: `text` holds a lone surrogate.
            InternalError: a broken invariant inside the module; the call is
                abandoned and the object stays usable.

        Example:
            >>> g2p = G2P("build/sample.trvk")
            >>> g2p.phonemize("xin chào", punc_norm=True)  # «xin», «chào», then a full stop
            'sin˧˧ caːw˨˩.'"""
    def phonemize_batch(self, texts: Sequence[str], punc_norm: bool = False) -> list[str]:
        """Phonemize a batch of normalized Vietnamese and English texts in parallel.

        Each text is read as `phonemize` reads it,
        on a pool of worker threads with the interpreter lock released;
        Ctrl-C stops the batch.

        Args:
            texts: a sequence of str (a list, a tuple, ...).
            punc_norm: when True, the trailing punctuation of the text is settled
                first, as `punc_norm` does. Only a bool is accepted.

        Returns:
            The phoneme strings, in the order of `texts`.

        Raises:
            TypeError: `texts` is a str or bytes, or not a sequence of str; or
                `punc_norm` is not a bool.
            UnicodeEncodeError: a text holds a lone surrogate.
            InternalError: a broken invariant inside the module; the call is
                abandoned and the object stays usable.

        Example:
            >>> g2p = G2P("build/sample.trvk")
            >>> g2p.phonemize_batch(["xin chào", "hello world"])  # two phoneme strings
            ['sin˧˧ caːw˨˩', 'həˈloʊ wɝːld']"""

@final
class Normalizer:
    """The Vietnamese text normalizer.

    Turns raw Vietnamese text, with English words, numbers, dates, amounts,
    units and technical tokens mixed in, into the words a speaker says, ready
    for `G2P.phonemize`. Thai and Indonesian text goes to `G2P.normalize_th`
    and `G2P.normalize_id`. One object may serve many threads at once.

    Args:
        lang: "vi" (in any letter case, or "vi-VN" / "vi_VN").
        dict_path: optional path of a phoneme dictionary: a word in capitals
            that it holds is read as a word rather than spelled letter by
            letter. A process holds one such dictionary: the first one loaded
            stays, and a later different path only warns (RuntimeWarning).

    Raises:
        ValueError: `lang` is another language, or the path holds a NUL
            character.
        OSError: the dictionary cannot be opened (FileNotFoundError, ...)
            or is no usable dictionary; `filename` names the file.
        TypeError: `lang` is not a str, or `dict_path` not a str or an
            os.PathLike.

    Example:
        >>> Normalizer().normalize("Tuyệt vời!!!")
        'tuyệt vời!'"""
    def __new__(cls, lang: str = "vi", dict_path: Union[str, "PathLike[str]", None] = None) -> "Normalizer": ...
    @property
    def lang(self) -> str:
        """The language code the object was made with, as given (read-only).

        Example:
            >>> Normalizer("vi-VN").lang
            'vi-VN'"""
    def normalize(self, text: str, punc_norm: bool = False) -> str:
        """Normalize Vietnamese text into the words a speaker says.

        Numbers, dates, clock times, amounts, units, abbreviations, symbols and
        technical tokens are read out, and the text comes out in lower case.

        Args:
            text: Vietnamese text, raw as written.
            punc_norm: when True, the trailing punctuation of the text is settled
                first, as `punc_norm` does. Only a bool is accepted.

        Returns:
            The normalized text.

        Raises:
            TypeError: `text` is not a str, or `punc_norm` not a bool.
            UnicodeEncodeError: `text` holds a lone surrogate.
            InternalError: a broken invariant inside the module; the call is
                abandoned and the object stays usable.

        Example:
            >>> Normalizer().normalize("Tuyệt vời!!!")
            'tuyệt vời!'"""
    def normalize_batch(self, texts: Sequence[str], punc_norm: bool = False) -> list[str]:
        """Normalize a batch of Vietnamese texts in parallel.

        Each text is normalized as `normalize` does it,
        on a pool of worker threads with the interpreter lock released;
        Ctrl-C stops the batch.

        Args:
            texts: a sequence of str (a list, a tuple, ...).
            punc_norm: when True, the trailing punctuation of the text is settled
                first, as `punc_norm` does. Only a bool is accepted.

        Returns:
            The normalized texts, in the order of `texts`.

        Raises:
            TypeError: `texts` is a str or bytes, or not a sequence of str; or
                `punc_norm` is not a bool.
            UnicodeEncodeError: a text holds a lone surrogate.
            InternalError: a broken invariant inside the module; the call is
                abandoned and the object stays usable.

        Example:
            >>> Normalizer().normalize_batch(["Tuyệt vời!!!", "Trân trọng cảm ơn!"])
            ['tuyệt vời!', 'trân trọng cảm ơn!']"""
    def audit(self, text: str) -> list[str]:
        """Characters in `text` that normalization would drop without producing any
        spoken word.

        Returns an empty list when the input is fully covered. A non-empty
        result lists characters that nothing reads and that are not dropped on
        purpose (as sentence punctuation, brackets and invisible characters are):
        their sound is lost, so such text needs rewriting before synthesis.

        Args:
            text: Vietnamese text, raw as written.

        Returns:
            Each such character once, as a one-character str, in the order they
            first appear.

        Raises:
            TypeError: `text` is not a str.
            UnicodeEncodeError: `text` holds a lone surrogate.
            InternalError: a broken invariant inside the module; the call is
                abandoned and the object stays usable.

        Example:
            >>> Normalizer().audit("xin chào")
            []"""

def punc_norm(text: str) -> str:
    """Normalize trailing punctuation as a **pure string operation**, without
    re-running normalization or G2P.

    Sentences shorter than five words are forced to end in exactly one ".";
    longer ones only get a "." appended when they do not already end in
    `,` `.` `!` `?`. Pipelines that need to settle punctuation at a chunk
    boundary — text or phonemes — can call this instead of normalizing again.

    Args:
        text: any text: raw, normalized, or phonemes.

    Returns:
        The text with its trailing punctuation settled.

    Raises:
        TypeError: `text` is not a str.
        UnicodeEncodeError: `text` holds a lone surrogate.

    Example:
        >>> punc_norm("xin chào")
        'xin chào.'"""
