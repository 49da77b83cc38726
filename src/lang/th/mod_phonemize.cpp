// Thai::phonemize_with: normalize, segment, read each token.
//
// A long text is segmented and read piece by piece, the readings appended
// to the result as they come: the tokens and readings of the whole text
// never stand in memory at once. What a token's reading looks at across a
// piece's edge (two tokens on each side for a heteronym, the word before a
// repetition mark, the reading it repeats) is carried from piece to piece.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/other_scripts.hpp"
#include "core/rewrite.hpp"
#include "lang/th/mod.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/th/rules.hpp"
#include "util/cancel.hpp"
#include "util/unicode.hpp"

namespace lang::th {

namespace {

using core::detail::trim_white_space;

// Bytes of normalized text segmented at a time: large enough that the
// tokens carried over a piece's edge cost nothing, small enough that the
// tokens of one piece are a small share of a long text.
constexpr size_t kPieceBytes = 64 * 1024;
// Tokens on each side of a token that its heteronym reading may look at.
constexpr size_t kContext = 2;

bool has_alphabetic(std::string_view s) {
  for (size_t pos = 0; pos < s.size();) {
    if (util::unicode::is_alphabetic(util::unicode::decode_next(s, pos))) return true;
  }
  return false;
}

// Reads tokens in text order into one phoneme string.
class Reader {
 public:
  Reader(const core::dict::PhonemeDict& dict, const EnglishReader& english) : dict_(dict), english_(english) {}

  // Reads the tokens of the next piece; `last` when no piece follows.
  void take(std::vector<segment::Token>&& tokens, bool last) {
    window_.insert(window_.end(), std::make_move_iterator(tokens.begin()), std::make_move_iterator(tokens.end()));
    // A token is read once the tokens after it that a heteronym may look at
    // have come.
    const size_t ready = last ? window_.size() : window_.size() - std::min(window_.size(), kContext);
    for (; read_ < ready; ++read_) read(read_);
    const size_t drop = read_ - std::min(read_, kContext);
    window_.erase(window_.begin(), window_.begin() + static_cast<std::ptrdiff_t>(drop));
    read_ -= drop;
  }

  std::string finish() && { return std::move(out_); }

 private:
  void emit(std::string_view piece) {
    append_phoneme(out_, piece);
    last_piece_.assign(piece);
    has_piece_ = true;
  }

  void read(size_t i) {
    const segment::Token& token = window_[i];
    if (token.text == "ๆ") {
      if (previous_) {
        if (auto tail = Thai::final_word(*previous_, dict_)) {
          emit(*tail);
          return;
        }
      }
      if (has_piece_) append_phoneme(out_, last_piece_);
      return;
    }
    if (trim_white_space(token.text) == "ฯ") return;
    previous_ = token.text;

    if (!token.known) {
      const std::string_view t = trim_white_space(token.text);
      if (t.empty()) return;
      if (!has_alphabetic(t)) {
        emit(t);
        return;
      }
      const std::string reading = english_(t);
      if (!trim_white_space(reading).empty()) emit(reading);
      return;
    }

    std::optional<std::string_view> reading = Thai::heteronym(token.text, window_, i);
    if (!reading) reading = dict_.lookup_section(3, token.text);
    if (reading && !trim_white_space(*reading).empty()) {
      emit(*reading);
      return;
    }
    const std::vector<std::string> syllables = rules::g2p_word(token.text);
    if (syllables.empty()) return;
    std::string joined = syllables.front();
    for (size_t k = 1; k < syllables.size(); ++k) {
      joined += ' ';
      joined += syllables[k];
    }
    emit(joined);
  }

  const core::dict::PhonemeDict& dict_;
  const EnglishReader& english_;
  std::vector<segment::Token> window_;  // the tokens not yet read and the context before them
  size_t read_ = 0;                     // window_[0, read_) are read
  std::optional<std::string> previous_;  // the last token read that is no mark
  std::string last_piece_;               // the last reading written, which "ๆ" may repeat
  bool has_piece_ = false;
  std::string out_;
};

}  // namespace

std::string Thai::phonemize_with(std::string_view text, const core::dict::PhonemeDict& dict,
                                 const EnglishReader& english) const {
  return core::other_scripts::read_around(text, {.thai = true}, [&](std::string_view piece) {
    const std::string normalized = normalizer::normalize(piece);
    Reader reader(dict, english);
    for (size_t from = 0; from < normalized.size();) {
      util::cancellation_point();
      const size_t end = segment::piece_end(normalized, from, kPieceBytes);
      reader.take(segment::segment(std::string_view(normalized).substr(from, end - from), *this),
                  end == normalized.size());
      from = end;
    }
    return std::move(reader).finish();
  });
}

}  // namespace lang::th
