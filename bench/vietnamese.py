#!/usr/bin/env python3
"""Vietnamese throughput of tarvek_core beside espeak-ng on the same text.

    python3 bench/vietnamese.py [--sentences N] [--repeat R] [--file PATH] [--no-batch] [--espeak-repeat N] [--no-espeak]

Builds a dictionary (every onset-vowel-coda syllable and over 90,000 filler
English words as bench/corpus.py makes them, the entries of
data/demo_dict.tsv taking precedence) and a corpus of raw Vietnamese text from
templates: news, shop listings, chat and technical text with numbers, dates,
times, units, prices, URLs, e-mail addresses, acronyms and English words.
Then prints words per second on one thread for `Normalizer.normalize` and
for `normalize` then `G2P.phonemize` (one text per call), each with its ratio
to `espeak-ng -v vi --ipa` reading the whole corpus, and for
`Normalizer.normalize_batch` on 1, 2, 4 and all processors, each with its
ratio to one processor and the processor time the run got per second (less
than its processors when other programs share them). Each batch figure runs
in a child process pinned to that many processors, since the pool sizes
itself from the processors the process may use; run the script under
`taskset` to measure on fewer.
`--file PATH` times the lines of a file instead of the templates: a plain
text file one text a line, or a table such as tests/data/vi_acceptance.tsv
(its first field, escapes undone; "#" lines and blank lines skipped).
`--no-batch` leaves out the batch figures; `--espeak-repeat N` takes
espeak-ng's best of N runs (its speed varies from run to run); `--no-espeak`
leaves espeak-ng out, to compare two builds of tarvek_core alone.
Words are the white-space-separated words of the corpus as written, so every
figure counts the same words. Needs `apt-get install espeak-ng` and the
built module.
"""

import argparse
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "tools"))
sys.path.insert(0, str(HERE))

import corpus  # noqa: E402
from batch import best_rate  # noqa: E402
import demo_dict  # noqa: E402
import trvk  # noqa: E402

FILLER_ENGLISH_WORDS = 90_000

# ---- Slot fillers --------------------------------------------------------------

ORGS = ["WHO", "IMF", "WB", "ADB", "Tổng cục Thống kê", "Bộ Tài chính", "Ngân hàng Nhà nước", "UBND TP.HCM",
        "Bộ Y tế", "Bộ GD&ĐT", "VCCI", "FPT", "Vietcombank", "EVN"]
PLACES = ["Hà Nội", "TP.HCM", "Đà Nẵng", "Hải Phòng", "Cần Thơ", "Huế", "Nha Trang", "Quảng Ninh", "Bình Dương",
          "Đồng Nai", "Nghệ An", "Thanh Hóa", "Lâm Đồng", "Vũng Tàu"]
PRODUCTS = ["iPhone 15 Pro Max", "Samsung Galaxy S24", "laptop Dell XPS 13", "tai nghe AirPods Pro",
            "MacBook Air M2", "máy lọc không khí Xiaomi", "nồi chiên không dầu", "smartwatch Garmin",
            "bàn phím cơ", "ổ cứng SSD Samsung", "máy ảnh Sony A7", "tủ lạnh LG Inverter"]
STREETS = ["Nguyễn Trãi", "Lê Lợi", "Trần Hưng Đạo", "Hai Bà Trưng", "Lý Thường Kiệt", "Điện Biên Phủ"]
DOMAINS = ["tarvek.vn", "shop.com.vn", "tintuc.net", "congty.vn", "example.com", "hotro.org"]
PATHS = ["khuyen-mai", "san-pham", "tin-tuc/kinh-te", "ho-tro", "tai-ve", "dang-ky"]
USERS = ["hotro", "lienhe", "nguyen.van.an", "sales", "tran.thi.binh", "admin"]
ENGLISH = ["online", "meeting", "deadline", "team", "feedback", "update", "download", "livestream", "check",
           "laptop", "email", "website", "sale", "freeship", "order", "ship", "cafe", "size", "like", "share"]
PHRASES = ["<en>see you tomorrow</en>", "<en>thank you so much</en>", "<en>happy birthday</en>",
           "<en>good morning</en>", "<en>no problem</en>", "<en>best seller</en>"]
WEEKDAYS = ["Hai", "Ba", "Tư", "Năm", "Sáu", "Bảy"]
SIZES = ["S", "M", "L", "XL", "XXL"]


