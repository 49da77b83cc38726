"""Indonesian words for the sample dictionary.

    EVERYDAY_WORDS: the words of everyday text that a list of root words lacks
    phones(reading) -> the phones of a reading of the Indonesian rules, or None
    section(words, rules_batch, with_section_batch) -> {word: phones}

The module reads an Indonesian word from the dictionary's Indonesian section
first, then as English where the tables mark the word English, then by its
letter rules. A sample full of English words would so read «lima» (five),
«di» or «ya» as English: every root word of a word list, and the everyday
words below, get the letter rules' own reading in the section.
"""

# Words a list of root words leaves out because no affix is ever stripped
# down to them, or because they are names: without them «di», «ke», «ya» or
# «Jakarta» would read as the English words the sample also holds.
EVERYDAY_WORDS = frozenset("""
    aku saya kamu engkau anda dia ia beliau kami kita kalian mereka
    di ke dari pada kepada untuk bagi dengan oleh tentang sejak hingga sampai
    antara dalam atas bawah depan belakang samping luar menuju terhadap per
    dan atau tetapi tapi namun karena sebab jika kalau bila apabila agar
    supaya bahwa sehingga meskipun walaupun lalu kemudian serta maupun
    ya tidak tak bukan belum sudah telah akan sedang masih lagi juga pun
    saja hanya sangat sekali yang ini itu sini situ sana lah kah dong kok sih
    deh kan nah wah ayo mari halo hai oke
    apa siapa mana kapan mengapa kenapa bagaimana berapa
    nol satu dua tiga empat lima enam tujuh delapan sembilan sepuluh sebelas
    seratus seribu sejuta belas puluh ratus ribu juta miliar triliun
    senin selasa rabu kamis jumat sabtu minggu
    januari februari maret april mei juni juli agustus september oktober
    november desember
    indonesia jakarta surabaya bandung medan semarang makassar palembang
    tangerang depok bekasi bogor batam pekanbaru padang malang denpasar
    yogyakarta solo surakarta balikpapan samarinda banjarmasin pontianak
    manado ambon kupang mataram jayapura bali jawa sumatra sumatera
    kalimantan sulawesi papua
""".split())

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
