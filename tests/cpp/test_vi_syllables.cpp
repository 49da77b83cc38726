/*
 * Tests two compiled lookup sets against sources written out by hand or kept on disk. The
 * frequent-syllable set is compared with the inline list below: every listed word must be a
 * member, the counts by length must match, and the set size must equal the word count. The pair
 * set is checked for shape by a local onset-plus-rhyme test, compared line by line with the data
 * file, and probed for byte-exact lookups. words_of turns space-separated text into words for both
 * the syllable list and the onset and rhyme tables.
 */
#include "lang/vi/text/bigrams.hpp"
#include "lang/vi/text/top_syllables.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using lang::vi::vi_bigrams::VI_BIGRAMS;
using lang::vi::vi_top_syllables::VI_TOP_SYLLABLES;

// The frequent syllables in their order of insertion, separated by spaces.
constexpr std::string_view kTopSyllables =
    "toi khong la anh co ta cua di da do "
    "se chung gi mot duoc va lam phai roi nguoi "
    "nay cho em day con sao biet ong noi no "
    "the voi cau lai ra vay de nao ay cai "
    "dang muon trong ma nhu nhung khi den dau chuyen "
    "chi ca ve thi ho gio thoi thay cung vao "
    "cac bi nghi ai that han neu minh viec nua "
    "rat vi can chu dieu su xin thu chua nha "
    "len dung tu me nghe hon moi ban to nen "
    "chet may on tim tot tin hay qua nhieu truoc "
    "cam ba cong nhat tao bo tat bao tren ten "
    "loi tai thanh sau chau ngay khac xem theo chac "
    "gap bat yeu cu van thich cach nhin song bon "
    "luc giet quan chao dua goi het hai rang an "
    "giup hieu lay ngai lan chinh tay nhan cuoc nam "
    "mat ha vu xe cha khoi dinh tien nhe tro "
    "be duong vang gai luon gia nhau xuong bay thua "
    "so dong ngoai toan sat thuc tung phong thang ke "
    "hang bang chang chut nho nhien ly hoc nhanh quay "
    "si tuyet le chien hoi dai tiep tinh oi ben "
    "vui gian tam cuu sinh tra deu vai nuoc giong "
    "danh xay choi trai canh kia ko giu hanh vo "
    "ket boi hien gioi vua tieng tuong lo dep hom "
    "vien hinh binh du lon sang bac lau than thong "
    "giai phu thuong cuoi ro hop trung doi chay them "
    "mang xac ngu troi lien nghia dien nu phat dem "
    "tre benh gan hoan truong nhi dat ngoi chiec xa "
    "coi kho quyet chiu nang tap sung vong hoac sap "
    "xong dan san kiem mo cao uong it duoi chon "
    "vat phan bien long loai manh thuoc quai phia diem "
    "sai te chan khon quen phut ga mung ky kinh "
    "tuan mua dac duy tri tau suc quyen quy pho "
    "buoi bai mai phep phap khach mac yen quoc mau "
    "he don khien pha tuc tuoi chuan luat phuc hiem "
    "hoang sach tieu pham chuc nhiem thoai tranh gay khu "
    "cay xau xuat ao sep hy tiet cap xu tan "
    "thiet kha lieu dia lac trinh thoat ngon doan thien "
    "giao lenh hua som dich viet hoach giua bong nan "
    "nguy muc phim huong thuat nhoc doc kieu tron ruou "
    "buoc duc my hoa lap tong tac luong tui cang "
    "banh ngoc dam tham mong nghiep thuyen trang ne lu "
    "khoe hen gui tru khoang nhay giac khoan mon phi "
    "nghiem suy suot keo chong khung tiec bua kiep tran "
    "im buc trieu quanh buon rieng ngo dao linh chat "
    "hoat man lich gang khoa nguyen lua ghet ngan kien "
    "tha thieu chia cat lang nhap trach ghi lao am "
    "ngua huy phuong toa truyen ki vet nhac chap phien "
    "che uoc hi hat khan vuot thuyet nong vung giay "
    "tich thai rac xet kich thit toc thuan cham lanh "
    "cuc nhom kim ty cuon mieng soat tang ung trom "
    "sua ich khai vuong tho ti hau xuc bieu loan "
    "lop bom ac huynh chuong li dot rut thoa hung "
    "soc khau luyen chim xep mui ngac giau thuy thue "
    "ton hong vuc xanh ngung sieu dap diet truc sot "
    "luu say khap hut giam giuong hao xinh in nui "
    "nguon chup phe huu truy nem nuoi nham khoc keu "
    "hiep uy ap rung luan lung doa xung bau met "
    "nguc ham mi chieu sam um menh trien sac nghien "
    "sa vinh nga tom lui ninh ngoan kham mien ghe "
    "nguoc bung niem rong hap chiem chuot deo trao xuyen "
    "khiep meo tram diep xua khuyen hu rua tuy treo "
    "leo coc bam trua nhiet ep mach kip thap tuoc "
    "mom xam bia phieu muoi muu nat ngang chai lat "
    "bep doanh goc giang thao sy hoai huan gac nau "
    "thach guong dut mao mu tuyen luot thung om phau "
    "xoa ngot khieu gau gianh quang moc ran uc son "
    "huyet tach kin nien com phao khat suyt nhuc ray "
    "cut soi que luoi buong truot kem liet oc khuon "
    "cuong khang ngam nuong bop tiem bui map xoay re "
    "go nhot au choc men thinh chin nut by thoang "
    "dit boc ru xich vut gion ruot hit giat heo "
    "xom vuon cot thiep na bu uu mem giap ghen "
    "tia von nhip phoi khoac quet beo cui trum huyen "
    "kiet khich thac nop bach bot up ngui nghin dum "
    "gop xang loat gom guc lot suong ganh ngheo rot "
    "uot chui gat suat rau ua nguong xi xuan but "
    "khoanh khop sup trat chot buyt got nhang bap non "
    "luoc ngao rao not nganh cia get thiu chep nhet "
    "ngat huoc kenh ghep khuc chen xo ron nap xai "
    "ngap hac khen dech pin gon khoai doat chem ranh "
    "xiu chuoc viem nuot run ruoi trich vit gium dip "
    "let nhen phun cup thom seo chuy leu rui xon "
    "guom ri qui ken set rap diu chuon lun chop "
    "khao thieng yem ngau det thep sanh chuoi suu khinh "
    "bich ui vach suon bup loc at kep mia nhuong "
    "nghich giot xach ven rach him xui cheo nit ang "
    "duyen ren buom khuan choang kheo thau gen quac bun "
    "mieu net hep chun gach nhuan xuoi treu khuat nguyet "
    "nghiet soan buu liu hue ruc nhich thet nhai bit "
    "phung vac guy xot lech suoi dui chip bum nhao "
    "khe phet tue chom gam khiet ";

