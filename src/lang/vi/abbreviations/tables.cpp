/*
 * Builds, once each, the read-only lookup tables the Vietnamese reader uses for abbreviations and
 * acronyms, from the constant arrays declared here. VI_ABBREV merges six arrays into one
 * AbbrevTable and gives each key a kind of reading: expanded into words, a fixed term, read as a
 * word, or spelled with English or Vietnamese letter names. COMBINED_EXCEPTIONS is derived from
 * VI_ABBREV, so its first call also builds that table. ABBRS and ENGLISH_AMPERSAND each wrap one
 * small array on its own. Each table lives in a function-local static, built on the first call,
 * and later calls return the same object.
 */
#include "lang/vi/abbreviations/tables.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/forever.hpp"

namespace lang::vi::resources {
namespace {

using core::abbrev::AbbrevTable;
using core::abbrev::Reading;
using TextPair = std::pair<std::string_view, std::string_view>;

// Vietnamese abbreviations and their expansions. Keys that write one name in
// several ways (with "-", with "&", run together, dotted or not) share one
// reading.
constexpr TextPair kAcronymsExceptionsVi[] = {
    {"CĐV", "cổ động viên"},
    {"HĐND", "hội đồng nhân dân"},
    {"HĐQT", "hội đồng quản trị"},
    {"TAND", "tòa án nhân dân"},
    {"BHXH", "bảo hiểm xã hội"},
    {"BHTN", "bảo hiểm thất nghiệp"},
    {"TP.HCM", "thành phố hồ chí minh"},
    {"VN", "việt nam"},
    {"UBND", "uỷ ban nhân dân"},
    {"TP", "thành phố"},
    {"HCM", "hồ chí minh"},
    {"HN", "hà nội"},
    {"BTC", "ban tổ chức"},
    {"CLB", "câu lạc bộ"},
    {"HTX", "hợp tác xã"},
    {"NXB", "nhà xuất bản"},
    {"TW", "trung ương"},
    {"CSGT", "cảnh sát giao thông"},
    {"LHQ", "liên hợp quốc"},
    {"THCS", "trung học cơ sở"},
    {"THPT", "trung học phổ thông"},
    {"ĐH", "đại học"},
    {"HLV", "huấn luyện viên"},
    {"GS", "giáo sư"},
    {"TS", "tiến sĩ"},
    {"TNHH", "trách nhiệm hữu hạn"},
    {"VĐV", "vận động viên"},
    {"TPHCM", "thành phố hồ chí minh"},
    {"PGS", "phó giáo sư"},
    {"SP500", "ét pê năm trăm"},
    {"PGS.TS", "phó giáo sư tiến sĩ"},
    {"GS.TS", "giáo sư tiến sĩ"},
    {"ThS", "thạc sĩ"},
    {"Th.S", "thạc sĩ"},
    {"BS", "bác sĩ"},
    {"KS", "kỹ sư"},
    {"UAE", "u a e"},
    {"CUDA", "cu đa"},
    {"QĐND", "quân đội nhân dân"},
    {"CAND", "công an nhân dân"},
    {"BCH", "ban chấp hành"},
    {"TBT", "tổng bí thư"},
    {"ĐHQG", "đại học quốc gia"},
    {"KCN", "khu công nghiệp"},
    {"GTVT", "giao thông vận tải"},
    {"TDTT", "thể dục thể thao"},
    {"BĐBP", "bộ đội biên phòng"},
    {"KHCN", "khoa học công nghệ"},
    {"BV", "bệnh viện"},
    {"BQP", "bộ quốc phòng"},
    {"GPLX", "giấy phép lái xe"},
    {"CMND", "chứng minh nhân dân"},
    {"CCCD", "căn cước công dân"},
    {"PCCC", "phòng cháy chữa cháy"},
    {"ATGT", "an toàn giao thông"},
    {"TNGT", "tai nạn giao thông"},
    {"BHYT", "bảo hiểm y tế"},
    {"ATTP", "an toàn thực phẩm"},
    {"ĐKKD", "đăng ký kinh doanh"},
    {"MST", "mã số thuế"},
    {"TN-MT", "tài nguyên môi trường"},
    {"TNMT", "tài nguyên môi trường"},
    {"GD-ĐT", "giáo dục đào tạo"},
    {"GDĐT", "giáo dục đào tạo"},
    {"KH-CN", "khoa học công nghệ"},
    {"LĐ-TB-XH", "lao động thương binh xã hội"},
    {"LĐTBXH", "lao động thương binh xã hội"},
    {"NN-PTNT", "nông nghiệp phát triển nông thôn"},
    {"NNPTNT", "nông nghiệp phát triển nông thôn"},
    {"VH-TT-DL", "văn hóa thể thao du lịch"},
    {"VHTTDL", "văn hóa thể thao du lịch"},
    {"TT-TT", "thông tin truyền thông"},
    {"TTTT", "thông tin truyền thông"},
    {"ĐBSCL", "đồng bằng sông cửu long"},
    {"MTTQ", "mặt trận tổ quốc"},
    {"ĐBQH", "đại biểu quốc hội"},
    {"VKS", "viện kiểm sát"},
    {"HS-SV", "học sinh sinh viên"},
    {"HSSV", "học sinh sinh viên"},
    {"SV", "sinh viên"},
    {"GV", "giáo viên"},
    {"CBCNV", "cán bộ công nhân viên"},
    {"CP", "cổ phần"},
    {"NĐ-CP", "nờ đê xê phê"},
    {"TT-BTC", "tê tê bê tê xê"},
    {"QĐ-TTg", "qui đê tê tê giê"},
    {"VKSND", "viện kiểm sát nhân dân"},
    {"GPMB", "giải phóng mặt bằng"},
    {"NSNN", "ngân sách nhà nước"},
    {"XKLĐ", "xuất khẩu lao động"},
    {"UBMTTQ", "uỷ ban mặt trận tổ quốc"},
    {"HĐLĐ", "hợp đồng lao động"},
    {"CNTT", "công nghệ thông tin"},
    {"TMĐT", "thương mại điện tử"},
    {"TNDN", "thu nhập doanh nghiệp"},
    {"TNCN", "thu nhập cá nhân"},
    {"GTGT", "giá trị gia tăng"},
    {"BCTC", "báo cáo tài chính"},
    {"ĐHĐCĐ", "đại hội đồng cổ đông"},
    {"TGĐ", "tổng giám đốc"},
    {"PTGĐ", "phó tổng giám đốc"},
    {"Cty", "công ty"},
    {"CTY", "công ty"},
    {"TNHH MTV", "trách nhiệm hữu hạn một thành viên"},
    {"GD&ĐT", "giáo dục đào tạo"},
    {"TN&MT", "tài nguyên môi trường"},
    {"KH&CN", "khoa học công nghệ"},
    {"LĐ-TB&XH", "lao động thương binh xã hội"},
    {"KH&ĐT", "kế hoạch đầu tư"},
    {"KHĐT", "kế hoạch đầu tư"},
    {"TT&TT", "thông tin truyền thông"},
    {"VH-TT&DL", "văn hóa thể thao du lịch"},
    {"CT&XH", "chính trị xã hội"},
    {"PT-TH", "phát thanh truyền hình"},
    {"PTTH", "phát thanh truyền hình"},
    {"TT-BYT", "tê tê bê y tê"},
    {"CT-TTg", "xê tê tê tê giê"},
    {"UBND-VP", "uỷ ban nhân dân vê phê"},
    {"QH11", "quốc hội mười một"},
    {"QH12", "quốc hội mười hai"},
    {"QH13", "quốc hội mười ba"},
    {"QH14", "quốc hội mười bốn"},
    {"QH15", "quốc hội mười lăm"},
    {"QH16", "quốc hội mười sáu"},
    {"NHNN", "ngân hàng nhà nước"},
    {"KDC", "khu dân cư"},
    {"HSD", "hạn sử dụng"},
    {"NSX", "ngày sản xuất"},
    {"STK", "số tài khoản"},
    {"BXH", "bảng xếp hạng"},
    {"BKS", "biển kiểm soát"},
};

// Mixed terms with a fixed reading.
constexpr TextPair kTechnicalTerms[] = {
    {"JSON", "\u0138__start_en__j\u0138__end_en__ son"},
    {"VRAM", "\u0138__start_en__v\u0138__end_en__ ram"},
    {"arXiv", "arxiv"},
    {"SaaS", "saas"},
    {"ASIAD", "a si át"},
    {"SEA Games", "sea games"},
    // The maker of graphics cards is said as a word, all its letters heard.
    {"NVIDIA", "nvidia"},
    // A computer's buses and slots, spelled.
    {"NVMe", "\u0138__start_en__n v m e\u0138__end_en__"},
    {"PCIe", "\u0138__start_en__p c i e\u0138__end_en__"},
    {"M.2", "\u0138__start_en__m\u0138__end_en__ chấm hai"},
    {"VN-Index", "\u0138__start_en__v n\u0138__end_en__ index"},
    {"MS DOS", "\u0138__start_en__m s\u0138__end_en__ dos"},
    {"MS-DOS", "\u0138__start_en__m s\u0138__end_en__ dos"},
    {"B2B", "\u0138__start_en__b\u0138__end_en__ two \u0138__start_en__b\u0138__end_en__"},
    {"MI5", "\u0138__start_en__m i\u0138__end_en__ five"},
    {"MI6", "\u0138__start_en__m i\u0138__end_en__ six"},
    {"2FA", "two \u0138__start_en__f a\u0138__end_en__"},
    {"TX-0", "\u0138__start_en__t x\u0138__end_en__ zero"},
    {"IPv6", "\u0138__start_en__i p v\u0138__end_en__ sáu"},
    {"IPv4", "\u0138__start_en__i p v\u0138__end_en__ bốn"},
    {"Washington D.C", "washington \u0138__start_en__d c\u0138__end_en__"},
    {"Washington DC", "washington \u0138__start_en__d c\u0138__end_en__"},
    {"KI", "ca i"},
};

// Acronyms read as words.
constexpr std::string_view kWordLikeAcronyms[] = {
    "UNESCO", "NASA", "NATO", "ASEAN", "OPEC", "SARS", "FIFA", "UNIC", "RAM", "VRAM", "COVID",
    "IELTS", "STEM", "ROM", "ISO", "SEA", "UEFA", "EURO", "VAR", "ASIAD", "INTERPOL", "UNICEF",
    "TOEFL", "TOEIC", "PISA", "STEAM", "SAT", "GMAT", "EBITDA", "AIDS", "MERS", "ECMO", "LASIK",
    "FED", "NASDAQ", "UPCOM", "FOMO", "YOLO", "ASAP", "RADAR", "LASER", "LIDAR", "SONAR", "SCUBA",
    "GIF", "JPEG", "UNIX", "WIFI", "SIM", "LED", "VIP", "SPA", "GYM", "POS", "SWAT", "SEAL",
    "WASP", "COBOL", "BASIC", "OLED", "COVAX", "BRICS", "APEC", "VUCA", "PERMA", "DINK", "MENA",
    "EPIC", "OASIS", "BASE", "DART", "IDEA", "CHAOS", "SMART", "FANG", "BLEU", "REST", "ERROR",
    "SOTA", "BERT", "RAG", "ONNX", "ReLU", "ELO", "CAPTCHA", "ELISA", "SCADA", "MOSFET", "NEET",
    "REIT", "EBIT", "GINI", "NSAID", "PET", "SELECT", "FROM", "WHERE", "ORDER", "BY", "LIMIT",
    "OFFSET", "GROUP", "HAVING", "JOIN", "LEFT", "RIGHT", "INNER", "OUTER", "ON", "AS", "AND",
    "OR", "NOT", "IN", "BETWEEN", "LIKE", "IS", "NULL", "TRUE", "FALSE", "CASE", "WHEN", "THEN",
    "ELSE", "END", "UNION", "INTERSECT", "EXCEPT", "DESC",
    // Names of software, coins and fuels said as words.
    "MISA", "SOL", "DOGE", "SHIB", "PEPE",
};

// Acronyms spelled with English letter names.
constexpr std::string_view kEnSpelledAcronyms[] = {
    "IT", "US", "UK", "AI", "ID", "IP", "PC", "TV", "CD", "DVD", "CI", "USB", "GPS", "SUV", "CEO",
    "CFO", "CTO", "GDP", "FBI", "CIA", "NBA", "DJ", "IQ", "EQ", "MV", "EP", "SEO", "AM", "PM",
    "NY", "HP", "MIT", "UCLA", "NYU", "USC", "RMIT", "NUS", "NTU", "ANU", "LSE", "UN", "IMF", "WB",
    "ADB", "OECD", "UNDP", "UNHCR", "ILO", "IAEA", "IBM", "BMW", "LG", "MSI", "AMD", "TSMC", "VW",
    "GM", "BBC", "CNN", "HBO", "MTV", "ESPN", "NFL", "MLB", "UFC", "PSG", "HSBC", "ANZ", "UOB",
    "DBS", "KFC", "API", "SDK", "CPU", "GPU", "SSD", "HDD", "OS", "SSL", "HTTP", "HTML", "CSS",
    "SQL", "XML", "DNS", "LAN", "HDMI", "UI", "UX", "QR", "NFC", "VR", "AR", "GPT", "LLM", "OCR",
    "SMS", "MMS", "CMS", "CRM", "ERP", "GB", "TB", "MB", "KB", "KPI", "OKR", "IPO", "NDA", "MOU",
    "SME", "CV", "MBA", "ROE", "USD", "EUR", "GBP", "JPY", "CNY", "MC", "VJ", "BTS", "ASMR", "AFK",
    "GPA", "CBRE", "KOL", "PT", "ATM", "VPN", "CNC", "PCR", "LCD", "RGB", "IPS", "VGA", "FPS",
    "FTP", "MRI", "CT", "ECG", "EEG", "ICU", "BMI", "IVF", "HPV", "CPI", "FDI", "ODA", "FTA",
    "ETF", "ROA", "EPS", "ASR", "TTS", "AQI", "CTR", "ROAS", "ML", "DB", "RTX", "MRSA", "ASQ",
    "LSTM", "RNN", "NLP", "TPU", "SLM", "WER", "CER", "VAE", "MoE", "LGBT", "PE", "DOP", "SOP",
    "OEM", "ODM", "OT",
    // Genetic material, spelled like the viruses and tests it stands beside
    // ("phát hiện DNA HPV").
    "DNA", "RNA",
    // Coins traded beside "BTC".
    "ETH", "USDT", "USDC", "BNB", "XRP",
};

// The markers of a lab test written in mixed case, spelled with English
// letter names as one acronym: cut at its case changes, "HBsAg" would lose
// letters to the word reader ("bs ag"), and "Rh" would stay unread.
constexpr TextPair kLabAcronyms[] = {
    {"HBsAg", "\u0138__start_en__h b s a g\u0138__end_en__"},
    {"HBeAg", "\u0138__start_en__h b e a g\u0138__end_en__"},
    {"HBsAb", "\u0138__start_en__h b s a b\u0138__end_en__"},
    {"HBeAb", "\u0138__start_en__h b e a b\u0138__end_en__"},
    {"HBcAb", "\u0138__start_en__h b c a b\u0138__end_en__"},
    {"hCG", "\u0138__start_en__h c g\u0138__end_en__"},
    {"eGFR", "\u0138__start_en__e g f r\u0138__end_en__"},
    {"Rh", "\u0138__start_en__r h\u0138__end_en__"},
    {"HbA1c", "\u0138__start_en__h b a\u0138__end_en__ một \u0138__start_en__c\u0138__end_en__"},
    {"LDL-C", "\u0138__start_en__l d l c\u0138__end_en__"},
    {"HDL-C", "\u0138__start_en__h d l c\u0138__end_en__"},
    {"NT-proBNP", "\u0138__start_en__n t\u0138__end_en__ pro \u0138__start_en__b n p\u0138__end_en__"},
};

// Acronyms spelled with the letter names of the text's language.
constexpr std::string_view kViSpelledAcronyms[] = {
    "VTV", "VTC", "HTV", "EU", "QĐ", "VAT", "ROI",
};

// The chat shorthand as key and reading pairs. The readings of "v.v" and "v/v" begin with a space
// that is part of the stored text, and "đ/c" holds only the "địa chỉ" reading.
constexpr TextPair kAbbrs[] = {
    {"v.v", " vân vân"},
    {"v/v", " về việc"},
    {"đ/c", "địa chỉ"},
};

// "ATT" stands for AT&T.
constexpr std::string_view kEnglishAmpersand[] = {
    "RD", "MA", "SP", "PG", "ATT", "HM", "FB", "QA", "RB", "TC", "JJ", "PL", "MM", "BW", "GT",
    "AE", "BQ", "DG", "SM", "BB", "PC",
};

}  // namespace

// Returns the merged abbreviation table. The first source that holds a key decides its reading, so
// the order of the loops below is the order of precedence.
const AbbrevTable& VI_ABBREV() {
  // The lambda runs on the first call only. C++ makes concurrent first callers wait until it has
  // finished, and later calls return the same table.
  static const util::Forever<AbbrevTable> table = [] {
    // A fresh, empty table, filled source by source and then returned by value into the static.
    AbbrevTable t;
    // The exceptions go in with plain insert(): the table is still empty and they have the highest
    // precedence. A key listed twice in this array would keep its later entry, since insert()
    // overwrites.
    for (const auto& [key, text] : kAcronymsExceptionsVi) t.insert(key, Reading::expand(text));
    // insert() overwrites, and the first source that holds a key must win.
    const auto add_new = [&t](std::string_view key, Reading reading) {
      // contains() before insert() keeps an earlier source's reading. A key already present is
      // skipped, never replaced.
      if (!t.contains(key)) t.insert(key, reading);
    };
    // Technical terms are added before the word-like acronyms. So "VRAM" and "ASIAD", listed in
    // both arrays, keep their fixed term readings instead of being read as words.
    for (const auto& [key, text] : kTechnicalTerms) add_new(key, Reading::term(text));
    // A key that appears in neither earlier array is read as a word, for example "NASA" or
    // "SELECT".
    for (std::string_view key : kWordLikeAcronyms) add_new(key, Reading::word());
    // Keys here that no earlier array holds are spelled with English letter names, for example
    // "CPU" or "GDP".
    for (std::string_view key : kEnSpelledAcronyms) add_new(key, Reading::spell_english());
    // The Vietnamese-spelled keys come late. A key that an earlier array also held would keep that
    // earlier reading, but "VTV", "VAT" and the others appear in none, so each is spelled.
    for (std::string_view key : kViSpelledAcronyms) add_new(key, Reading::spell());
    // The lab markers take Reading::expand, like the first array, but at the lowest precedence.
    // None of them appears in an earlier array, so "HBsAg" and the rest each keep their own text.
    for (const auto& [key, text] : kLabAcronyms) add_new(key, Reading::expand(text));
    return t;
  }();
  return table;
}

// Flattens VI_ABBREV into a map of owned strings. The map holds each key the table reports through
// replacement_keys(), mapped to the text of that key's reading.
const OwnedTextMap& COMBINED_EXCEPTIONS() {
  static const util::Forever<OwnedTextMap> table = [] {
    // Calling VI_ABBREV here fixes the order of construction: the merged table is built before
    // this one, whichever of the two functions is called first.
    const AbbrevTable& abbrev = VI_ABBREV();
    // The entries are gathered into a vector first, in the order replacement_keys() gives them,
    // and handed to the map's constructor in one call.
    std::vector<std::pair<std::string, std::string>> entries;
    // Each key and its reading's text are copied into std::string pairs, so the finished map does
    // not refer into the AbbrevTable's storage.
    for (std::string_view key : abbrev.replacement_keys()) {
      entries.emplace_back(key, abbrev.get(key)->text);
    }
    // The map is built from the collected entries inside the one-time initialiser, so the copying
    // happens once, on the first call.
    return OwnedTextMap(entries);
  }();
  return table;
}

// Wraps kAbbrs in a TextMap built on the first call. It holds three keys, each with its single
// reading, and is independent of VI_ABBREV.
const TextMap& ABBRS() {
  // Constructed straight from the constant array, with no merging or precedence step.
  static const util::Forever<TextMap> table(kAbbrs);
  return table;
}

// The set of keys from kEnglishAmpersand, built on the first call. It is separate from VI_ABBREV,
// so "PC", listed both here and among the English-spelled acronyms, sits in each table
// independently.
const TextSet& ENGLISH_AMPERSAND() {
  // Constructed straight from the array. Membership is all this set records; no reading is
  // attached to its keys.
  static const util::Forever<TextSet> set(kEnglishAmpersand);
  return set;
}

}  // namespace lang::vi::resources
