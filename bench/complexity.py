#!/usr/bin/env python3
"""Growth of the readers that look at their sentence or its neighbourhood.

    python3 bench/complexity.py [--small BYTES] [--top BYTES] [--budget SECONDS]
                                [--only SUBSTRING] [--repeat R]

Each family is one such reader in one method: a context word that opens one
long sentence (or none), then a candidate of the reader repeated until the
text holds the wanted number of characters, so that one sentence holds tens
of thousands of candidates. The script times every family at the small size
and at each size four times larger up to the top size (64 KiB and 1 MiB by
default; a family whose last run took more than the budget stops growing
there, and its row says at which size it stopped) and prints the time of
each size and the growth per 4x of input: about 4x is linear, 16x quadratic.

FAMILIES is shared with tests/python/test_complexity.py, which fails when a
family grows by more than 8x per 4x of input.
"""

import argparse
import math
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent

VI = ("normalize", "audit")
TH = ("normalize_th", "phonemize_th", "audit_th")
ID = ("normalize_id", "phonemize_id", "audit_id")
PH = ("phonemize",)

# (kind, methods, lead, unit): the text is `lead` and then `unit` repeated.
_KINDS = (
    # Vietnamese
    ("ages", VI, "", "18t "),
    ("ages after a person word", VI, "em ", "18t, "),
    ("scores", VI, "Trận đấu kết thúc ", "3-1 "),
    ("scores without a match word", VI, "Kết quả ", "3-1 "),
    ("minute marks in a match", VI, "Trận đấu ", "45' "),
    ("minute marks", VI, "phút ", "45' "),
    ("street numbers", VI, "đường ", "12/3 "),
    ("tyre sizes", VI, "lốp ", "70/90-17 "),
    ("value lists", VI, "", "60/90/120 "),
    ("deadline dates", VI, "hạn chót ", "12/3 "),
    ("codes", VI, "mã số ", "1234 "),
    ("lottery numbers after their prize", VI, "Giải ba: ", "25617 - "),
    ("quoted numbers", VI, "Phao số ", "\"0\" "),
    ("quarters before their year", VI, "Doanh thu ", "Q3/2026, "),
    ("letter units at sea", VI, "Tàu cách bờ ", "12 HL, "),
    ("masked numbers", VI, "SĐT ", "0912xxx456 "),
    ("masked numbers after a call word", VI, "Gọi ", "0912 xxx 345, "),
    ("known keys typed without capitals", VI, "", "Sđt ubnd Đt 0912345678 "),
    ("roman lists", VI, "Chương ", "II, "),
    ("building labels", VI, "tòa ", "A1 "),
    ("class letters", VI, "lớp ", "5V "),
    ("size letters", VI, "size ", "L "),
    ("inch marks", VI, "màn hình ", '15" '),
    ("quoted primes", VI, "", "'a' 5' "),
    ("scores in many sentences", VI, "", "Đội nhà thắng 3-1. "),
    ("ages in many sentences", VI, "", "Bé nhà tôi, 5t. "),
    ("abbreviations without their cue", VI, "", "CT DL "),
    ("abbreviations after their cue", VI, "ngày 18/8 ", "DL "),
    ("cued abbreviations in many sentences", VI, "", "Ông CT phát biểu. "),
    ("thousands after a money word", VI, "giá ", "30K "),
    ("thousands without a money word", VI, "", "30K "),
    ("amounts with a decimal point", VI, "giá ", "$5.99 US$0.99 5.99 USD "),
    ("team tags with scores", VI, "Bảng B: ", "GAM 4-1, TS 2-3, "),
    ("team tags in a match", VI, "Bán kết ", "TS 2-1 GS "),
    ("quantity lists", VI, "Chạy ", "3km/5km/"),
    ("counts side by side", VI, "Có ", "250 hộ/980 nhân khẩu/"),
    ("digit groups after a cue", VI, "Số tài khoản ", "1903.2456.7788 "),
    ("digit groups", VI, "", "915 2746 "),
    ("decimals in names", VI, "Bụi ", "PM2.5 "),
    ("coordinate pairs", VI, "Tọa độ ", "10°45'N 106°40'E "),
    ("spaced hemisphere letters", VI, "góc ", "60° B "),
    ("roman months in codes", VI, "Số ", "45/QĐ/XII/2024 "),
    ("rank numerals", VI, "pha ", "II, "),
    ("page references", VI, "Xem ", "tr. 45, "),
    ("colon lengths", VI, "Video dài ", "3:45 "),
    ("colon divisions", VI, "Tính ", "45 : 9 = "),
    ("item labels", VI, "", "Bài 3 : 15 : 3 = "),
    ("word ratios", VI, "tỷ lệ ", "nước:gạo 2:1 "),
    ("stopwatch times", VI, "Thời gian ", "1:02:03.5 "),
    ("spaced degree signs", VI, "Tọa độ ", "17.5 °N 108.3 °E "),
    ("weekday lists", VI, "làm việc ", "T2, "),
    ("lone weekdays", VI, "", "T2 x "),
    ("weekdays beside hormones", VI, "Xét nghiệm TSH ", "T3 và T4, "),
    ("volumes in a citation", VI, "Trích sách ", "t. 2, "),
    ("figures", VI, "Xem ", "H.3 "),
    ("kilometre posts", VI, "Quốc lộ ", "Km47–Km52 "),
    ("eras after a year", VI, "Khoảng ", "500 TCN "),
    ("tonnes of a vehicle", VI, "Xe tải ", "3.5T "),
    ("weekday items", VI, "Lịch trực: ", "T3 – anh Nam, "),
    ("weekday items without a second", VI, "", "T3 – anh Nam. "),
    ("blank results", VI, "Tính ", "4 + 5 = ? "),
    # Thai
    ("shop names", TH, "", "7-11 "),
    ("shop names in a match", TH, "แพ้ ", "7-11 "),
    ("inch marks", TH, "", '15" '),
    ("inch marks after a screen word", TH, "จอ ", '15" '),
    ("scores", TH, "ชนะ ", "3-2 "),
    ("hotlines", TH, "สายด่วน ", "1330 "),
    ("codes", TH, "รหัส ", "123456 "),
    ("lottery numbers", TH, "หวย ", "123456 "),
    ("million marks", TH, "งบ ", "2.5M "),
    ("licence classes", TH, "ใบขับขี่ ", "ท.2 "),
    ("pressure slashes", TH, "ความดัน ", "120/80 "),
    ("tyre sizes", TH, "ยาง ", "70/90-17 "),
    ("scores out of a scale", TH, "ให้คะแนน ", "4.2/5 "),
    ("rate chains", TH, "ราคา ", "500 บาท/คน/ปี "),
    ("postal codes", TH, "กรุงเทพ ", "10110 "),
    ("abbreviations", TH, "", "ม. "),
    ("banks without a bank name", TH, "", "ธ. "),
    ("banks before a bank name", TH, "", "ธ.ออมสิน "),
    ("scores in many sentences", TH, "", "ชนะ 3-2\n"),
    ("million marks on many lines", TH, "", "งบ 2.5M\n"),
    ("plus grades", TH, "ประกันชั้น ", "2+ "),
    ("dot levels", TH, "ตั้งระดับ ", "•• "),
    ("lane numbers", TH, "ซอยกิ่งแก้ว ", "25/1 "),
    ("quantity lists", TH, "วิ่ง ", "3km/5km/"),
    ("counts side by side", TH, "มี ", "2 ห้องนอน/1 ห้องน้ำ/"),
    ("digit groups", TH, "โอนเข้า ", "1903.2456.7788 "),
    ("blank results", TH, "", "4 × 5 = ? "),
    ("coordinate pairs", TH, "พิกัด ", "13°45'N 100°30'E "),
    ("roman months in codes", TH, "เลขที่ ", "45/XII/2024 "),
    ("rank numerals", TH, "โครงการ ", "Phase II "),
    ("dotted initials", TH, "หน่วยงาน ", "สตช. "),
    ("glued place abbreviations", TH, "ร้านอยู่", "ในซ.ลาดพร้าว "),
    ("latin compounds", TH, "กด ", "e-money "),
    ("hyphenated letters", TH, "", "a-b-"),
    ("lone letters between digits", TH, "", "1x"),
    ("colon lengths", TH, "ความยาว ", "3:45 "),
    ("colon divisions", TH, "จงหาค่า ", "45 : 9 "),
    ("item labels", TH, "", "ข้อ 3: 144 ÷ 12 "),
    ("word ratios", TH, "สูตร ", "น้ำปลา:มะนาว = 2:1 "),
    ("parts of a ratio", TH, "อัตราส่วน", "แป้ง:"),
    ("loanword members", TH, "", "โทรศัพท์ราชการจันทร์"),
    ("stopwatch times", TH, "ทำเวลา ", "2:08.45 "),
    ("spaced degree signs", TH, "พิกัด ", "17.5 °N 108.3 °E "),
    ("weekday lists", TH, "เปิด ", "จ. "),
    ("lone weekdays", TH, "", "จ. ก "),
    ("powers after lengths", TH, "พื้นที่ ", "5 m² "),
    ("units after per", TH, "ราคา ", "5 บาท/m² "),
    ("acronyms glued after a word", TH, "ข่าว", "เจ้าหน้าที่ปปง.อายัด "),
    ("place letters glued after a word", TH, "น้ำท่วม", "ในเขตต.ท่าช้าง "),
    ("glued consonant runs", TH, "", "กกกกกกกกกก."),
    ("weekdays before which week", TH, "นัด ", "อา. นี้ "),
    ("glued weekday lists", TH, "เปิดทุก", "จ.และ"),
    ("quantities per counted thing", TH, "ข้าว ", "5 กก./ถุง "),
    ("identity card groups", TH, "", "3 1005 02147 68 1 "),
    ("cued account groups", TH, "เลขที่บัญชี ", "123 4 56789 0 "),
    ("kilometre posts", TH, "ทางหลวง ", "KM 40 "),
    ("era ranges", TH, "ช่วง ", "300 ปีก่อน ค.ศ.–ค.ศ. 200 "),
    # Indonesian
    ("inch marks", ID, "", '15" '),
    ("inch marks after a screen word", ID, "layar ", '15" '),
    ("name pairs", ID, "", "Fajar/Rian "),
    ("tyre sizes", ID, "ban ", "90/80-14 "),
    ("rate chains", ID, "", "Rp25.000/orang/malam "),
    ("name pairs in a match", ID, "menang ", "Fajar/Rian "),
    ("scores", ID, "menang ", "3-1 "),
    ("ratings", ID, "rating ", "4,9/5 "),
    ("video words", ID, "video ", "1080p "),
    ("quake words", ID, "gempa ", "5,6 SR "),
    ("schedule clocks", ID, "dibuka ", "08.00 "),
    ("job words", ID, "lowongan ", "CV "),
    ("room counts", ID, "", "3 KT, 2 KM, "),
    ("announced numbers", ID, "hubungi ", "0812345678 "),
    ("postal codes", ID, "Depok ", "16415 "),
    ("doubled words", ID, "", "Anak2 "),
    ("ratios", ID, "rasio ", "1.5 "),
    ("day words", ID, "hari ", "Senin "),
    ("billions after a money word", ID, "harga ", "1,2 M "),
    ("scores in many sentences", ID, "", "Persib menang 3-1. "),
    ("doubled words in many sentences", ID, "", "Anak2 main. "),
    ("titles", ID, "", "H. "),
    ("cued abbreviations", ID, "rumah ", "LT 120 "),
    ("cued abbreviations in many sentences", ID, "", "Pegawai gol. IIIa. "),
    ("seat layouts", ID, "kursi ", "2-2 "),
    ("doctor titles", ID, "", "Dr. Andi "),
    # A dash between like ends, and the signs of a number, in each language
    ("like ranges", VI, "Phòng ", "A1–A4 "),
    ("like range chains", VI, "", "A1-A2-"),
    ("signed ranges after a temperature word", VI, "Nhiệt độ ", "-5–3 "),
    ("number signs", VI, "", "▲ 3% –5°C "),
    ("rating stars", VI, "", "4.5★ "),
    ("like ranges", TH, "ช่วง ", "กม.12-กม.18 "),
    ("signed ranges after a temperature word", TH, "อุณหภูมิ ", "-5–3 "),
    ("number signs", TH, "", "▲ 3% –5°C "),
    ("roman ranges", TH, "บทที่ ", "IV–V "),
    ("like ranges", ID, "Ruang ", "C.301–C.305 "),
    ("era ranges", ID, "abad ke-", "13–14 M "),
    ("number signs", ID, "", "▲ 3% –5°C 4,5★ "),
    ("roman ranges", ID, "abad ", "XIX–XX "),
    ("quantity lists", ID, "Lari ", "3km/5km/"),
    ("counts side by side", ID, "Ada ", "250 KK/980 jiwa/"),
    ("digit groups", ID, "Meeting ID ", "915 2746 "),
    ("coordinate pairs", ID, "Koordinat ", "6°10'S 106°49'E "),
    ("coordinates without a sign", ID, "Gempa ", "3,45 LS 128,6 BT "),
    ("roman months in codes", ID, "Nomor ", "45/KEP/XII/2024 "),
    ("rank numerals", ID, "", "tahap II, "),
    ("short capitals", ID, "Hubungi ", "CS HP "),
    ("latin compounds", ID, "", "e-KTP Top-up "),
    ("colon lengths", ID, "durasi ", "0:37 "),
    ("colon divisions", ID, "Hitung ", "45 : 9 = "),
    ("item labels", ID, "", "Soal 3 : 45 : 9 = "),
    ("word ratios", ID, "campuran ", "semen:pasir = 1:3 "),
    ("stopwatch times", ID, "catatan waktu ", "1:02:03,5 "),
    ("spaced degree signs", ID, "Koordinat ", "6.2 ° LS 106.8 ° BT "),
    ("weekday lists", ID, "buka ", "Sen, "),
    ("lone weekdays", ID, "", "Min. x "),
    ("weekdays joined by slashes", ID, "Kelas ", "Sen/Rab/"),
    ("weekdays heading bracketed names", ID, "Piket: ", "Sen (Andi), "),
    ("blank results", ID, "Hitung ", "4 × 5 = ? "),
    ("micrograms", ID, "PM2.5 ", "45 µg/m³, "),
    ("units after per", ID, "harga ", "per kg "),
    ("dateline dashes", ID, "", "Bandung – 5 orang "),
    ("temperatures at both ends", ID, "Simpan pada ", "-20°C–-18°C "),
    ("letter numbers", ID, "Nomor ", "127/UND/III/2026 "),
    ("grades", ID, "golongan ", "III/a, "),
    ("dot decimals", ID, "berat ", "2.5 kg "),
    ("dateline dashes", TH, "", "กรุงเทพฯ – 5 คน "),
    # The minus sign, which nothing else reads, in every language of the
    # shared number reader
    ("minus signs", TH, "", "5 \u2212 3 "),
    ("minus signs", ID, "", "5 \u2212 3 "),
    ("minus signs between temperatures", ID, "Simpan pada ", "\u221220°C–\u221218°C "),
    # Latin letters beyond ASCII folded to plain ones, a diameter sign
    # left, an accent written apart; and one word of letters to read
    ("accented latin words", TH, "ไป ", "Zürich Straße Ø 3 cafe\u0301 "),
    ("accented latin words", ID, "ke ", "Zürich Straße Ø 3 cafe\u0301 "),
    ("one word of letters", ID, "", "xq"),
    # Syllables the dictionary lacks, read by analogy with those it holds;
    # plain ones wait for their neighbours like words held in both languages
    ("syllables the dictionary lacks", PH, "", "huế Ma thuở Krông H'Mông hà "),
    ("plain syllables after one Vietnamese word", PH, "bà ", "Ma "),
)