def money(rng):
    """A price with thousands dots: 28.990.000 or 150.000."""
    return f"{rng.choice([rng.randint(1, 999) * 1000, rng.randint(1, 99) * 100_000, rng.randint(1, 50) * 990_000]):,}".replace(",", ".")


def decimal(rng):
    return f"{rng.randint(0, 999)},{rng.randint(1, 99)}"


def date(rng):
    return f"{rng.randint(1, 28)}/{rng.randint(1, 12)}/{rng.randint(2019, 2026)}"


def clock(rng):
    return rng.choice([f"{rng.randint(6, 22)}h{rng.choice(['', '15', '30', '45'])}",
                       f"{rng.randint(0, 23):02d}:{rng.choice([0, 15, 30, 45]):02d}"])


def url(rng):
    return rng.choice([f"https://{rng.choice(DOMAINS)}/{rng.choice(PATHS)}", f"www.{rng.choice(DOMAINS)}",
                       rng.choice(DOMAINS)])


def email(rng):
    return f"{rng.choice(USERS)}@{rng.choice(DOMAINS)}"


SLOTS = {
    "n": lambda rng: str(rng.randint(2, 99)),
    "big": lambda rng: f"{rng.randint(1000, 99_999):,}".replace(",", "."),
    "year": lambda rng: str(rng.randint(1990, 2030)),
    "q": lambda rng: rng.choice(["I", "II", "III", "IV"]),
    "pct": lambda rng: rng.choice([str(rng.randint(1, 99)), decimal(rng)]),
    "dec": decimal,
    "price": money,
    "tr": lambda rng: str(rng.randint(2, 60)),
    "k": lambda rng: f"{rng.randint(1, 99) * 10}k",
    "date": date,
    "dm": lambda rng: f"{rng.randint(1, 28)}/{rng.randint(1, 12)}",
    "time": clock,
    "temp": lambda rng: str(rng.randint(-5, 42)),
    "km": lambda rng: str(rng.randint(1, 500)),
    "kg": lambda rng: f"{rng.randint(1, 9)},{rng.randint(1, 9)}",
    "gb": lambda rng: str(rng.choice([8, 16, 32, 64, 128, 256, 512])),
    "mah": lambda rng: str(rng.choice([3000, 4500, 5000, 6000])),
    "inch": lambda rng: rng.choice(["6.1", "6.7", "13.3", "15.6"]),
    "ver": lambda rng: f"{rng.randint(1, 5)}.{rng.randint(0, 12)}.{rng.randint(0, 9)}",
    "code": lambda rng: str(rng.choice([400, 401, 403, 404, 500, 502, 503])),
    "phone": lambda rng: f"0{rng.randint(3, 9)}{rng.randint(10, 99)} {rng.randint(100, 999)} {rng.randint(100, 999)}",
    "org": lambda rng: rng.choice(ORGS),
    "place": lambda rng: rng.choice(PLACES),
    "product": lambda rng: rng.choice(PRODUCTS),
    "street": lambda rng: rng.choice(STREETS),
    "url": url,
    "email": email,
    "en": lambda rng: rng.choice(ENGLISH),
    "phrase": lambda rng: rng.choice(PHRASES),
    "weekday": lambda rng: rng.choice(WEEKDAYS),
    "size": lambda rng: rng.choice(SIZES),
}

# ---- Templates, by kind of text ----------------------------------------------------

