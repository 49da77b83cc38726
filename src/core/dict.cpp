#include "core/dict.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "util/error.hpp"
#include "util/unicode.hpp"

namespace core::dict {
namespace {

constexpr std::size_t kV1HeaderSize = 32;
constexpr std::size_t kV2HeaderSize = 48;
constexpr std::uint64_t kMergedEntrySize = 8;
constexpr std::uint64_t kCommonEntrySize = 12;
constexpr std::uint64_t kSectionEntrySize = 8;
constexpr std::uint64_t kSectionRecordSize = 12;

// strerror_r comes in a GNU flavour (returns the text) and an XSI one (fills
// the buffer); overloads pick whichever the C library declares.
[[maybe_unused]] const char* strerror_text(const char* text, const char*) { return text; }
[[maybe_unused]] const char* strerror_text(int rc, const char* buffer) { return rc == 0 ? buffer : "Unknown error"; }

LoadError system_error(int errnum) {
  char buffer[256] = {};
  const char* text = strerror_text(strerror_r(errnum, buffer, sizeof buffer), buffer);
  return {LoadError::Kind::system, errnum, std::string(text) + " (os error " + std::to_string(errnum) + ")"};
}

LoadError invalid_data(std::string message) { return {LoadError::Kind::invalid_data, 0, std::move(message)}; }

std::uint32_t u32_at(const unsigned char* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

}  // namespace

std::variant<PhonemeDict, LoadError> PhonemeDict::load(std::string_view path) {
  // The C path would silently end at the NUL and open another file.
  if (path.find('\0') != std::string_view::npos) {
    return LoadError{LoadError::Kind::invalid_input, 0, "file name contained an unexpected NUL byte"};
  }
  const std::string c_path(path);
  // Only a regular file can be a dictionary. Opening a FIFO for reading
  // would wait for a writer forever, so the kind is checked before the
  // open, and again on the descriptor in case the path changed in between.
  struct stat kind {};
  if (::stat(c_path.c_str(), &kind) != 0) return system_error(errno);
  if (!S_ISREG(kind.st_mode)) return system_error(S_ISDIR(kind.st_mode) ? EISDIR : ENODEV);
  const int fd = ::open(c_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return system_error(errno);

  PhonemeDict dict;  // from here on its destructor releases the mapping on every early return
  int failure = 0;
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    failure = errno;
  } else if (!S_ISREG(status.st_mode)) {
    failure = S_ISDIR(status.st_mode) ? EISDIR : ENODEV;
  } else if (status.st_size > 0) {
    // mmap refuses a length of 0, so an empty file is left unmapped and fails the magic test.
    void* mapping = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_SHARED, fd, 0);
    if (mapping == MAP_FAILED) {
      failure = errno;
    } else {
      dict.data_ = static_cast<const unsigned char*>(mapping);
      dict.size_ = static_cast<std::size_t>(status.st_size);
    }
  }
  ::close(fd);
  if (failure != 0) return system_error(failure);

  const unsigned char* const data = dict.data_;
  if (dict.size_ < kV1HeaderSize || std::memcmp(data, "TRVK", 4) != 0) return invalid_data("Invalid dictionary format");
  const std::uint32_t version = u32_at(data + 4);
  dict.string_count_ = u32_at(data + 8);
  dict.merged_count_ = u32_at(data + 12);
  dict.common_count_ = u32_at(data + 16);
  dict.string_index_offset_ = u32_at(data + 20);
  dict.merged_offset_ = u32_at(data + 24);
  dict.common_offset_ = u32_at(data + 28);
  // No string id past the file's length over four has an index slot in it,
  // so a header's count costs at most a bit for every 32 bytes of file.
  dict.valid_bit_count_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(dict.string_count_, dict.size_ / 4));
  dict.valid_bits_ = std::make_unique<std::atomic<std::uint64_t>[]>((dict.valid_bit_count_ + 63) / 64);
  if (version < 2) return dict;

  if (dict.size_ < kV2HeaderSize) return invalid_data("Truncated v2 header");
  const std::uint32_t section_count = u32_at(data + 32);
  const std::uint64_t table = u32_at(data + 36);
  // Tested before anything is reserved, so a huge count in a small file costs
  // nothing. An empty table is never read, so its offset may hold anything.
  if (section_count != 0 && table + kSectionRecordSize * section_count > dict.size_) {
    return invalid_data("Truncated section table");
  }
  dict.sections_.reserve(section_count);
  for (std::uint64_t i = 0; i < section_count; ++i) {
    const unsigned char* record = data + table + kSectionRecordSize * i;
    dict.sections_.push_back({u32_at(record), u32_at(record + 4), u32_at(record + 8)});
  }
  dict.header_size_ = kV2HeaderSize;
  return dict;
}

