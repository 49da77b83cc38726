"""The small dictionaries the Thai and Indonesian acceptance tests read
their tables with. Normalizing does not depend on the dictionary; the words
are there so that phonemizing meets dictionary words as well as the
stretches its letter rules read, and every way of reading a word takes
part."""

import trvk

# A few words of the Thai tables' readings, so that segmentation meets
# dictionary words as well as stretches the letter rules read.
THAI_WORDS = {
    "นาฬิกา": "naː˧ li˦˥ kaː˧",
    "นาที": "naː˧ tʰiː˧",
    "บาท": "baːt˨˩",
    "ถึง": "tʰɯŋ˩˩˦",
    "ต่อ": "tɔː˨˩",
    "ทับ": "tʰap˦˥",
    "ส่วน": "suan˨˩",
    "ลบ": "lop˦˥",
    "จังหวัด": "tɕaŋ˧ wat˨˩",
    "เปอร์เซ็นต์": "pɤː˧ sen˧",
}


def write_thai(path):
    trvk.write(
        path,
        merged={"hello": "<en>həˈloʊ"},
        sections=[(3, THAI_WORDS), (4, {word: str(1000 - i) for i, word in enumerate(THAI_WORDS)})],
    )


def write_indonesian(path):
    """A few Indonesian words and English marks."""
    trvk.write(
        path,
        merged={"online": "<en>ˈɒnlaɪn", "member": "<en>ˈmɛmbər", "hp": "<en>eɪtʃ piː"},
        common=[("ok", "ʔɔk", "<en>oʊˈkeɪ")],
        sections=[(5, {"saya": "s a j a", "harga": "h a r ɡ a", "pukul": "p u k u l", "rupiah": "r u p i a h"})],
    )
