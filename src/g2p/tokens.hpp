#pragma once
// The phonemizer's tokenizer. It yields exactly the matches of
//   RE_TOKEN       "(?i)(<en>.*?</en>)|(\w+(?:['’]\w+)*)|([^\w\s])"
//   RE_TAG_CONTENT "(\w+(?:['’]\w+)*)|([^\w\s])"
// (the second when spans are off), but in linear time: run naively, the
// lazy span alternative rescans to the end of the line for every unclosed
// "<en>", which is quadratic on a line full of them. Here the search for a
// closing tag remembers where it stopped, so no byte is scanned twice.
//
// \w is Alphabetic, marks, Nd, Pc and Join_Control; \s is White_Space; "."
// stops only at a line feed. As in util::Regex, a byte that does not start
// a well-formed UTF-8 sequence matches nothing and no token crosses it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace g2p::tokens {

enum class Kind : std::uint8_t {
  span,  // "<en>…</en>" with its tags (RE_TOKEN group 1)
  word,  // word characters joined by single apostrophes
  mark,  // one character that is neither a word character nor white space
};

struct Raw {
  Kind kind;
  std::size_t start;  // byte offsets into the scanned text
  std::size_t end;
};

class Scanner {
 public:
  // With `spans` false no span is recognised (RE_TAG_CONTENT).
  Scanner(std::string_view text, bool spans) noexcept : text_(text), spans_(spans) {}

  // The next token; false at the end of the text.
  bool next(Raw& out) noexcept;

 private:
  std::size_t find_close(std::size_t from) noexcept;
  std::size_t word_end(std::size_t pos) const noexcept;

  std::string_view text_;
  std::size_t pos_ = 0;
  bool spans_;
  // The last closing-tag search stopped at stop_ (a "</en>" when
  // close_found_, else a line feed, an invalid byte or the end). Any later
  // search starting at or before stop_ has the same answer.
  bool searched_ = false;
  bool close_found_ = false;
  std::size_t stop_ = 0;
};

// The span with every "<en>" and "</en>" (any case) removed (RE_TAG_STRIP).
std::string strip_en_tags(std::string_view span);

}  // namespace g2p::tokens