std::variant<PhonemeDict, LoadError> PhonemeDict::load_checked(std::string_view path) {
  auto loaded = load(path);
  if (const auto* dict = std::get_if<PhonemeDict>(&loaded)) {
    if (auto outside = dict->check_entries()) return std::move(*outside);
  }
  return loaded;
}

PhonemeDict::PhonemeDict(PhonemeDict&& other) noexcept { swap(other); }

PhonemeDict& PhonemeDict::operator=(PhonemeDict&& other) noexcept {
  PhonemeDict taken(std::move(other));
  swap(taken);
  return *this;  // the previous mapping leaves with `taken`
}

void PhonemeDict::swap(PhonemeDict& other) noexcept {
  std::swap(data_, other.data_);
  std::swap(size_, other.size_);
  sections_.swap(other.sections_);
  std::swap(string_index_offset_, other.string_index_offset_);
  std::swap(merged_offset_, other.merged_offset_);
  std::swap(common_offset_, other.common_offset_);
  std::swap(header_size_, other.header_size_);
  std::swap(string_count_, other.string_count_);
  std::swap(merged_count_, other.merged_count_);
  std::swap(common_count_, other.common_count_);
  valid_bits_.swap(other.valid_bits_);
  std::swap(valid_bit_count_, other.valid_bit_count_);
}

bool PhonemeDict::known_valid(std::uint32_t id) const noexcept {
  return id < valid_bit_count_ && (valid_bits_[id / 64].load(std::memory_order_relaxed) >> (id % 64) & 1) != 0;
}

void PhonemeDict::note_valid(std::uint32_t id) const noexcept {
  if (id < valid_bit_count_) valid_bits_[id / 64].fetch_or(std::uint64_t{1} << (id % 64), std::memory_order_relaxed);
}

PhonemeDict::~PhonemeDict() {
  if (data_ != nullptr) ::munmap(const_cast<unsigned char*>(data_), size_);
}

void PhonemeDict::require_within(std::uint64_t end, const char* what) const {
  if (end > size_) {
    util::internal_error("dictionary " + std::string(what) + " ends at byte " + std::to_string(end) +
                         ", past the end of the file (" + std::to_string(size_) + " bytes)");
  }
}

std::uint32_t PhonemeDict::read_u32(std::uint64_t offset, const char* what) const {
  require_within(offset + 4, what);
  return u32_at(data_ + offset);
}

const unsigned char* PhonemeDict::string_start(std::uint32_t id) const {
  const std::uint64_t start = header_size_ + read_u32(string_index_offset_ + 4 * std::uint64_t{id}, "string index slot");
  if (start > size_) {
    util::internal_error("dictionary string " + std::to_string(id) + " starts at byte " + std::to_string(start) +
                         ", past the end of the file (" + std::to_string(size_) + " bytes)");
  }
  return data_ + start;
}

std::string_view PhonemeDict::get_string(std::uint32_t id) const {
  if (id >= string_count_) return {};
  const auto* first = string_start(id);
  const auto* nul = static_cast<const unsigned char*>(std::memchr(first, 0, static_cast<std::size_t>(data_ + size_ - first)));
  const std::string_view text(reinterpret_cast<const char*>(first),
                              static_cast<std::size_t>((nul != nullptr ? nul : data_ + size_) - first));
  return util::unicode::valid_utf8(text) ? text : std::string_view{};
}

std::optional<std::string_view> PhonemeDict::key_prefix(std::uint32_t id, std::size_t limit) const {
  if (id >= string_count_) return std::string_view{};
  const auto* first = string_start(id);
  // Three bytes past the limit complete any sequence that starts within it.
  const std::size_t window = std::min(limit + 4, static_cast<std::size_t>(data_ + size_ - first));
  const auto* nul = static_cast<const unsigned char*>(std::memchr(first, 0, window));
  if (nul == nullptr && window == limit + 4) {
    // Longer than `limit`: only the window is known. It counts as valid
    // when it is, but for a last sequence that the window cuts off.
    const std::string_view head(reinterpret_cast<const char*>(first), window);
    std::size_t keep = head.size();
    for (std::size_t back = 1; back <= 3; ++back) {
      const auto b = static_cast<unsigned char>(head[head.size() - back]);
      if ((b & 0xC0) == 0x80) continue;
      const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
      if (b >= 0xC2 && b <= 0xF4 && length > back) keep = head.size() - back;
      break;
    }
    if (!util::unicode::valid_utf8(head.substr(0, keep))) return std::string_view{};
    return std::nullopt;
  }
  const std::string_view text(reinterpret_cast<const char*>(first),
                              static_cast<std::size_t>((nul != nullptr ? nul : first + window) - first));
  if (!util::unicode::valid_utf8(text)) return std::string_view{};
  // The whole string was read here: within the window or to the file's end.
  note_valid(id);
  if (text.size() > limit) return std::nullopt;
  return text;
}

