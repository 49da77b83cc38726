#include "lang/id/web_domains.hpp"

#include "core/rewrite.hpp"
#include "core/spans.hpp"
#include "lang/id/readers.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

namespace lang::id::normalizer {
namespace {

// Labels that start with a letter, each with its dot, and a top-level
// domain of the ones shops, banks and offices use, in small letters or in
// capitals ("selesai.Com" is a missing space); nothing of an address or a
// path glued to either end.
const util::Regex& kWebDomain() {
  static const util::Forever<util::Regex> re(
      R"((?<![\w@./-])((?:[A-Za-z](?:[A-Za-z0-9]|-(?=[A-Za-z0-9]))*+\.(?=[A-Za-z]))++)"
      R"((?:com|net|org|id|io|co|info|biz|COM|NET|ORG|ID|IO|CO|INFO|BIZ))(?![\w@/-]|\.\w))");
  return re;
}

}  // namespace

void stage_web_domains(std::string& text) {
  if (text.find('.') == std::string::npos) return;
  core::detail::replace_in(text, kWebDomain(), [](const util::Match& m, std::string& r) {
    core::detail::format_to(r, " {} ", {core::spans::read_host(m.group(1), ID_SPAN_WORDS)});
    return true;
  });
}

}  // namespace lang::id::normalizer