// Splits on any run of white space through stream extraction, so the trailing space in
// kTopSyllables yields no empty word, and empty input gives an empty vector.
std::vector<std::string> words_of(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

TEST(ViTopSyllables, HoldsExactlyTheListedSyllables) {
  const std::vector<std::string> listed = words_of(kTopSyllables);
  EXPECT_EQ(listed.front(), "toi");
  EXPECT_EQ(listed.back(), "khiet");
  // Keyed by byte length, since the words are plain ASCII; the expected counts sum to 95 + 345 +
  // 330 + 112 + 24 = 906 words.
  std::map<std::size_t, std::size_t> by_length;
  for (const std::string& word : listed) {
    EXPECT_TRUE(VI_TOP_SYLLABLES().contains(word)) << word;
    ++by_length[word.size()];
  }
  // No listed syllable is shorter than 2 or longer than 6 bytes, which is why "a" and the 7-byte
  // "nghieng" are expected to be absent below.
  const std::map<std::size_t, std::size_t> expected = {
      {2, 95}, {3, 345}, {4, 330}, {5, 112}, {6, 24}};
  EXPECT_EQ(by_length, expected);
  // Every listed word is a member and there are as many members as words:
  // the set is the list, with no member twice.
  EXPECT_EQ(VI_TOP_SYLLABLES().size(), listed.size());
}

TEST(ViTopSyllables, MembershipIsByteExact) {
  for (std::string_view word : {"toi", "khong", "ko", "oi", "nghiet", "nguoi"}) {
    EXPECT_TRUE(VI_TOP_SYLLABLES().contains(word)) << word;
  }
  // Lookups do no case folding, trimming or accent stripping: "tôi" written with its accent,
  // capitals, padded forms, a joined pair and the prefix "khie" of the member "khiet" must all
  // miss.
  for (std::string_view word : {"a", "nghieng", "Toi", "t\u00F4i", "TOI", "toi ", " toi", "",
                                "toikhong", "khie"}) {
    EXPECT_FALSE(VI_TOP_SYLLABLES().contains(word)) << testing::PrintToString(std::string(word));
  }
}

// An unaccented syllable: an onset (possibly none), then a rhyme.
bool is_syllable(std::string_view text) {
  // Every onset is tried and any match returns true, so the order of this list does not change the
  // result; for example "nghieng" passes as "ngh" + "ieng".
  static const std::vector<std::string> onsets = words_of(
      "ngh ch gh gi kh ng nh ph qu th tr b c d g h k l m n p r s t v x");
  static const std::vector<std::string> rhyme_list = words_of(
      "a ac ach ai am an ang anh ao ap at au ay e ec ech em en eng enh eo ep et eu "
      "i ia ich iec iem ien ieng iep iet ieu im in inh ip it iu o oa oac oach oai "
      "oan oang oanh oap oat oay oc oe oen oeo oi om on ong ooc oong op ot u ua "
      "uan uat uay uc ue uech uenh ui um un ung uo uoc uoi uom uon uong uot uou "
      "up ut uu uy uya uych uyen uyet uynh uyt uyu y yem yen yet yeu");
  // Built once on first call; std::less<> lets contains take the string_view without building a
  // std::string.
  static const std::set<std::string, std::less<>> rhymes(rhyme_list.begin(), rhyme_list.end());
  // An empty onset is allowed, so a bare rhyme such as "anh" or "yeu" counts as a syllable.
  if (rhymes.contains(text)) return true;
  for (std::string_view onset : onsets) {
    // Example: "nguoi" fails as a bare rhyme, then "ng" leaves "uoi", which is listed. The rest
    // after the onset may be empty, but "" is no rhyme, so a lone onset such as "ngh" fails.
    if (text.starts_with(onset) && rhymes.contains(text.substr(onset.size()))) return true;
  }
  return false;
}

TEST(ViBigrams, EveryMemberIsTwoSyllablesJoinedByOneSpace) {
  ASSERT_GT(VI_BIGRAMS().size(), 0u);
  for (std::string_view pair : VI_BIGRAMS()) {
    SCOPED_TRACE(testing::PrintToString(std::string(pair)));
    // The bounds follow from the syllable rule: the shortest pair is two one-letter rhymes and a
    // space, 3 bytes. The longest syllable is a 3-letter onset plus a 4-letter rhyme, 7 bytes, so
    // a pair can reach 7 + 1 + 7 = 15.
    ASSERT_GE(pair.size(), 3u);
    ASSERT_LE(pair.size(), 15u);
    const std::size_t space = pair.find(' ');
    ASSERT_NE(space, std::string_view::npos);
    const std::string_view first = pair.substr(0, space);
    // Only the first space splits the pair, so a second space, or a doubled one, stays inside a
    // half and makes is_syllable fail.
    const std::string_view second = pair.substr(space + 1);
    EXPECT_TRUE(is_syllable(first));
    EXPECT_TRUE(is_syllable(second));
  }
}

// The compiled set must equal the checked-in list: this fails when the
// generated source is stale.
TEST(ViBigrams, EqualsTheCheckedInList) {
  // The path is built from the test data directory macro by string-literal concatenation.
  const char* const path = TARVEK_TEST_DATA_DIR "/../../data/vi_bigrams.txt";
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  std::size_t lines = 0;
  // getline keeps a carriage return at the end of a line, so a file with Windows line endings
  // would fail these lookups. An empty line would need "" as a member, which the byte-exact test
  // below rejects.
  for (std::string line; std::getline(in, line); ++lines) {
    EXPECT_TRUE(VI_BIGRAMS().contains(line)) << line;
  }
  // With every line a member, equal counts mean the set holds nothing beyond the file's lines,
  // provided the file repeats no line.
  EXPECT_EQ(VI_BIGRAMS().size(), lines);
}

TEST(ViBigrams, MembershipIsByteExact) {
  for (std::string_view pair : {"ha noi", "khoa hoc"}) {
    EXPECT_TRUE(VI_BIGRAMS().contains(pair)) << pair;
  }
  // Capitals, accented spelling, doubled or tab separators, padding, the joined form, single
  // syllables, the empty string and a three-syllable run must all miss.
  for (std::string_view pair : {"Ha noi", "HA NOI", "h\u00E0 n\u1ED9i", "ha  noi", " ha noi",
                                "ha noi ", "ha\tnoi", "hanoi", "noi", "toi", "khong", "",
                                "ha noi khoa"}) {
    EXPECT_FALSE(VI_BIGRAMS().contains(pair)) << testing::PrintToString(std::string(pair));
  }
}

}  // namespace
