#include "lang/th/everyday_abbrevs.hpp"

#include <vector>

#include "core/neighbours.hpp"
#include "lang/th/prechecks.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"

namespace lang::th {
namespace {

using core::cue_abbrevs::CueRow;
using core::cue_abbrevs::CueSide;
using core::cue_abbrevs::Next;

// Thai readings stand between spaces, and a key may follow a word directly.
constexpr core::cue_abbrevs::Script kThaiScript{true, " "};

// The banks a lone "ธ." stands before.
constexpr std::string_view kBankNames =
    "ออมสิน|กรุงเทพ|กสิกร|กสิกรไทย|กรุงไทย|ไทยพาณิชย์|กรุงศรี|กรุงศรีอยุธยา|ทหารไทย|ธนชาต|ทีเอ็มบีธนชาต|"
    "ยูโอบี|ซีไอเอ็มบี|เกียรตินาคิน|ทิสโก้|แลนด์|อาคารสงเคราะห์|เพื่อการเกษตร|อิสลาม|แห่งประเทศไทย";

// A lone letter before a day of the month is a weekday where a month
// follows ("อา. 28 ธ.ค."); elsewhere "จ." is a province, "ศ." a professor.
constexpr std::string_view kMonthWords =
    "ม.ค.|ก.พ.|มี.ค.|เม.ย.|พ.ค.|มิ.ย.|ก.ค.|ส.ค.|ก.ย.|ต.ค.|พ.ย.|ธ.ค.|มกรา|กุมภา|มีนา|เมษา|พฤษภา|มิถุนา|"
    "กรกฎา|สิงหา|กันยา|ตุลา|พฤศจิกา|ธันวา";

// "อ." before a grade is a kindergarten class, before a name in a school
// or a faculty a teacher.
constexpr std::string_view kKindergartenWords = "ชั้น|อนุบาล|นักเรียน|ปีการศึกษา|รับสมัคร";
constexpr std::string_view kTeacherWords = "วิชา|ที่ปรึกษา|ภาควิชา|คณะ|ลูกศิษย์|เรียนกับ|คาบ|อาจารย์";

// The papers of a vehicle: its tax, its book and its insurance. "พ.ร.บ."
// among them is its compulsory insurance, elsewhere an act ("พ.ร.บ.ภาษี
// ที่ดิน").
constexpr std::string_view kCarPaperWords =
    "ภาษีถึง|ต่อภาษี|ภาษีรถ|ป้ายภาษี|เล่มพร้อมโอน|เล่มทะเบียน|ประกันชั้น|ประกันภัยรถ";

// The codes of law are cited before a section, an offence or a court.
constexpr std::string_view kLawWords = "มาตรา|ความผิด|โทษ|ฐาน|ศาล|ฟ้อง|จำเลย";

// "บช" without its full stop stands for an account only right before the
// account's number or its mask («บชX123456X», «บช ****5678»): elsewhere the
// two letters are the end and start of two words («ลบช่อง»).
bool before_account_number(core::SentenceContext& context, size_t, size_t end) {
  const std::string_view text = context.text();
  const size_t at = util::skip_spaces(text, end);
  if (at >= text.size()) return false;
  const char c = text[at];
  return util::is_ascii_digit(c) || c == 'x' || c == 'X' || c == '*';
}

// Whether the key at `start` opens its sentence: nothing but blanks and
// brackets since the start of the text or a sentence mark. "ทล." there is
// the agency that acts ("ทล.ปิดการจราจร"), elsewhere the road ("ถนน ทล.
// สาย 4").
bool opens_sentence(core::SentenceContext& context, size_t start, size_t) {
  const std::string_view text = context.text();
  start = core::neighbours::skip_gap_back(text, start, {.gap = core::neighbours::Gap::kBlanks, .marks = "(\""});
  return start == 0 || std::string_view(".!?\n:").find(text[start - 1]) != std::string_view::npos;
}

// Acronyms that Thai speakers say letter by letter (อย., บขส., คปภ.) are
// written as they are said, the name of each letter: the letter reader
// spells only chains with a full stop after every letter ("อ.ย.").
constexpr CueRow kRows[] = {
    // Degrees and diplomas.
    {"ป.ตรี", "ปริญญาตรี"},
    {"ป.โท", "ปริญญาโท"},
    {"ป.เอก", "ปริญญาเอก"},
    {"ปวช.", "ประกาศนียบัตรวิชาชีพ"},
    {"ปวส.", "ประกาศนียบัตรวิชาชีพชั้นสูง"},
    {"ปวท.", "ประกาศนียบัตรวิชาชีพเทคนิค"},
    {"ป.บัณฑิต", "ประกาศนียบัตรบัณฑิต"},
    {"วท.บ.", "วิทยาศาสตรบัณฑิต"},
    {"วท.ม.", "วิทยาศาสตรมหาบัณฑิต"},
    {"วท.ด.", "วิทยาศาสตรดุษฎีบัณฑิต"},
    {"ศศ.บ.", "ศิลปศาสตรบัณฑิต"},
    {"ศศ.ม.", "ศิลปศาสตรมหาบัณฑิต"},
    {"วศ.บ.", "วิศวกรรมศาสตรบัณฑิต"},
    {"วศ.ม.", "วิศวกรรมศาสตรมหาบัณฑิต"},
    {"บธ.บ.", "บริหารธุรกิจบัณฑิต"},
    {"บธ.ม.", "บริหารธุรกิจมหาบัณฑิต"},
    {"บช.บ.", "บัญชีบัณฑิต"},
    {"บช.ม.", "บัญชีมหาบัณฑิต"},
    {"นศ.บ.", "นิเทศศาสตรบัณฑิต"},
    {"น.บ.", "นิติศาสตรบัณฑิต"},
    {"น.ม.", "นิติศาสตรมหาบัณฑิต"},
    {"ค.บ.", "ครุศาสตรบัณฑิต"},
    {"ค.ม.", "ครุศาสตรมหาบัณฑิต"},
    {"กศ.บ.", "การศึกษาบัณฑิต"},
    {"กศ.ม.", "การศึกษามหาบัณฑิต"},
    {"พย.บ.", "พยาบาลศาสตรบัณฑิต"},
    {"ภ.บ.", "เภสัชศาสตรบัณฑิต"},
    {"พ.บ.", "แพทยศาสตรบัณฑิต"},
    {"ท.บ.", "ทันตแพทยศาสตรบัณฑิต"},
    {"สพ.บ.", "สัตวแพทยศาสตรบัณฑิต"},
    {"รป.บ.", "รัฐประศาสนศาสตรบัณฑิต"},
    {"รป.ม.", "รัฐประศาสนศาสตรมหาบัณฑิต"},
    {"ร.บ.", "รัฐศาสตรบัณฑิต"},
    {"ร.ม.", "รัฐศาสตรมหาบัณฑิต"},
    {"สถ.บ.", "สถาปัตยกรรมศาสตรบัณฑิต"},
    {"ศ.บ.", "เศรษฐศาสตรบัณฑิต"},
    {"อ.บ.", "อักษรศาสตรบัณฑิต"},
    {"ปร.ด.", "ปรัชญาดุษฎีบัณฑิต"},
    {"ค.อ.บ.", "ครุศาสตรอุตสาหกรรมบัณฑิต"},
    {"ค.อ.ม.", "ครุศาสตรอุตสาหกรรมมหาบัณฑิต"},
    {"ค.ด.", "ครุศาสตรดุษฎีบัณฑิต"},
    {"บธ.ด.", "บริหารธุรกิจดุษฎีบัณฑิต"},
    {"ศษ.บ.", "ศึกษาศาสตรบัณฑิต"},
    {"ศษ.ม.", "ศึกษาศาสตรมหาบัณฑิต"},
    {"ส.บ.", "สาธารณสุขศาสตรบัณฑิต"},
    {"ส.ม.", "สาธารณสุขศาสตรมหาบัณฑิต"},
    {"ศป.บ.", "ศิลปบัณฑิต"},
    {"นศ.ม.", "นิเทศศาสตรมหาบัณฑิต"},
    {"พท.บ.", "การแพทย์แผนไทยบัณฑิต"},
    {"ศ.ม.", "เศรษฐศาสตรมหาบัณฑิต"},
    {"อ.ม.", "อักษรศาสตรมหาบัณฑิต"},
    {"พธ.บ.", "พุทธศาสตรบัณฑิต"},
    {"ทล.บ.", "เทคโนโลยีบัณฑิต"},
    // School and university.
    {"นร.", "นักเรียน"},
    {"น.ศ.", "นักศึกษา"},
    {"มรภ.", "มหาวิทยาลัยราชภัฏ"},
    {"มทร.", "มหาวิทยาลัยเทคโนโลยีราชมงคล"},
    {"มธ.", "มหาวิทยาลัยธรรมศาสตร์"},
    {"มข.", "มหาวิทยาลัยขอนแก่น"},
    {"มช.", "มหาวิทยาลัยเชียงใหม่"},
    {"มอ.", "มหาวิทยาลัยสงขลานครินทร์"},
    {"ผปค.", "ผู้ปกครอง"},
    {"อ.", "อนุบาล", kKindergartenWords, CueSide::kAnywhere, Next::kNumber},
    {"อ.", "อาจารย์", kTeacherWords},
    {"นนร.", "นักเรียนนายร้อย"},
    {"นรต.", "นักเรียนนายร้อยตำรวจ"},
    {"กศน.", "กอ สอ นอ"},
    // Work and offices.
    {"ผจก.", "ผู้จัดการ"},
    {"พนง.", "พนักงาน"},
    {"ขรก.", "ข้าราชการ"},
    {"ผช.", "ผู้ช่วย"},
    {"ผญบ.", "ผู้ใหญ่บ้าน"},
    {"ปธ.", "ประธาน"},
    {"หน.", "หัวหน้า"},
    {"ผบ.", "ผู้บัญชาการ"},
    {"ผบ.ทบ.", "ผู้บัญชาการทหารบก"},
    {"ผบ.ทร.", "ผู้บัญชาการทหารเรือ"},
    {"ผบ.ทอ.", "ผู้บัญชาการทหารอากาศ"},
    {"สนง.", "สำนักงาน"},
    {"ลว.", "ลงวันที่"},
    {"สนญ.", "สำนักงานใหญ่"},
    {"สนข.", "สำนักงานเขต"},
    {"ลจ.", "ลูกจ้าง"},
    {"คชจ.", "ค่าใช้จ่าย"},
    {"ปชส.", "ประชาสัมพันธ์"},
    {"นวก.", "นักวิชาการ"},
    {"รปภ.", "รอ ปอ พอ"},
    // Ministries and local government.
    {"สธ.", "กระทรวงสาธารณสุข"},
    {"ศธ.", "กระทรวงศึกษาธิการ"},
    {"มท.", "กระทรวงมหาดไทย"},
    {"กห.", "กระทรวงกลาโหม"},
    {"กษ.", "กระทรวงเกษตรและสหกรณ์"},
    {"คค.", "กระทรวงคมนาคม"},
    {"กค.", "กระทรวงการคลัง"},
    {"พณ.", "กระทรวงพาณิชย์"},
    {"รง.", "กระทรวงแรงงาน"},
    {"ยธ.", "กระทรวงยุติธรรม"},
    {"อก.", "กระทรวงอุตสาหกรรม"},
    {"กต.", "กระทรวงการต่างประเทศ"},
    {"วธ.", "กระทรวงวัฒนธรรม"},
    {"ทส.", "กระทรวงทรัพยากรธรรมชาติและสิ่งแวดล้อม"},
    {"พน.", "กระทรวงพลังงาน"},
    {"ดศ.", "กระทรวงดิจิทัลเพื่อเศรษฐกิจและสังคม"},
    {"ผู้ว่าฯ", "ผู้ว่าราชการจังหวัด"},
    {"นอภ.", "นายอำเภอ"},
    {"จว.", "จังหวัด"},
    {"งบฯ", "งบประมาณ"},
    {"ราชกิจจาฯ", "ราชกิจจานุเบกษา"},
    {"ทูลเกล้าฯ", "ทูลเกล้าทูลกระหม่อม"},
    {"โปรดเกล้าฯ", "โปรดเกล้าโปรดกระหม่อม"},
    {"อย.", "ออ ยอ"},
    {"คปภ.", "คอ ปอ พอ"},
    // State enterprises that bring power and water: said by their names.
    {"กฟภ.", "การไฟฟ้าส่วนภูมิภาค"},
    {"กฟน.", "การไฟฟ้านครหลวง"},
    {"กฟผ.", "การไฟฟ้าฝ่ายผลิตแห่งประเทศไทย"},
    {"กปน.", "การประปานครหลวง"},
    {"กปภ.", "การประปาส่วนภูมิภาค"},
    // Laws and their codes.
    {"พ.ร.ฎ.", "พระราชกฤษฎีกา"},
    {"ป.พ.พ.", "ประมวลกฎหมายแพ่งและพาณิชย์"},
    {"ป.วิ.อ.", "ประมวลกฎหมายวิธีพิจารณาความอาญา"},
    {"ป.วิ.พ.", "ประมวลกฎหมายวิธีพิจารณาความแพ่ง"},
    {"ป.อ.", "ประมวลกฎหมายอาญา", kLawWords},
    {"ป.รัษฎากร", "ประมวลรัษฎากร"},
    {"ผตห.", "ผู้ต้องหา"},
    // Police.
    {"ผบก.", "ผู้บังคับการ"},
    {"ผบก.น.", "ผู้บังคับการตำรวจนครบาล"},
    {"ผบช.", "ผู้บัญชาการ"},
    {"ผบช.น.", "ผู้บัญชาการตำรวจนครบาล"},
    {"สวป.", "สารวัตรป้องกันปราบปราม"},
    {"ทต.", "เทศบาลตำบล"},
    {"ทม.", "เทศบาลเมือง"},
    {"ทน.", "เทศบาลนคร"},
    {"สน.", "สถานีตำรวจนครบาล"},
    {"ตจว.", "ต่างจังหวัด"},
    {"ปชช.", "ประชาชน"},
    {"ปท.", "ประเทศ"},
    // Banking.
    {"ธ.", "ธนาคาร", kBankNames, CueSide::kAfter},
    {"บช.", "บัญชี", "เลขที่|โอน|ธนาคาร|ชื่อ|ออมทรัพย์|กระแสรายวัน"},
    {"บช", "บัญชี", "", CueSide::kAnywhere, Next::kAnything, before_account_number},
    {"ดบ.", "ดอกเบี้ย"},
    {"บจ.", "บริษัทจดทะเบียน"},
    {"บล.", "บริษัทหลักทรัพย์"},
    {"บลจ.", "บริษัทหลักทรัพย์จัดการกองทุน"},
    // Health.
    {"ภก.", "เภสัชกร"},
    {"ภญ.", "เภสัชกรหญิง"},
    {"ทพ.", "ทันตแพทย์"},
    {"ทพญ.", "ทันตแพทย์หญิง"},
    {"สพ.", "สัตวแพทย์"},
    {"กภ.", "นักกายภาพบำบัด"},
    {"รพ.สต.", "โรงพยาบาลส่งเสริมสุขภาพตำบล"},
    {"ร.พ.", "โรงพยาบาล"},
    {"รพช.", "โรงพยาบาลชุมชน"},
    {"รพศ.", "โรงพยาบาลศูนย์"},
    {"รพท.", "โรงพยาบาลทั่วไป"},
    {"สอ.", "สถานีอนามัย"},
    {"ผป.", "ผู้ป่วย"},
    {"พยบ.", "พยาบาล"},
    {"พว.", "พยาบาลวิชาชีพ"},
    {"สพ.ญ.", "สัตวแพทย์หญิง"},
    // Ranks and titles.
    {"พล.ร.อ.", "พลเรือเอก"},
    {"พล.ร.ท.", "พลเรือโท"},
    {"พล.ร.ต.", "พลเรือตรี"},
    {"พล.อ.อ.", "พลอากาศเอก"},
    {"พล.อ.ท.", "พลอากาศโท"},
    {"พล.อ.ต.", "พลอากาศตรี"},
    {"พ.จ.อ.", "พันจ่าเอก"},
    {"จ.อ.", "จ่าเอก"},
    {"จ.ท.", "จ่าโท"},
    {"ส.อ.", "สิบเอก"},
    {"ส.ต.", "สิบตรี"},
    {"ม.จ.", "หม่อมเจ้า"},
    {"น.อ.", "นาวาเอก"},
    {"น.ท.", "นาวาโท"},
    {"น.ต.", "นาวาตรี"},
    {"พ.จ.ท.", "พันจ่าโท"},
    {"พ.จ.ต.", "พันจ่าตรี"},
    {"พ.อ.อ.", "พันจ่าอากาศเอก"},
    {"จ.ต.", "จ่าตรี"},
    {"พลฯ", "พลทหาร"},
    // Transport.
    {"ทล.", "กรมทางหลวง", "", CueSide::kAnywhere, Next::kAnything, opens_sentence},
    {"ทล.", "ทางหลวง"},
    {"ทช.", "กรมทางหลวงชนบท", "", CueSide::kAnywhere, Next::kAnything, opens_sentence},
    {"ทช.", "ทางหลวงชนบท"},
    {"บขส.", "บอ ขอ สอ"},
    {"ปณ.", "ไปรษณีย์"},
    // The compulsory insurance of a vehicle, said by its letters where the
    // sentence is about a car's papers.
    {"พ.ร.บ.", "พอ รอ บอ", kCarPaperWords},
    {"จยย.", "จักรยานยนต์"},
    {"รยส.", "รถยนต์ส่วนบุคคล"},
    {"ขสมก.", "ขอ สอ มอ กอ"},
    {"รฟท.", "การรถไฟแห่งประเทศไทย"},
    {"รฟม.", "การรถไฟฟ้าขนส่งมวลชนแห่งประเทศไทย"},
    {"กทพ.", "การทางพิเศษแห่งประเทศไทย"},
    {"บก.จร.", "กองบังคับการตำรวจจราจร"},
    {"บช.น.", "กองบัญชาการตำรวจนครบาล"},
    {"ห้างฯ", "ห้างสรรพสินค้า"},
    // The traffic radio station, said by its letters and its frequency.
    {"จส.100", "จอ สอ ร้อย"},
    // Disaster relief and the weather.
    {"ปภ.", "กรมป้องกันและบรรเทาสาธารณภัย"},
    {"สสน.", "สถาบันสารสนเทศทรัพยากรน้ำ"},
    // The height of a mountain above mean sea level.
    {"รทก.", "ระดับน้ำทะเลปานกลาง"},
    // The blood alcohol of a driver, milligrams per hundred millilitres.
    {"มก.%", "มิลลิกรัมเปอร์เซ็นต์"},
    {"มก%", "มิลลิกรัมเปอร์เซ็นต์"},
    // The economy and its agencies.
    {"ธปท.", "ธนาคารแห่งประเทศไทย"},
    {"กนง.", "คณะกรรมการนโยบายการเงิน"},
    {"สศช.", "สำนักงานสภาพัฒนาการเศรษฐกิจและสังคมแห่งชาติ"},
    {"สศค.", "สำนักงานเศรษฐกิจการคลัง"},
    {"สศก.", "สำนักงานเศรษฐกิจการเกษตร"},
    {"ตลท.", "ตลาดหลักทรัพย์แห่งประเทศไทย"},
    // Weekdays before the day of a month.
    {"อา.", "อาทิตย์", kMonthWords, CueSide::kAfter, Next::kNumber},
    {"จ.", "จันทร์", kMonthWords, CueSide::kAfter, Next::kNumber},
    {"อ.", "อังคาร", kMonthWords, CueSide::kAfter, Next::kNumber},
    {"พ.", "พุธ", kMonthWords, CueSide::kAfter, Next::kNumber},
    {"พฤ.", "พฤหัสบดี", kMonthWords, CueSide::kAfter, Next::kNumber},
    {"ศ.", "ศุกร์", kMonthWords, CueSide::kAfter, Next::kNumber},
    {"ส.", "เสาร์", kMonthWords, CueSide::kAfter, Next::kNumber},
    // The press.
    {"นสพ.", "หนังสือพิมพ์"},
    // Kitchen measures.
    {"ชช.", "ช้อนชา"},
    {"ชต.", "ช้อนโต๊ะ"},
    // Web boards: a comment number, the owner of the thread.
    {"คห.", "ความคิดเห็นที่", "", CueSide::kAnywhere, Next::kNumber},
    {"คห.", "ความคิดเห็น"},
    {"จขกท.", "เจ้าของกระทู้"},
    {"จขบ.", "เจ้าของบล็อก"},
    // Games: the level a player has reached, before its number.
    {"Lv.", "เลเวล", "", CueSide::kAnywhere, Next::kNumber},
    {"LV.", "เลเวล", "", CueSide::kAnywhere, Next::kNumber},
    {"lv.", "เลเวล", "", CueSide::kAnywhere, Next::kNumber},
};

}  // namespace

std::span<const CueRow> everyday_abbrev_rows() { return kRows; }

std::string read_everyday_abbrevs(std::string_view text) {
  static const util::Forever<normalizer::KeyFilter> keys([] {
    std::vector<std::string_view> all;
    for (const CueRow& row : kRows) all.push_back(row.abbreviation);
    return normalizer::KeyFilter(all);
  }());
  if (!keys->may_hold(text)) return std::string(text);
  return core::cue_abbrevs::read_table<kRows, kThaiScript>(text);
}

}  // namespace lang::th