namespace {

// The order of the stored string at `first` (up to its NUL or the end of the
// file, `available` bytes on) against `key`, byte by byte, validity aside.
int raw_order(const unsigned char* first, std::size_t available, std::string_view key) {
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (i == available || first[i] == 0) return -1;  // a proper prefix of the key
    const auto k = static_cast<unsigned char>(key[i]);
    if (first[i] != k) return first[i] < k ? -1 : 1;
  }
  return key.size() < available && first[key.size()] != 0 ? 1 : 0;
}

}  // namespace

int PhonemeDict::compare_key(std::uint32_t id, std::string_view key) const {
  if (id < string_count_ && !key.empty()) {
    // A stored key that is not valid UTF-8 reads as empty, which orders
    // before any key that is not. So a stored key below `key` byte by byte
    // is below it either way, and only the others need the validity check
    // (half the probes of a search go without it).
    const auto* first = string_start(id);
    const int order = raw_order(first, static_cast<std::size_t>(data_ + size_ - first), key);
    if (order < 0 || known_valid(id)) return order;
  }
  const std::optional<std::string_view> stored = key_prefix(id, key.size());
  if (!stored) {
    // Longer than the key: its first key.size() bytes decide, and a tie
    // makes it the greater.
    const int order = std::string_view(reinterpret_cast<const char*>(string_start(id)), key.size()).compare(key);
    return order != 0 ? order : 1;
  }
  return stored->compare(key);
}

