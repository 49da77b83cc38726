/*
 * Holds the Python-facing doc strings as static C string constants, one per class, method,
 * property or function, each built by joining adjacent string literals at compile time. The
 * paragraphs several of them share are macros that expand to bare literals with no newline at
 * either end, so each constant writes its own "\n" separators around every macro it splices in. A
 * single "\n" joins two pieces into one paragraph, and "\n" "\n" leaves a blank line. The batch
 * constants end a sentence with a comma right before TARVEK_DOC_BATCH_POOL, which finishes that
 * sentence.
 */
#pragma once
// The doc strings of the module's classes, methods and function, as help()
// and editors show them. The first line of each, up to "--", is the call's
// text signature; python/tarvek_core-stubs/__init__.pyi holds the same doc
// bodies, and a test holds the two equal.

// Paragraphs that several methods share.
#define TARVEK_DOC_INTERNAL_ERROR \
  "    InternalError: a broken invariant inside the module; the call is\n" \
  "        abandoned and the object stays usable."

// Starts in lower case, mid-sentence: each user places it straight after a line ending "Each text
// is ... it," with no separator. It ends on the "texts" entry of an open Args block, so a
// flag-taking batch method can add TARVEK_DOC_FLAG_ARG after a single "\n" to extend the same
// list.
#define TARVEK_DOC_BATCH_POOL \
  "on a pool of worker threads with the interpreter lock released;\n" \
  "Ctrl-C stops the batch.\n" \
  "\n" \
  "Args:\n" \
  "    texts: a sequence of str (a list, a tuple, ...)."

// The header and its indented line end without a newline; the batch constants put a blank line
// before and after it. The phonemize batches use this one.
#define TARVEK_DOC_RETURNS_PHONEMES \
  "Returns:\n" \
  "    The phoneme strings, in the order of `texts`."

// Same layout as the phoneme Returns paragraph, for the normalize batches.
#define TARVEK_DOC_RETURNS_NORMALIZED \
  "Returns:\n" \
  "    The normalized texts, in the order of `texts`."

// For single-text methods that also take `punc_norm`. The nested TARVEK_DOC_INTERNAL_ERROR
// supplies the last entry and ends without a newline, so the user writes the "\n" "\n" that
// follows.
#define TARVEK_DOC_TEXT_RAISES_FLAG \
  "Raises:\n" \
  "    TypeError: `text` is not a str, or `punc_norm` not a bool.\n" \
  "    UnicodeEncodeError: `text` holds a lone surrogate.\n" \
  TARVEK_DOC_INTERNAL_ERROR

// Batch counterpart of the flag Raises block. The TypeError entry runs over two lines, the second
// indented eight spaces as continuation lines are elsewhere in these strings.
#define TARVEK_DOC_BATCH_RAISES_FLAG \
  "Raises:\n" \
  "    TypeError: `texts` is a str or bytes, or not a sequence of str; or\n" \
  "        `punc_norm` is not a bool.\n" \
  "    UnicodeEncodeError: a text holds a lone surrogate.\n" \
  TARVEK_DOC_INTERNAL_ERROR

// Used by the methods whose only argument is `text`: the Indonesian and Thai methods, segment_th
// and Normalizer.audit.
#define TARVEK_DOC_TEXT_RAISES \
  "Raises:\n" \
  "    TypeError: `text` is not a str.\n" \
  "    UnicodeEncodeError: `text` holds a lone surrogate.\n" \
  TARVEK_DOC_INTERNAL_ERROR

// Used by the four Indonesian and Thai batch methods, which take no flag.
#define TARVEK_DOC_BATCH_RAISES \
  "Raises:\n" \
  "    TypeError: `texts` is a str or bytes, or not a sequence of str.\n" \
  "    UnicodeEncodeError: a text holds a lone surrogate.\n" \
  TARVEK_DOC_INTERNAL_ERROR

// Two indented lines with no header of their own: they only make sense inside an "Args:" block,
// right after the `text` or `texts` entry.
#define TARVEK_DOC_FLAG_ARG \
  "    punc_norm: when True, the trailing punctuation of the text is settled\n" \
  "        first, as `punc_norm` does. Only a bool is accepted."