NEWS = [
    "Theo {org}, GDP quý {q} năm {year} tăng {pct}% so với cùng kỳ, cao nhất trong {n} năm qua.",
    "Sáng {date}, {n} người bị thương trong vụ tai nạn trên quốc lộ {n} đoạn qua tỉnh {place}.",
    "Giá vàng SJC hôm nay ({dm}) ở mức {price} đồng/lượng, tăng {k} so với hôm qua.",
    "Nhiệt độ tại {place} lên tới {temp}°C vào lúc {time}, độ ẩm khoảng {pct}%, gió {km} km/h.",
    "Chỉ số VN-Index đóng cửa ở mức {dec} điểm, thanh khoản đạt hơn {big} tỷ đồng.",
    "{org} vừa công bố kế hoạch xây {km} km đường sắt đô thị tại {place} trước năm {year}.",
    "Từ ngày {date}, giá xăng RON 95 giảm {price} đồng/lít, còn {price} đồng/lít.",
    "Trận đấu giữa Việt Nam và Thái Lan diễn ra lúc {time} ngày {dm} trên sân Mỹ Đình, tỷ số {n}-{n}.",
]
SHOP = [
    "{product} chính hãng, giá chỉ {price}đ (giảm {pct}%), bảo hành {n} tháng, {en} cho đơn từ {k}.",
    "Bán {product} bản {gb}GB, pin {mah}mAh, màn hình {inch} inch, còn mới {n}%, giá {tr} triệu.",
    "Flash sale {time} ngày {dm}: {product} chỉ còn {price} VND, số lượng có hạn!",
    "Áo thun size {size}, chất cotton {n}%, giá {k}, mua 2 tặng 1, ship toàn quốc.",
    "Liên hệ hotline {phone} hoặc đặt hàng tại {url} để nhận ưu đãi {pct}%.",
    "Gạo ST25 túi {kg} kg giá {price}đ, giao nhanh trong {n} giờ tại {place}.",
]
CHAT = [
    "ok anh, {time} mai mình gặp ở quán cafe gần số {n} {street} nhé",
    "Em ơi gửi file báo cáo qua email {email} giúp chị trước {time} nha",
    "tối nay team mình đi ăn lẩu, mỗi người {k} nhé, ai đi thì {en} vào đây",
    "Sếp bảo {en} là thứ {weekday}, nhưng task này chắc phải làm thêm {n} tiếng nữa",
    "link đây: {url} vào xem rồi cho mình feedback nha {phrase}",
    "hôm qua mình chạy được {kg} km, mất {n} phút, {phrase}",
]
TECH = [
    "Server có {n} CPU, RAM {gb}GB, ổ SSD {gb}GB, băng thông {km} Mbps.",
    "Tải bản cập nhật v{ver} tại {url}, dung lượng {dec} MB.",
    "Lỗi HTTP {code} xảy ra lúc {time} ngày {date}, vui lòng liên hệ {email}.",
    "Cài đặt Python {ver} rồi chạy lệnh pip install để cài thư viện, mất khoảng {n} phút.",
    "Tốc độ tải xuống đạt {km} Mbps, độ trễ {n} ms, mất {pct}% gói tin.",
    "Mở file config.json và đặt timeout bằng {n} giây, rồi khởi động lại dịch vụ API.",
]
KINDS = [NEWS, SHOP, CHAT, TECH]


def fill(rng, template):
    out, i = [], 0
    while i < len(template):
        if template[i] == "{":
            end = template.index("}", i)
            out.append(SLOTS[template[i + 1 : end]](rng))
            i = end + 1
        else:
            out.append(template[i])
            i += 1
    return "".join(out)


def make_corpus(rng, sentences):
    lines = []
    for _ in range(sentences):
        kind = rng.choice(KINDS)
        # One to three sentences a text, as a TTS front end gets them.
        lines.append(" ".join(fill(rng, rng.choice(kind)) for _ in range(rng.randint(1, 3))))
    return lines


_ESCAPED = {"\\": "\\", "t": "\t", "n": "\n"}


def read_lines(path):
    """The texts of a plain file (a line each) or of a .tsv table (first field)."""
    texts = []
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if path.suffix == ".tsv":
            if not line.strip() or line.startswith("#"):
                continue
            line = re.sub(r"\\([\\tn])", lambda m: _ESCAPED[m.group(1)], line.split("\t")[0])
        if line.strip():
            texts.append(line)
    return texts


def make_dictionary(path, rng):
    merged = corpus.vietnamese_syllables()
    merged.update(corpus.english_words(rng, FILLER_ENGLISH_WORDS))
    sample, common = demo_dict.read()
    merged.update(sample)
    for key in common:
        merged.pop(key, None)
    trvk.write(path, merged=merged, common=common)
    return len(merged), len(common)


# ---- Measurement ---------------------------------------------------------------------


def load(data_dir):
    import tarvek_core

    dict_path = str(Path(data_dir) / "vi.trvk")
    normalizer = tarvek_core.Normalizer(dict_path=dict_path)
    g2p = tarvek_core.G2P(dict_path)
    texts = (Path(data_dir) / "corpus.txt").read_text(encoding="utf-8").splitlines()
    return normalizer, g2p, texts, sum(len(t.split()) for t in texts)


