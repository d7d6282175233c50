// Throughput of the stand-in engine's Japanese analysis (text to intermediate language, and the
// sentence split of text analysis), in characters per second, called through dlopen as the
// editor calls it. The library is found beside the build's bench folder, or at
// $MORVEK_ENGINE_PATH.
//
// The reference is MeCab alone on the same text and dictionary in the same process
// (BM_MecabAlone): the morphological analysis the stand-in cannot do without. The goal is that
// the stand-in's compile runs at least half as fast in characters per second as MeCab alone;
// BM_CompileBesideMecab gives that ratio with the two taking turns.
#include <benchmark/benchmark.h>
#include <mecab.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kSystemDictionary = "/var/lib/mecab/dic/open-jtalk/naist-jdic";

// A mix of ordinary prose: kanji, kana, katakana loan words, numbers, Latin letters, questions.
constexpr const char* kParagraph =
    "今日は良い天気ですね。東京タワーに行きたいですか？2024年、AIの研究をしています。"
    "コンピューターを使って、三百五十円を払った。昨日は雨でしたが、明日は晴れるでしょう。"
    "この本を読んでいる人は、3人で10本のペンを買いました。USBメモリをパソコンに差してください。\n";

fs::path libraryPath() {
  if (const char* path = std::getenv("MORVEK_ENGINE_PATH")) return path;
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "standin/morvek_engine/libmorvek_engine.so";
}

struct Engine {
  Engine() {
    handle = dlopen(libraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return;
    auto fn = [this](const char* name) { return dlsym(handle, name); };
    auto configInitialize = reinterpret_cast<int32_t (*)(void*)>(fn("vaxo_ttsLibraryConfigInitialize"));
    auto initialize = reinterpret_cast<int32_t (*)(void*)>(fn("vaxo_ttsLibraryInitialize"));
    auto talkerNew = reinterpret_cast<void* (*)()>(fn("vaxo_Talker_new"));
    auto loadLangDic =
        reinterpret_cast<int32_t (*)(void*, const char*, const char*, int32_t)>(fn("vaxo_Talker_loadLangDic"));
    auto selectLangDic = reinterpret_cast<int32_t (*)(void*, const char*)>(fn("vaxo_Talker_selectLangDic"));
    compile = reinterpret_cast<int32_t (*)(void*, void*, const char*, int32_t)>(fn("vaxo_Talker_compileToImkana"));
    analyze =
        reinterpret_cast<int32_t (*)(void*, void**, int32_t, const char*, int32_t)>(fn("vaxo_Talker_textAnalyze"));
    deleteResult = reinterpret_cast<void (*)(void*)>(fn("vaxo_VaxoTtsTextAnalyzeResult_delete"));
    imKanaNew = reinterpret_cast<void* (*)()>(fn("vaxo_TtsImKana_new"));
    imKanaDelete = reinterpret_cast<void (*)(void*)>(fn("vaxo_TtsImKana_delete"));

    folder = fs::temp_directory_path() / ("standin_analysis_bench_" + std::to_string(getpid()));
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(kSystemDictionary)) {
      fs::create_symlink(entry.path(), folder / entry.path().filename());
    }
    std::ofstream(folder / "dicrc") << "cost-factor = 800\nbos-feature = BOS/EOS,*,*,*,*,*,*,*,*,*,*,*,*\n"
                                       "config-charset = UTF-8\n";
    std::ofstream(folder / "standard.vaxoldic")
        << R"({"contentType":"vaxoldic","version":"1.0.0","analysisDictionary":".","accentRules":"standard"})";
    unsigned char config[32] = {};
    configInitialize(config);
    initialize(config);
    talker = talkerNew();
    ready = talker && loadLangDic(talker, "standard", (folder / "standard.vaxoldic").c_str(), 1) == 0 &&
            selectLangDic(talker, "standard") == 0;
  }

  ~Engine() {
    std::error_code ec;
    if (!folder.empty()) fs::remove_all(folder, ec);
  }

  void* handle = nullptr;
  void* talker = nullptr;
  bool ready = false;
  fs::path folder;
  int32_t (*compile)(void*, void*, const char*, int32_t) = nullptr;
  int32_t (*analyze)(void*, void**, int32_t, const char*, int32_t) = nullptr;
  void (*deleteResult)(void*) = nullptr;
  void* (*imKanaNew)() = nullptr;
  void (*imKanaDelete)(void*) = nullptr;
};

Engine& engine() {
  static Engine instance;
  return instance;
}

std::string longText(int64_t paragraphs) {
  std::string text;
  for (int64_t i = 0; i < paragraphs; ++i) text += kParagraph;
  return text;
}

