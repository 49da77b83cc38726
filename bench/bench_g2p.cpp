// Throughput of G2PEngine::phonemize on normalized Vietnamese-and-English
// sentences, one thread, caches warm. Counters are words per second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "g2p/mod.hpp"
#include "punc/punc.hpp"
#include "util/pool.hpp"

namespace {

struct Data {
  std::unique_ptr<g2p::G2PEngine> engine;
  std::vector<std::string> corpus;
  std::size_t words = 0;
};

const Data& data() {
  static const Data d = [] {
    Data out;
    auto loaded = g2p::G2PEngine::load(TARVEK_BENCH_DATA "/dict.trvk");
    if (auto* err = std::get_if<core::dict::LoadError>(&loaded)) throw std::runtime_error(err->message);
    out.engine = std::move(std::get<0>(loaded));
    std::ifstream in(TARVEK_BENCH_DATA "/corpus.txt");
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      for (std::string w; words >> w;) ++out.words;
      out.corpus.push_back(std::move(line));
    }
    for (const auto& line : out.corpus) out.engine->phonemize(line);  // warm the caches
    return out;
  }();
  return d;
}

// Counters of the threads of one run are summed, so with several threads
// this is their total rate.
void count_words(benchmark::State& state, std::size_t words) {
  state.counters["words/s"] = benchmark::Counter(static_cast<double>(words) * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}

void BM_Phonemize(benchmark::State& state) {
  const Data& d = data();
  for (auto _ : state) {
    for (const auto& line : d.corpus) benchmark::DoNotOptimize(d.engine->phonemize(line));
  }
  count_words(state, d.words);
}
BENCHMARK(BM_Phonemize)->ThreadRange(1, 8)->UseRealTime()->Unit(benchmark::kMillisecond);

// The batch machinery without Python: the corpus over the process-wide pool,
// results collected by index.
void BM_PhonemizePool(benchmark::State& state) {
  const Data& d = data();
  for (auto _ : state) {
    std::vector<std::string> results(d.corpus.size());
    auto failure = util::parallel_for_index(d.corpus.size(), [&](std::size_t i) { results[i] = d.engine->phonemize(d.corpus[i]); });
    benchmark::DoNotOptimize(failure);
    benchmark::DoNotOptimize(results.data());
  }
  count_words(state, d.words);
}
BENCHMARK(BM_PhonemizePool)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PuncNorm(benchmark::State& state) {
  const Data& d = data();
  for (auto _ : state) {
    for (const auto& line : d.corpus) benchmark::DoNotOptimize(punc::apply_punc_norm(line));
  }
  count_words(state, d.words);
}
BENCHMARK(BM_PuncNorm)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