def child(data_dir, cpus, repeat):
    """`normalize_batch` pinned to the first `cpus` processors this process may
    use: its best rate, and the processor time it got per second of that run
    (below `cpus` when other processes took the processors)."""
    os.sched_setaffinity(0, set(sorted(os.sched_getaffinity(0))[:cpus]))
    normalizer, _, texts, words = load(data_dir)
    normalizer.normalize_batch(texts)  # warm the caches
    best = (0.0, 0.0)
    for _ in range(repeat):
        wall, cpu = time.perf_counter(), time.process_time()
        normalizer.normalize_batch(texts)
        wall, cpu = time.perf_counter() - wall, time.process_time() - cpu
        best = max(best, (words / wall, cpu / wall))
    print(json.dumps({"rate": best[0], "busy": best[1]}))


def batch_rate(data_dir, cpus, repeat):
    out = subprocess.run(
        [sys.executable, __file__, "--child", str(cpus), "--data", data_dir, "--repeat", str(repeat)],
        check=True, capture_output=True, text=True,
    ).stdout
    result = json.loads(out)
    return result["rate"], result["busy"]


def espeak_rate(corpus_path, words, repeat):
    """espeak-ng's best rate of `repeat` runs: its speed varies from run to
    run more than ours, and the best run is the fair comparison."""
    best = 0.0
    for _ in range(repeat):
        start = time.perf_counter()
        subprocess.run(["espeak-ng", "-v", "vi", "--ipa", "-q", "-f", str(corpus_path)],
                       check=True, stdout=subprocess.DEVNULL)
        best = max(best, words / (time.perf_counter() - start))
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sentences", type=int, default=3_000,
                        help="corpus size in texts (espeak-ng reads a few thousand words a second)")
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--file", type=Path, help="time the lines of this file instead of the templates")
    parser.add_argument("--no-batch", action="store_true", help="leave out the normalize_batch figures")
    parser.add_argument("--espeak-repeat", type=int, default=1, help="runs of espeak-ng, the best one counts")
    parser.add_argument("--no-espeak", action="store_true",
                        help="time tarvek_core alone, without the espeak-ng column (to compare two builds)")
    parser.add_argument("--child", type=int, help=argparse.SUPPRESS)
    parser.add_argument("--data", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.child is not None:
        child(args.data, args.child, args.repeat)
        return

    try:
        import tarvek_core
    except ImportError:
        sys.exit("tarvek_core is not installed: run `pip install .` first")
    if not args.no_espeak and shutil.which("espeak-ng") is None:
        sys.exit("espeak-ng not found: install it with `apt-get install espeak-ng`")
    try:
        tarvek_core.Normalizer()
    except TypeError as error:
        sys.exit(f"the installed tarvek_core cannot make a Normalizer ({error}): reinstall it with `pip install .`")

    rng = random.Random(2025)
    all_cpus = len(os.sched_getaffinity(0))
    with tempfile.TemporaryDirectory() as data_dir:
        entries, common = make_dictionary(Path(data_dir) / "vi.trvk", rng)
        corpus_path = Path(data_dir) / "corpus.txt"
        lines = read_lines(args.file) if args.file else make_corpus(rng, args.sentences)
        # A text with a line break would be two texts for espeak-ng: one line each.
        lines = [" ".join(line.split()) for line in lines]
        corpus_path.write_text("\n".join(lines) + "\n", encoding="utf-8")
        normalizer, g2p, texts, words = load(data_dir)
        print(f"dictionary: {entries} merged and {common} common entries; "
              f"corpus: {len(texts)} texts, {words} words; processors: {all_cpus}")

        espeak = None if args.no_espeak else espeak_rate(corpus_path, words, args.espeak_repeat)
        single = best_rate(lambda: [normalizer.normalize(t) for t in texts], words, args.repeat)
        both = best_rate(lambda: [g2p.phonemize(normalizer.normalize(t)) for t in texts], words, args.repeat)
        rows = [("normalize, 1 thread", single), ("normalize+phonemize, 1 thread", both)]
        if espeak is not None:
            rows.append(("espeak-ng -v vi --ipa", espeak))
        for name, rate in rows:
            ratio = f"  {rate / espeak:8.1f}x espeak-ng" if espeak is not None else ""
            print(f"{name:<32}{rate:>14,.0f} words/s{ratio}")

        if args.no_batch:
            return
        one = None
        for cpus in sorted({1, 2, 4, all_cpus}):
            if cpus > all_cpus:
                continue
            rate, busy = batch_rate(data_dir, cpus, args.repeat)
            one = one or rate
            print(f"{f'normalize_batch, {cpus} cpu':<32}{rate:>14,.0f} words/s  {rate / one:8.2f}x 1 cpu"
                  f"  ({busy:.1f} processors busy)")


if __name__ == "__main__":
    main()