int64_t characterCount(const std::string& text) {
  int64_t count = 0;
  for (const unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

void BM_CompileToImKana(benchmark::State& state) {
  Engine& e = engine();
  if (!e.ready) {
    state.SkipWithError("the engine or its language dictionary did not load");
    return;
  }
  const std::string text = longText(state.range(0));
  void* imkana = e.imKanaNew();
  for (auto _ : state) {
    if (e.compile(e.talker, imkana, text.c_str(), 0) != 0) state.SkipWithError("compile failed");
  }
  e.imKanaDelete(imkana);
  state.counters["chars_per_second"] =
      benchmark::Counter(static_cast<double>(characterCount(text)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CompileToImKana)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_TextAnalyzeSentences(benchmark::State& state) {
  Engine& e = engine();
  if (!e.ready) {
    state.SkipWithError("the engine or its language dictionary did not load");
    return;
  }
  const std::string text = longText(state.range(0));
  for (auto _ : state) {
    void* result = nullptr;
    e.analyze(e.talker, &result, 1, text.c_str(), 0);
    e.deleteResult(result);
  }
  state.counters["chars_per_second"] =
      benchmark::Counter(static_cast<double>(characterCount(text)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TextAnalyzeSentences)->Arg(50)->Unit(benchmark::kMillisecond);

// MeCab alone with the engine's dictionary folder, one line at a time as the editor's blocks come,
// every node's surface and features read as any user of the analysis reads them.
class MecabAlone {
 public:
  MecabAlone(const fs::path& folder, const std::string& text)
      : program_("mecab"), option_("-d"), path_(folder.string()) {
    char* argv[] = {program_.data(), option_.data(), path_.data(), nullptr};
    model_.reset(MeCab::createModel(3, argv));
    if (!model_) return;
    tagger_.reset(model_->createTagger());
    lattice_.reset(model_->createLattice());
    for (size_t from = 0; from < text.size();) {
      const size_t end = std::min(text.find('\n', from), text.size());
      lines_.emplace_back(text, from, end - from);
      from = end + 1;
    }
  }

  bool ready() const { return tagger_ && lattice_; }

  // False when MeCab failed on a line.
  bool run() {
    size_t bytes = 0;
    for (const std::string& line : lines_) {
      lattice_->set_sentence(line.c_str());
      if (!tagger_->parse(lattice_.get())) return false;
      for (const MeCab::Node* node = lattice_->bos_node(); node; node = node->next) {
        bytes += node->length + std::string_view(node->feature).size();
      }
    }
    benchmark::DoNotOptimize(bytes);
    return true;
  }

 private:
  struct DeleteModel {
    void operator()(MeCab::Model* model) const { MeCab::deleteModel(model); }
  };
  std::string program_, option_, path_;
  std::unique_ptr<MeCab::Model, DeleteModel> model_;
  std::unique_ptr<MeCab::Tagger> tagger_;
  std::unique_ptr<MeCab::Lattice> lattice_;
  std::vector<std::string> lines_;
};

// MeCab alone on `text`; null, with the benchmark skipped and why, when the dictionary did not open.
std::unique_ptr<MecabAlone> openMecabAlone(benchmark::State& state, const std::string& text) {
  if (!engine().ready) {
    state.SkipWithError("the engine or its language dictionary did not load");
    return nullptr;
  }
  auto mecab = std::make_unique<MecabAlone>(engine().folder, text);
  if (!mecab->ready()) {
    state.SkipWithError("MeCab did not open the dictionary");
    return nullptr;
  }
  return mecab;
}

void BM_MecabAlone(benchmark::State& state) {
  const std::string text = longText(state.range(0));
  const std::unique_ptr<MecabAlone> mecab = openMecabAlone(state, text);
  if (!mecab) return;
  for (auto _ : state) {
    if (!mecab->run()) state.SkipWithError("MeCab failed");
  }
  state.counters["chars_per_second"] =
      benchmark::Counter(static_cast<double>(characterCount(text)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MecabAlone)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

// The compile and MeCab alone on the same text, taking turns within each iteration, so that a
// machine getting busier or quieter weighs on both alike (run one after the other, the two
// benchmarks above may land in different phases of a shared machine). "compile_over_mecab" is the
// compile's time over MeCab's, summed over the iterations; the goal is at most 2.
void BM_CompileBesideMecab(benchmark::State& state) {
  const std::string text = longText(state.range(0));
  const std::unique_ptr<MecabAlone> mecab = openMecabAlone(state, text);
  if (!mecab) return;
  Engine& e = engine();
  void* imkana = e.imKanaNew();
  using Clock = std::chrono::steady_clock;
  double compileSeconds = 0;
  double mecabSeconds = 0;
  bool compileFirst = true;
  for (auto _ : state) {
    const auto compile = [&] {
      const auto start = Clock::now();
      if (e.compile(e.talker, imkana, text.c_str(), 0) != 0) state.SkipWithError("compile failed");
      compileSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    };
    if (compileFirst) compile();
    const auto start = Clock::now();
    if (!mecab->run()) state.SkipWithError("MeCab failed");
    mecabSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    if (!compileFirst) compile();
    compileFirst = !compileFirst;
  }
  e.imKanaDelete(imkana);
  state.counters["compile_over_mecab"] = compileSeconds / mecabSeconds;
  state.counters["limit"] = 2.0;
}
BENCHMARK(BM_CompileBesideMecab)->Arg(50)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