namespace surface::docs {

// A constructor's signature names only its arguments, with no $self. The example's output depends
// on the sample dictionary it loads.
inline constexpr const char* kG2P =
    "G2P(dict_path)\n"
    "--\n"
    "\n"
    "Phonemes of text, read with one phoneme dictionary.\n"
    "\n"
    "Vietnamese and English text (normalized first with `Normalizer`) becomes\n"
    "one phoneme string; Thai and Indonesian text is normalized, split into\n"
    "words and phonemized by the methods named for its language. The file is\n"
    "mapped read-only and checked whole when the object is made: replace it by\n"
    "renaming a new file over it, never by rewriting it in place. One object\n"
    "may serve many threads at once; objects cannot be pickled, so each\n"
    "process makes its own.\n"
    "\n"
    "Args:\n"
    "    dict_path: path of the dictionary file: a str or an os.PathLike.\n"
    "\n"
    "Raises:\n"
    "    OSError: the file cannot be opened (FileNotFoundError,\n"
    "        PermissionError, IsADirectoryError, ...) or is no usable\n"
    "        dictionary; `filename` names the file.\n"
    "    ValueError: the path holds a NUL character.\n"
    "    TypeError: `dict_path` is not a str or an os.PathLike.\n"
    "\n"
    "Example:\n"
    "    >>> g2p = G2P(\"build/sample.trvk\")  # the sample that scripts/setup builds\n"
    "    >>> g2p.phonemize(\"xin chào\")  # each word as the dictionary reads it\n"
    "    'sin˧˧ caːw˨˩'";

// Method signatures start with "$self", which marks the bound parameter in a text signature. The
// two "\n" literals after the Raises macro leave the blank line before "Example:", since the macro
// itself ends without a newline.
inline constexpr const char* kPhonemizeId =
    "phonemize_id($self, text)\n"
    "--\n"
    "\n"
    "Phonemize Indonesian text: normalize, then read each token from the\n"
    "Indonesian dictionary, the English engine, or the rules.\n"
    "\n"
    "Args:\n"
    "    text: Indonesian text, raw as written.\n"
    "\n"
    "Returns:\n"
    "    One phoneme string.\n"
    "\n"
    TARVEK_DOC_TEXT_RAISES
    "\n"
    "\n"
    "Example:\n"
    "    >>> g2p = G2P(\"build/sample.trvk\")\n"
    "    >>> g2p.phonemize_id(\"Harga Rp3.500\")  # normalized, then read word by word\n"
    "    'har ɡa ti ɡa ri bu li ma ra tus ru pi ah'";

// Same layout as kPhonemizeId, differing only in its description, return and example.
inline constexpr const char* kNormalizeId =
    "normalize_id($self, text)\n"
    "--\n"
    "\n"
    "Normalize Indonesian text without phonemizing.\n"
    "\n"
    "Numbers, amounts, dates, clock times, abbreviations and symbols become the\n"
    "Indonesian words a speaker says. The dictionary takes no part.\n"
    "\n"
    "Args:\n"
    "    text: Indonesian text, raw as written.\n"
    "\n"
    "Returns:\n"
    "    The normalized text.\n"
    "\n"
    TARVEK_DOC_TEXT_RAISES
    "\n"
    "\n"
    "Example:\n"
    "    >>> g2p = G2P(\"build/sample.trvk\")\n"
    "    >>> g2p.normalize_id(\"Bayar 3x tanpa bunga.\")\n"
    "    'Bayar tiga kali tanpa bunga.'";

// The sentence ending "reads it," runs on into the pool paragraph of the macro that follows it.
inline constexpr const char* kPhonemizeIdBatch =
    "phonemize_id_batch($self, texts)\n"
    "--\n"
    "\n"
    "Phonemize a batch of Indonesian texts in parallel.\n"
    "\n"
    "Each text is read as `phonemize_id` reads it,\n"
    TARVEK_DOC_BATCH_POOL
    "\n"
    "\n"
    TARVEK_DOC_RETURNS_PHONEMES
    "\n"
    "\n"
    TARVEK_DOC_BATCH_RAISES
    "\n"
    "\n"
    "Example:\n"
    "    >>> g2p = G2P(\"build/sample.trvk\")\n"
    "    >>> g2p.phonemize_id_batch([\"apa kabar\", \"terima kasih\"])  # two phoneme strings\n"
    "    ['a pa ka bar', 'tə ri ma ka sih']";

// Built like kPhonemizeIdBatch. Its example is a one-item batch whose result matches the
// kNormalizeId example.
inline constexpr const char* kNormalizeIdBatch =
    "normalize_id_batch($self, texts)\n"
    "--\n"
    "\n"
    "Normalize a batch of Indonesian texts in parallel.\n"
    "\n"
    "Each text is normalized as `normalize_id` does it,\n"
    TARVEK_DOC_BATCH_POOL
    "\n"
    "\n"
    TARVEK_DOC_RETURNS_NORMALIZED
    "\n"
    "\n"
    TARVEK_DOC_BATCH_RAISES
    "\n"
    "\n"
    "Example:\n"
    "    >>> g2p = G2P(\"build/sample.trvk\")\n"
    "    >>> g2p.normalize_id_batch([\"Bayar 3x tanpa bunga.\"])\n"
    "    ['Bayar tiga kali tanpa bunga.']";

// The example shows numbers read out with spaces kept between the words.
inline constexpr const char* kNormalizeTh =
    "normalize_th($self, text)\n"
    "--\n"
    "\n"
    "Normalize Thai text without phonemizing: numbers, dates, abbreviations\n"
    "and symbols become Thai words. The `ๆ` repetition mark is intentionally\n"
    "left in place — it repeats the previous *word*, which only exists after\n"
    "segmentation, so `phonemize_th` applies it.\n"
    "\n"
    "Args:\n"
    "    text: Thai text, raw as written.\n"
    "\n"
    "Returns:\n"
    "    The normalized text.\n"
    "\n"
    TARVEK_DOC_TEXT_RAISES
    "\n"
    "\n"
    "Example:\n"
    "    >>> g2p = G2P(\"build/sample.trvk\")\n"
    "    >>> g2p.normalize_th(\"ข้อ 12 วรรค 2\")\n"
    "    'ข้อ สิบสอง วรรค สอง'";

// Its example repeats the kNormalizeTh example as a one-item batch, so the two read alike.
inline constexpr const char* kNormalizeThBatch =
    "normalize_th_batch($self, texts)\n"
    "--\n"
    "\n"
    "Normalize a batch of Thai texts in parallel.\n"
    "\n"
    "Each text is normalized as `normalize_th` does it,\n"
    TARVEK_DOC_BATCH_POOL
    "\n"
    "\n"
    TARVEK_DOC_RETURNS_NORMALIZED
    "\n"
    "\n"
    TARVEK_DOC_BATCH_RAISES
    "\n"
    "\n"
    "Example:\n"
    "    >>> g2p = G2P(\"build/sample.trvk\")\n"
    "    >>> g2p.normalize_th_batch([\"ข้อ 12 วรรค 2\"])\n"
    "    ['ข้อ สิบสอง วรรค สอง']";

// The empty list in the example is the result the Returns entry gives when every character is
// read.
inline constexpr const char* kAuditTh =
    "audit_th($self, text)\n"
    "--\n"
    "\n"
    "Report characters of `text` that Thai normalization would delete\n"
    "without speaking them.\n"
    "\n"
    "The counterpart of the Vietnamese `Normalizer.audit`.\n"
    "\n"
    "Args:\n"
    "    text: Thai text, raw as written.\n"
    "\n"
    "Returns:\n"
    "    Each such character once, as a one-character str, in the order they\n"
    "    first appear; an empty list when every character is read.\n"
    "\n"
    TARVEK_DOC_TEXT_RAISES
    "\n"
    "\n"
    "Example:\n"
    "    >>> g2p = G2P(\"build/sample.trvk\")\n"
    "    >>> g2p.audit_th(\"ราคา 5 บาท\")\n"
    "    []";

// Same layout and Returns wording as kAuditTh, minus its pointer to the Vietnamese counterpart.
inline constexpr const char* kAuditId =
    "audit_id($self, text)\n"
    "--\n"
    "\n"
    "Report characters of `text` that Indonesian normalization would delete\n"
    "without speaking them.\n"
    "\n"
    "Args:\n"
    "    text: Indonesian text, raw as written.\n"
    "\n"
    "Returns:\n"
    "    Each such character once, as a one-character str, in the order they\n"
    "    first appear; an empty list when every character is read.\n"
    "\n"
    TARVEK_DOC_TEXT_RAISES
    "\n"
    "\n"
    "Example:\n"
    "    >>> g2p = G2P(\"build/sample.trvk\")\n"
    "    >>> g2p.audit_id(\"Bayar 3x tanpa bunga.\")\n"
    "    []";

// The example's first result matches the kPhonemizeTh example for the same input.
inline constexpr const char* kPhonemizeThBatch =
    "phonemize_th_batch($self, texts)\n"
    "--\n"
    "\n"
    "Phonemize a batch of Thai texts in parallel.\n"
    "\n"
    "Each text is read as `phonemize_th` reads it,\n"
    TARVEK_DOC_BATCH_POOL
    "\n"
    "\n"
    TARVEK_DOC_RETURNS_PHONEMES
    "\n"
    "\n"
    TARVEK_DOC_BATCH_RAISES
    "\n"
    "\n"
    "Example:\n"
    "    >>> g2p = G2P(\"build/sample.trvk\")\n"
    "    >>> g2p.phonemize_th_batch([\"สวัสดีครับ\", \"ราคา 5 บาท\"])  # two phoneme strings\n"
    "    ['sa˨˩ wat̚˨˩ diː˧ kʰrap̚˦˥', 'raː˧ kʰaː˧ haː˥˩ baːt̚˨˩']";

// Argument and Returns entries state that no normalization runs first and that the pieces join
// back to the input.
inline constexpr const char* kSegmentTh =
    "segment_th($self, text)\n"
    "--\n"
    "\n"
    "Segment Thai text into words. Returns `(text, known)` pairs, where\n"
    "`known` is `None` for non-Thai runs passed through verbatim.\n"
    "\n"
    "Args:\n"
    "    text: Thai text; it is not normalized first.\n"
    "\n"
    "Returns:\n"
    "    A list of `(text, known)` pairs that, joined, give back `text`;\n"
    "    `known` is True for a word of the dictionary, False for Thai that\n"
    "    it lacks.\n"
    "\n"
    TARVEK_DOC_TEXT_RAISES
    "\n"
    "\n"
    "Example:\n"
    "    >>> g2p = G2P(\"build/sample.trvk\")\n"
    "    >>> g2p.segment_th(\"สวัสดีครับ\")  # with both words in the dictionary\n"
    "    [('สวัสดี', True), ('ครับ', True)]";

// The example's output is the first string of the kPhonemizeThBatch example for the same input.
inline constexpr const char* kPhonemizeTh =
    "phonemize_th($self, text)\n"
    "--\n"
    "\n"
    "Phonemize Thai text: normalize, segment, then read each token — Thai\n"
    "words from the dictionary (or by rule), Latin runs through the same\n"
    "engine that serves English elsewhere, so code-switched text comes out\n"
    "as one phoneme string.\n"
    "\n"
    "Args:\n"
    "    text: Thai text, raw as written.\n"
    "\n"
    "Returns:\n"
    "    One phoneme string.\n"
    "\n"
    TARVEK_DOC_TEXT_RAISES
    "\n"
    "\n"
    "Example:\n"
    "    >>> g2p = G2P(\"build/sample.trvk\")\n"
    "    >>> g2p.phonemize_th(\"สวัสดีครับ\")  # each word as the dictionary reads it\n"
    "    'sa˨˩ wat̚˨˩ diː˧ kʰrap̚˦˥'";

// The signature shows `punc_norm=False`, so help() displays the default. TARVEK_DOC_FLAG_ARG joins
// the Args block after a single "\n", with no blank line after the `text` entry.
inline constexpr const char* kPhonemize =
    "phonemize($self, text, punc_norm=False)\n"
    "--\n"
    "\n"
    "Phonemize normalized Vietnamese and English text.\n"
    "\n"
    "Each word is read from the dictionary: Vietnamese syllables, English\n"
    "words (also inside `<en>...</en>` spans), and words of both languages by\n"
    "their neighbours' language; a word it lacks is split into pieces it has\n"
    "or spelled. Punctuation marks are kept as pauses. Normalize raw text with\n"
    "`Normalizer` first.\n"
    "\n"
    "Args:\n"
    "    text: normalized text.\n"
    TARVEK_DOC_FLAG_ARG
    "\n"
    "\n"
    "Returns:\n"
    "    One phoneme string, the words' readings separated by spaces.\n"
    "\n"
    TARVEK_DOC_TEXT_RAISES_FLAG
    "\n"
    "\n"
    "Example:\n"
    "    >>> g2p = G2P(\"build/sample.trvk\")\n"
    "    >>> g2p.phonemize(\"xin chào\", punc_norm=True)  # «xin», «chào», then a full stop\n"
    "    'sin˧˧ caːw˨˩.'";

// Uses the flag argument and the flag Raises block, unlike the Thai and Indonesian batches, which
// take no `punc_norm`.
inline constexpr const char* kPhonemizeBatch =
    "phonemize_batch($self, texts, punc_norm=False)\n"
    "--\n"
    "\n"
    "Phonemize a batch of normalized Vietnamese and English texts in parallel.\n"
    "\n"
    "Each text is read as `phonemize` reads it,\n"
    TARVEK_DOC_BATCH_POOL
    "\n"
    TARVEK_DOC_FLAG_ARG
    "\n"
    "\n"
    TARVEK_DOC_RETURNS_PHONEMES
    "\n"
    "\n"
    TARVEK_DOC_BATCH_RAISES_FLAG
    "\n"
    "\n"
    "Example:\n"
    "    >>> g2p = G2P(\"build/sample.trvk\")\n"
    "    >>> g2p.phonemize_batch([\"xin chào\", \"hello world\"])  # two phoneme strings\n"
    "    ['sin˧˧ caːw˨˩', 'həˈloʊ wɝːld']";

// Its signature shows the defaults "vi" and None. The example calls `normalize` on a new object,
// so it matches the kNormalizerNormalize example.
inline constexpr const char* kNormalizer =
    "Normalizer(lang=\"vi\", dict_path=None)\n"
    "--\n"
    "\n"
    "The Vietnamese text normalizer.\n"
    "\n"
    "Turns raw Vietnamese text, with English words, numbers, dates, amounts,\n"
    "units and technical tokens mixed in, into the words a speaker says, ready\n"
    "for `G2P.phonemize`. Thai and Indonesian text goes to `G2P.normalize_th`\n"
    "and `G2P.normalize_id`. One object may serve many threads at once.\n"
    "\n"
    "Args:\n"
    "    lang: \"vi\" (in any letter case, or \"vi-VN\" / \"vi_VN\").\n"
    "    dict_path: optional path of a phoneme dictionary: a word in capitals\n"
    "        that it holds is read as a word rather than spelled letter by\n"
    "        letter. A process holds one such dictionary: the first one loaded\n"
    "        stays, and a later different path only warns (RuntimeWarning).\n"
    "\n"
    "Raises:\n"
    "    ValueError: `lang` is another language, or the path holds a NUL\n"
    "        character.\n"
    "    OSError: the dictionary cannot be opened (FileNotFoundError, ...)\n"
    "        or is no usable dictionary; `filename` names the file.\n"
    "    TypeError: `lang` is not a str, or `dict_path` not a str or an\n"
    "        os.PathLike.\n"
    "\n"
    "Example:\n"
    "    >>> Normalizer().normalize(\"Tuyệt vời!!!\")\n"
    "    'tuyệt vời!'";

// A property has no call signature, so this string has no "signature --" line and starts with its
// description.
inline constexpr const char* kNormalizerLang =
    "The language code the object was made with, as given (read-only).\n"
    "\n"
    "Example:\n"
    "    >>> Normalizer(\"vi-VN\").lang\n"
    "    'vi-VN'";

// Same example as the class doc above, so the two show one result for one input.
inline constexpr const char* kNormalizerNormalize =
    "normalize($self, text, punc_norm=False)\n"
    "--\n"
    "\n"
    "Normalize Vietnamese text into the words a speaker says.\n"
    "\n"
    "Numbers, dates, clock times, amounts, units, abbreviations, symbols and\n"
    "technical tokens are read out, and the text comes out in lower case.\n"
    "\n"
    "Args:\n"
    "    text: Vietnamese text, raw as written.\n"
    TARVEK_DOC_FLAG_ARG
    "\n"
    "\n"
    "Returns:\n"
    "    The normalized text.\n"
    "\n"
    TARVEK_DOC_TEXT_RAISES_FLAG
    "\n"
    "\n"
    "Example:\n"
    "    >>> Normalizer().normalize(\"Tuyệt vời!!!\")\n"
    "    'tuyệt vời!'";

// The example's first result equals the kNormalizerNormalize example for the same input.
inline constexpr const char* kNormalizerNormalizeBatch =
    "normalize_batch($self, texts, punc_norm=False)\n"
    "--\n"
    "\n"
    "Normalize a batch of Vietnamese texts in parallel.\n"
    "\n"
    "Each text is normalized as `normalize` does it,\n"
    TARVEK_DOC_BATCH_POOL
    "\n"
    TARVEK_DOC_FLAG_ARG
    "\n"
    "\n"
    TARVEK_DOC_RETURNS_NORMALIZED
    "\n"
    "\n"
    TARVEK_DOC_BATCH_RAISES_FLAG
    "\n"
    "\n"
    "Example:\n"
    "    >>> Normalizer().normalize_batch([\"Tuyệt vời!!!\", \"Trân trọng cảm ơn!\"])\n"
    "    ['tuyệt vời!', 'trân trọng cảm ơn!']";

// Unlike the Thai and Indonesian audits, it adds a paragraph on what a non-empty result means
// before the Args block.
inline constexpr const char* kNormalizerAudit =
    "audit($self, text)\n"
    "--\n"
    "\n"
    "Characters in `text` that normalization would drop without producing any\n"
    "spoken word.\n"
    "\n"
    "Returns an empty list when the input is fully covered. A non-empty\n"
    "result lists characters that nothing reads and that are not dropped on\n"
    "purpose (as sentence punctuation, brackets and invisible characters are):\n"
    "their sound is lost, so such text needs rewriting before synthesis.\n"
    "\n"
    "Args:\n"
    "    text: Vietnamese text, raw as written.\n"
    "\n"
    "Returns:\n"
    "    Each such character once, as a one-character str, in the order they\n"
    "    first appear.\n"
    "\n"
    TARVEK_DOC_TEXT_RAISES
    "\n"
    "\n"
    "Example:\n"
    "    >>> Normalizer().audit(\"xin chào\")\n"
    "    []";

// A module-level function, so no $self in its signature. It writes its own Raises block, which has
// no InternalError entry, instead of using a shared macro.
inline constexpr const char* kPuncNorm =
    "punc_norm(text)\n"
    "--\n"
    "\n"
    "Normalize trailing punctuation as a **pure string operation**, without\n"
    "re-running normalization or G2P.\n"
    "\n"
    "Sentences shorter than five words are forced to end in exactly one \".\";\n"
    "longer ones only get a \".\" appended when they do not already end in\n"
    "`,` `.` `!` `?`. Pipelines that need to settle punctuation at a chunk\n"
    "boundary — text or phonemes — can call this instead of normalizing again.\n"
    "\n"
    "Args:\n"
    "    text: any text: raw, normalized, or phonemes.\n"
    "\n"
    "Returns:\n"
    "    The text with its trailing punctuation settled.\n"
    "\n"
    "Raises:\n"
    "    TypeError: `text` is not a str.\n"
    "    UnicodeEncodeError: `text` holds a lone surrogate.\n"
    "\n"
    "Example:\n"
    "    >>> punc_norm(\"xin chào\")\n"
    "    'xin chào.'";

}  // namespace surface::docs