# name -> (method, lead, unit)
FAMILIES = {f"{method}: {kind}": (method, lead, unit) for kind, methods, lead, unit in _KINDS for method in methods}


def text(family, size):
    """The family's lead and then as many whole units as fit in `size`
    characters (at least one): a unit cut at the end would make one size
    end in another form than the next, and time differently."""
    _, lead, unit = FAMILIES[family]
    return lead + unit * max(1, (size - len(lead)) // len(unit))


def small_dictionary(path):
    """A dictionary with one entry per table, enough for every method to run."""
    sys.path.insert(0, str(HERE.parent / "tools"))
    import trvk

    # A few Vietnamese syllables, for the readings by analogy.
    syllables = {"xin": "sin", "ba": "ɓaː", "bà": "ɓaː˨˩", "bán": "ɓaːn˧˥", "hà": "haː˨˩", "hỏi": "hɔj˧˩˧",
                 "thuế": "tʰwe˧˥", "thơ": "tʰəː", "mẹ": "mɛ˧ˀ˨ʔ", "muôn": "muən", "không": "xəwŋ͡m"}
    trvk.write(path, merged=syllables, common=[("an", "an", "<en>æn")],
               sections=[(3, [("สวัสดี", "sa.wat.diː")]), (5, [("apa", "apa")])])


def methods(dict_path):
    """name -> the bound method of a fresh G2P or Normalizer."""
    import tarvek_core

    g2p = tarvek_core.G2P(dict_path)
    normalizer = tarvek_core.Normalizer()
    return {name: getattr(normalizer if name in VI else g2p, name) for name in VI + TH + ID + PH}


def best_time(run, arg, repeat):
    best = math.inf
    for _ in range(repeat):
        start = time.process_time()
        run(arg)
        best = min(best, time.process_time() - start)
    return best


def growth(run, family, sizes, repeat, budget=math.inf):
    """Times at `sizes` (each 4x the one before), stopping after a run over
    `budget` seconds, and the growth per 4x of the last pair."""
    times = []
    for size in sizes:
        times.append(best_time(run, text(family, size), repeat))
        if times[-1] > budget:
            break
    per_4x = times[-1] / times[-2] if len(times) > 1 and times[-2] > 0 else math.nan
    return times, per_4x


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--small", type=int, default=64 << 10)
    parser.add_argument("--top", type=int, default=1 << 20)
    parser.add_argument("--budget", type=float, default=4.0,
                        help="stop growing a family after a run that took longer")
    parser.add_argument("--repeat", type=int, default=2)
    parser.add_argument("--only", default="", help="run only the families whose name holds this")
    args = parser.parse_args()

    sizes = [args.small]
    while sizes[-1] * 4 <= args.top:
        sizes.append(sizes[-1] * 4)
    with tempfile.TemporaryDirectory() as tmp:
        dict_path = str(Path(tmp) / "small.trvk")
        small_dictionary(dict_path)
        run_of = methods(dict_path)
        head = "".join(f"{s // 1024:>9} KiB" for s in sizes)
        print(f"{'family':<52}{head}   per 4x")
        worst = 0.0
        for family, (method, _, _) in FAMILIES.items():
            if args.only not in family:
                continue
            times, per_4x = growth(run_of[method], family, sizes, args.repeat, args.budget)
            cells = "".join(f"{t:>11.3f}s" for t in times) + " " * 13 * (len(sizes) - len(times))
            print(f"{family:<52}{cells}  {per_4x:6.1f}x", flush=True)
            worst = max(worst, per_4x)
        print(f"worst growth per 4x of input: {worst:.1f}x")


if __name__ == "__main__":
    main()
