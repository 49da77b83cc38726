#pragma once
// Reader of the TRVK phoneme dictionary. The file is mapped read-only and
// searched in place: only the header and the small section table are copied
// at load time, and every string is decoded when a look-up reaches it. All
// views handed out point into the mapping and live as long as the dictionary.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace core::dict {

struct SectionRecord {
  std::uint32_t id;
  std::uint32_t count;
  std::uint64_t entries_offset;
};

struct LoadError {
  enum class Kind {
    system,        // open, fstat or mmap failed; `os_error` holds errno
    invalid_data,  // the file is not a usable dictionary
    invalid_input  // the path cannot name a file
  };
  Kind kind;
  int os_error;         // 0 unless kind is system
  std::string message;  // the display text
};

class PhonemeDict {
 public:
  using Pair = std::pair<std::string_view, std::string_view>;

  static std::variant<PhonemeDict, LoadError> load(std::string_view path);
  // load(), then check_entries(): a dictionary that loads so answers every
  // look-up, or the file is refused now, as unusable.
  static std::variant<PhonemeDict, LoadError> load_checked(std::string_view path);

  PhonemeDict(PhonemeDict&& other) noexcept;
  PhonemeDict& operator=(PhonemeDict&& other) noexcept;
  PhonemeDict(const PhonemeDict&) = delete;
  PhonemeDict& operator=(const PhonemeDict&) = delete;
  ~PhonemeDict();

  // Every operation below is const and thread-safe. A read that would leave
  // the file throws util::InternalError and leaves the dictionary usable.
  std::string_view get_string(std::uint32_t id) const;
  std::optional<std::string_view> lookup_merged(std::string_view key) const;
  std::optional<Pair> lookup_common(std::string_view key) const;
  std::optional<std::string_view> lookup_section(std::uint32_t section_id, std::string_view key) const;
  std::vector<std::string_view> section_keys(std::uint32_t section_id) const;
  std::vector<Pair> section_entries(std::uint32_t section_id) const;

  const std::vector<SectionRecord>& sections() const { return sections_; }

  // Whether every entry of every table (merged, common and each section's
  // block) lies inside the file, and so does every string an entry names
  // (its index slot and its first byte): then no look-up can fail. One
  // pass over the tables that reads no string's text. Nothing when all are
  // inside, else an invalid-data error naming the first entry that is not.
  std::optional<LoadError> check_entries() const;

  // Characters of the longest key of the merged and common tables, or
  // nothing when a table entry or one of its keys lies outside the file or
  // a key is longer than kLongestKeyScan bytes. Reads every key, so it is
  // meant to be asked once.
  std::optional<std::size_t> longest_table_key_chars() const;
  static constexpr std::size_t kLongestKeyScan = 4096;

 private:
  PhonemeDict() = default;
  void swap(PhonemeDict& other) noexcept;

  std::uint32_t read_u32(std::uint64_t offset, const char* what) const;
  std::optional<std::uint64_t> find(std::uint64_t base, std::uint32_t count, std::uint64_t entry_size,
                                    std::string_view key) const;
  // The first byte of string `id` (id < string_count_).
  const unsigned char* string_start(std::uint32_t id) const;
  // String `id` as get_string reads it, but reading no more than limit + 4
  // bytes: nothing when it is longer than `limit` bytes and what was read
  // is valid UTF-8, else the string (empty when invalid).
  std::optional<std::string_view> key_prefix(std::uint32_t id, std::size_t limit) const;
  // get_string(id).compare(key), reading at most key.size() + 4 bytes, so a
  // binary search costs its probes times the key's length whatever the file
  // holds. A stored key longer than `key` whose bytes past that length are
  // not valid UTF-8 compares by its valid beginning (get_string would read
  // it as empty): only a corrupt file holds one, and its order is broken.
  int compare_key(std::uint32_t id, std::string_view key) const;
  const SectionRecord* first_section(std::uint32_t section_id) const;
  void require_within(std::uint64_t end, const char* what) const;
  // Whether string `id` has been read whole and found valid UTF-8, and the
  // note that it has: a string known valid is compared byte by byte, with
  // no scan for its end and no UTF-8 test.
  bool known_valid(std::uint32_t id) const noexcept;
  void note_valid(std::uint32_t id) const noexcept;

  const unsigned char* data_ = nullptr;  // the mapping; null for an empty file
  std::size_t size_ = 0;
  std::vector<SectionRecord> sections_;
  std::uint64_t string_index_offset_ = 0;
  std::uint64_t merged_offset_ = 0;
  std::uint64_t common_offset_ = 0;
  std::uint64_t header_size_ = 32;
  std::uint32_t string_count_ = 0;
  std::uint32_t merged_count_ = 0;
  std::uint32_t common_count_ = 0;
  // One bit a string, for the ids whose index slot lies within the file:
  // each look-up probes the same few keys again, and checking them once
  // spares every later probe its scan. Bits are only ever set, from any
  // thread, so relaxed atomics suffice.
  std::unique_ptr<std::atomic<std::uint64_t>[]> valid_bits_;
  std::uint32_t valid_bit_count_ = 0;
};

}  // namespace core::dict