std::optional<std::uint64_t> PhonemeDict::find(std::uint64_t base, std::uint32_t count, std::uint64_t entry_size,
                                               std::string_view key) const {
  // 64-bit indices: lo + hi and mid * entry_size cannot overflow for any
  // 32-bit count, and every probe is bounds-checked, so even a table whose
  // count reaches far past the file is searched safely.
  std::int64_t lo = 0;
  std::int64_t hi = std::int64_t{count} - 1;
  while (lo <= hi) {
    const std::int64_t mid = (lo + hi) / 2;
    const std::uint64_t entry = base + static_cast<std::uint64_t>(mid) * entry_size;
    // string_view compares chars as unsigned bytes, a proper prefix first:
    // exactly the order the tables are sorted in.
    const int order = compare_key(read_u32(entry, "table entry"), key);
    if (order == 0) return entry;
    if (order < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return std::nullopt;
}

std::optional<std::string_view> PhonemeDict::lookup_merged(std::string_view key) const {
  const auto entry = find(merged_offset_, merged_count_, kMergedEntrySize, key);
  if (!entry) return std::nullopt;
  return get_string(read_u32(*entry + 4, "merged entry value"));
}

std::optional<PhonemeDict::Pair> PhonemeDict::lookup_common(std::string_view key) const {
  const auto entry = find(common_offset_, common_count_, kCommonEntrySize, key);
  if (!entry) return std::nullopt;
  require_within(*entry + kCommonEntrySize, "common entry values");
  return Pair{get_string(u32_at(data_ + *entry + 4)), get_string(u32_at(data_ + *entry + 8))};
}

const SectionRecord* PhonemeDict::first_section(std::uint32_t section_id) const {
  const auto it = std::find_if(sections_.begin(), sections_.end(),
                               [section_id](const SectionRecord& record) { return record.id == section_id; });
  return it == sections_.end() ? nullptr : &*it;
}

std::optional<std::string_view> PhonemeDict::lookup_section(std::uint32_t section_id, std::string_view key) const {
  const SectionRecord* record = first_section(section_id);
  if (record == nullptr) return std::nullopt;
  const auto entry = find(record->entries_offset, record->count, kSectionEntrySize, key);
  if (!entry) return std::nullopt;
  return get_string(read_u32(*entry + 4, "section entry value"));
}

std::vector<std::string_view> PhonemeDict::section_keys(std::uint32_t section_id) const {
  std::vector<std::string_view> keys;
  const SectionRecord* record = first_section(section_id);
  if (record == nullptr || record->count == 0) return keys;
  const std::uint64_t base = record->entries_offset;
  require_within(base + kSectionEntrySize * (record->count - 1) + 4, "section entry block");
  keys.reserve(record->count);
  for (std::uint64_t i = 0; i < record->count; ++i) keys.push_back(get_string(u32_at(data_ + base + kSectionEntrySize * i)));
  return keys;
}

std::vector<PhonemeDict::Pair> PhonemeDict::section_entries(std::uint32_t section_id) const {
  std::vector<Pair> entries;
  const SectionRecord* record = first_section(section_id);
  if (record == nullptr || record->count == 0) return entries;
  const std::uint64_t base = record->entries_offset;
  require_within(base + kSectionEntrySize * record->count, "section entry block");
  entries.reserve(record->count);
  for (std::uint64_t i = 0; i < record->count; ++i) {
    const unsigned char* entry = data_ + base + kSectionEntrySize * i;
    entries.emplace_back(get_string(u32_at(entry)), get_string(u32_at(entry + 4)));
  }
  return entries;
}

std::optional<LoadError> PhonemeDict::check_entries() const {
  // Each entry's string ids: the key and its values.
  const auto check_table = [&](const char* table, std::uint64_t base, std::uint32_t count,
                               std::uint64_t entry_size) -> std::optional<LoadError> {
    if (count == 0) return std::nullopt;
    if (base + entry_size * count > size_) {
      return invalid_data("Invalid dictionary: the " + std::string(table) + " table runs past the end of the file");
    }
    for (std::uint64_t i = 0; i < count; ++i) {
      for (std::uint64_t field = 0; field < entry_size; field += 4) {
        const std::uint32_t id = u32_at(data_ + base + entry_size * i + field);
        if (id >= string_count_) continue;  // reads as the empty string
        const std::uint64_t slot = string_index_offset_ + 4 * std::uint64_t{id};
        if (slot + 4 > size_ || header_size_ + u32_at(data_ + slot) > size_) {
          return invalid_data("Invalid dictionary: " + std::string(table) + " entry " + std::to_string(i) +
                              " names string " + std::to_string(id) + ", which lies past the end of the file");
        }
      }
    }
    return std::nullopt;
  };
  if (auto error = check_table("merged", merged_offset_, merged_count_, kMergedEntrySize)) return error;
  if (auto error = check_table("common", common_offset_, common_count_, kCommonEntrySize)) return error;
  for (const SectionRecord& record : sections_) {
    const std::string table = "section " + std::to_string(record.id);
    if (auto error = check_table(table.c_str(), record.entries_offset, record.count, kSectionEntrySize)) return error;
  }
  return std::nullopt;
}

std::optional<std::size_t> PhonemeDict::longest_table_key_chars() const {
  std::size_t longest = 0;
  std::uint32_t last_id = 0;
  bool any = false;
  // Every read is tested first: a table that reaches past the end of the
  // file has no known bound, but must not fail look-ups that stay inside it.
  // Each key is read at most kLongestKeyScan bytes far; a longer one leaves
  // the bound unknown, like a table outside the file.
  const auto scan = [&](std::uint64_t base, std::uint32_t count, std::uint64_t entry_size) {
    for (std::uint64_t i = 0; i < count; ++i) {
      const std::uint64_t entry = base + entry_size * i;
      if (entry + 4 > size_) return false;
      const std::uint32_t id = u32_at(data_ + entry);
      if (any && id == last_id) continue;  // merged spellings often share one string
      any = true;
      last_id = id;
      if (id < string_count_) {
        const std::uint64_t slot = string_index_offset_ + 4 * std::uint64_t{id};
        if (slot + 4 > size_ || header_size_ + u32_at(data_ + slot) > size_) return false;
      }
      const std::optional<std::string_view> key = key_prefix(id, kLongestKeyScan);
      if (!key) return false;
      // Valid UTF-8: one character per byte that is not a continuation byte.
      const auto chars = static_cast<std::size_t>(
          std::count_if(key->begin(), key->end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
      longest = std::max(longest, chars);
    }
    return true;
  };
  if (!scan(merged_offset_, merged_count_, kMergedEntrySize) || !scan(common_offset_, common_count_, kCommonEntrySize)) {
    return std::nullopt;
  }
  return longest;
}

}  // namespace core::dict
