// A G2P object made on a mutated dictionary file: the input is written as
// the file and loaded; a file the reader refuses must give a LoadError, one
// it takes must answer every look-up or throw util::InternalError (a read
// that would leave the file), and stay usable after that. Each phonemizer
// then reads a few words through it.
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "fuzz_input.hpp"
#include "lang/id/mod.hpp"
#include "lang/th/mod.hpp"

namespace {

// Never destroyed, so that the exit handler that removes the file can read it.
const std::string& file_path() {
  static const std::string* path = [] {
    const char* dir = std::getenv("TMPDIR");
    auto* p = new std::string(std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/tarvek_fuzz_dict_" +
                              std::to_string(getpid()) + ".trvk");
    std::atexit([] { unlink(file_path().c_str()); });
    return p;
  }();
  return *path;
}

void write_file(const std::string& path, const std::uint8_t* data, std::size_t size) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) fuzz::fail("cannot write the dictionary file", path);
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = write(fd, data + done, size - done);
    if (n <= 0) fuzz::fail("cannot write the dictionary file", path);
    done += static_cast<std::size_t>(n);
  }
  close(fd);
}

// A look-up that may meet a broken file: only util::InternalError may leave it.
template <class Body>
void ask(const Body& body) {
  try {
    body();
  } catch (const util::InternalError&) {
  } catch (const std::exception& e) {
    fuzz::fail("dictionary: unexpected exception", e.what());
  }
}

void require_text(std::string_view s) { fuzz::require(fuzz::valid_utf8(s), "dictionary: string is not valid UTF-8"); }

void exercise(const g2p::G2PEngine& engine) {
  const core::dict::PhonemeDict& dict = engine.dict();
  std::vector<std::string> keys = {"", "a", "ab", "xin", "chào", "hello", "ok", "กา", "ไป", "saya", "\xf4\x8f\xbf\xbf"};
  for (std::uint32_t id = 0; id < 16; ++id) {
    ask([&] {
      const std::string_view s = dict.get_string(id);
      require_text(s);
      keys.emplace_back(s);
    });
  }
  for (const auto& record : dict.sections()) {
    ask([&] {
      for (const auto& [key, value] : dict.section_entries(record.id)) {
        require_text(key);
        require_text(value);
        if (keys.size() < 64) keys.emplace_back(key);
      }
    });
    ask([&] {
      for (const auto& key : dict.section_keys(record.id)) require_text(key);
    });
  }
  for (const auto& key : keys) {
    ask([&] {
      if (const auto v = dict.lookup_merged(key)) require_text(*v);
    });
    ask([&] {
      if (const auto v = dict.lookup_common(key)) {
        require_text(v->first);
        require_text(v->second);
      }
    });
    for (const std::uint32_t section : {3u, 4u, 5u}) {
      ask([&] {
        if (const auto v = dict.lookup_section(section, key)) require_text(*v);
      });
    }
  }
  ask([&] { dict.longest_table_key_chars(); });
  ask([&] { require_text(engine.phonemize("xin chào hello ok abcxyz <en>good morning</en>.")); });
  const auto english = [&engine](std::string_view text) { return engine.phonemize(text); };
  ask([&] {
    const lang::th::Thai thai = lang::th::Thai::create(dict);
    require_text(thai.phonemize_with("สวัสดีครับ ไปกินข้าว hello", dict, english));
  });
  ask([&] { require_text(lang::id::Indonesian().phonemize_with("Saya makan nasi, server!", dict, english)); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = file_path();
  write_file(path, data, size);
  auto loaded = g2p::G2PEngine::load(path);
  if (auto* error = std::get_if<core::dict::LoadError>(&loaded)) {
    fuzz::require(!error->message.empty(), "dictionary: load error without a message");
    fuzz::require(error->kind != core::dict::LoadError::Kind::invalid_input, "dictionary: the path was refused");
  } else {
    exercise(*std::get<0>(loaded));
  }
  return 0;
}
