"""Thai words for the sample dictionary: a word list with how often each word
occurs, read by the module's own Thai rules.

    words_and_counts(words, frequencies) -> [(word, count)] sorted by word
    readings(words, phonemize_th_batch) -> {word: reading}
"""

# A key the segmenter can meet whole: Thai letters, vowels and tone marks only
# (no blank, digit, repetition mark «ๆ» or abbreviation mark «ฯ»).
THAI_LETTERS = frozenset(chr(c) for c in range(0x0E01, 0x0E4F)) - {"ๆ", "ฯ", "฿"}


def is_thai_word(word):
    return bool(word) and all(c in THAI_LETTERS for c in word)


def words_and_counts(words, frequencies):
    """Each Thai word of `words` with its count in `frequencies` (pairs of
    word and count, a word counted twice keeping its larger count), 1 for a
    word the counts lack."""
    counts = {}
    for word, count in frequencies:
        counts[word] = max(count, counts.get(word, 0))
    return sorted((word, counts.get(word, 1)) for word in set(words) if is_thai_word(word))


def readings(words, phonemize_th_batch):
    """Readings of `words` by a Thai phonemizer that holds none of them, so
    that each is read whole by the letter-to-sound rules; a word they give
    no reading is left out."""
    words = list(words)
    return {word: reading for word, reading in zip(words, phonemize_th_batch(words)) if reading.strip()}
