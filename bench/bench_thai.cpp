// Throughput of Thai segmentation and of the Thai phonemizer on unspaced
// Thai text, with libthai's word breaker on the same text in the same run
// as the yardstick for segmentation. Counters are characters (code points)
// of input per second; the run ends with the ratio of the two segmenters.
//
// libthai reads TIS-620, so its text is converted once, outside the timing;
// it breaks with its own dictionary, ours cuts with the benchmark's.
#include <benchmark/benchmark.h>
#include <thai/thbrk.h>
#include <thai/thwchar.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "g2p/mod.hpp"
#include "lang/th/mod.hpp"
#include "util/unicode.hpp"

namespace {

struct Data {
  std::unique_ptr<g2p::G2PEngine> engine;
  std::unique_ptr<lang::th::Thai> thai;
  std::vector<std::string> corpus;
  std::vector<std::basic_string<thchar_t>> corpus_tis;
  std::size_t chars = 0;
};

const Data& data() {
  static const Data d = [] {
    Data out;
    auto loaded = g2p::G2PEngine::load(TARVEK_BENCH_DATA "/th_dict.trvk");
    if (auto* err = std::get_if<core::dict::LoadError>(&loaded)) throw std::runtime_error(err->message);
    out.engine = std::move(std::get<0>(loaded));
    out.thai = std::make_unique<lang::th::Thai>(lang::th::Thai::create(out.engine->dict()));
    std::ifstream in(TARVEK_BENCH_DATA "/th_corpus.txt");
    for (std::string line; std::getline(in, line);) {
      const std::u32string chars = util::unicode::decode_utf8(line);
      std::basic_string<thchar_t> tis;
      for (const char32_t c : chars) tis += th_uni2tis(static_cast<thwchar_t>(c));
      out.chars += chars.size();
      out.corpus.push_back(std::move(line));
      out.corpus_tis.push_back(std::move(tis));
    }
    if (out.corpus.empty()) throw std::runtime_error("empty Thai corpus");
    return out;
  }();
  return d;
}

void count_chars(benchmark::State& state, std::size_t chars) {
  state.counters["chars/s"] = benchmark::Counter(static_cast<double>(chars) * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}

void BM_ThaiSegment(benchmark::State& state) {
  const Data& d = data();
  for (auto _ : state) {
    for (const auto& line : d.corpus) benchmark::DoNotOptimize(lang::th::segment::segment(line, *d.thai));
  }
  count_chars(state, d.chars);
}
BENCHMARK(BM_ThaiSegment)->Unit(benchmark::kMillisecond);

void BM_LibthaiBreak(benchmark::State& state) {
  const Data& d = data();
  std::unique_ptr<ThBrk, decltype(&th_brk_delete)> brk(th_brk_new(nullptr), th_brk_delete);
  if (!brk) {
    state.SkipWithError("th_brk_new failed: libthai's dictionary is missing");
    return;
  }
  std::vector<int> breaks;
  for (auto _ : state) {
    for (const auto& line : d.corpus_tis) {
      breaks.resize(line.size() + 1);
      benchmark::DoNotOptimize(th_brk_find_breaks(brk.get(), line.c_str(), breaks.data(), breaks.size()));
    }
  }
  count_chars(state, d.chars);
}
BENCHMARK(BM_LibthaiBreak)->Unit(benchmark::kMillisecond);

// The whole Thai road: normalizer, segmentation, readings, English engine.
// Counters of the threads of one run are summed: their total rate.
void BM_ThaiPhonemize(benchmark::State& state) {
  const Data& d = data();
  const auto english = [&d](std::string_view text) { return d.engine->phonemize_english(text); };
  for (auto _ : state) {
    for (const auto& line : d.corpus) benchmark::DoNotOptimize(d.thai->phonemize_with(line, d.engine->dict(), english));
  }
  count_chars(state, d.chars);
}
BENCHMARK(BM_ThaiPhonemize)->ThreadRange(1, 8)->UseRealTime()->Unit(benchmark::kMillisecond);

// Prints the runs as usual and keeps each one's rate for the ratio: the
// median when repetitions were asked for, else the one run.
class RateReporter : public benchmark::ConsoleReporter {
 public:
  RateReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

  std::map<std::string, double> rates;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto counter = run.counters.find("chars/s");
      if (run.error_occurred || counter == run.counters.end()) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1)) {
        rates[run.run_name.function_name] = counter->second.value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RateReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto ours = reporter.rates.find("BM_ThaiSegment");
  const auto theirs = reporter.rates.find("BM_LibthaiBreak");
  if (ours != reporter.rates.end() && theirs != reporter.rates.end() && theirs->second > 0) {
    std::printf("segment / th_brk, characters per second: %.2f\n", ours->second / theirs->second);
  }
  benchmark::Shutdown();
  return 0;
}
