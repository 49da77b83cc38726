"""Indonesian words for the sample dictionary.

    phones(reading) -> the phones of a reading of the Indonesian rules, or None
    section(words, rules_batch, with_section_batch) -> {word: phones}

The module reads an Indonesian word from the dictionary's Indonesian section
first, then as English where the tables mark the word English, then by its
letter rules. A sample full of English words would so read «lima» (five) or
«rupiah» as English: the Indonesian words of a word list that the English
tables also hold get the letter rules' own reading in the section.
"""

# The vowels the Indonesian rules write: one in each syllable.
VOWELS = frozenset("aeiouə")


def phones(reading):
    """Phones that give `reading` back when the module splits them into
    syllables: each syllable of the rules' reading as its consonants before
    the vowel, the vowel and its consonants after, joined by blanks. None
    for a syllable without exactly one vowel."""
    out = []
    for syllable in reading.split():
        at = [i for i, c in enumerate(syllable) if c in VOWELS]
        if len(at) != 1:
            return None
        out += [part for part in (syllable[:at[0]], syllable[at[0]], syllable[at[0] + 1:]) if part]
    return " ".join(out) or None


def section(words, rules_batch, with_section_batch):
    """{word: phones} of the `words` whose section entry reads exactly as
    the rules read the word alone. `rules_batch` reads by the rules alone;
    `with_section_batch(entries)` reads with a section of those entries."""
    words = sorted(set(words))
    by_rules = dict(zip(words, rules_batch(words)))
    entries = {word: found for word, reading in by_rules.items() if (found := phones(reading))}
    kept = list(entries)
    again = with_section_batch(entries)(kept)
    return {word: entries[word] for word, reading in zip(kept, again) if reading == by_rules[word]}
