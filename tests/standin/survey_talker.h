#pragma once

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine_library.h"
#include "render.h"
#include "support/temp_dir.h"

namespace tavrin::test {

// A talker of the stand-in engine over the "standard" language dictionary, for the surveys that
// print how sentences are read. Says on stderr why it could not start.
class SurveyTalker {
 public:
  static std::unique_ptr<SurveyTalker> open(const char* libraryPath) {
    auto talker = std::unique_ptr<SurveyTalker>(new SurveyTalker(libraryPath));
    return talker->start() ? std::move(talker) : nullptr;
  }

  ~SurveyTalker() {
    if (talker_) api_->talkerDelete(talker_);
    if (api_) api_->terminate();
  }
  SurveyTalker(const SurveyTalker&) = delete;
  SurveyTalker& operator=(const SurveyTalker&) = delete;

  // The sentence's reading and accent phrases as the surveys print them.
  std::string render(const char* text) {
    void* imkana = api_->imKanaNew();
    api_->compileToImkana(talker_, imkana, text, 0);
    std::string rendered = renderDocument(nlohmann::ordered_json::parse(api_->imKanaGetJson(imkana)));
    api_->imKanaDelete(imkana);
    return rendered;
  }

 private:
  explicit SurveyTalker(const char* libraryPath) : library_(libraryPath), path_(libraryPath) {}

  bool start() {
    if (!library_.isOpen()) {
      std::fprintf(stderr, "cannot open %s\n", path_.c_str());
      return false;
    }
    api_.emplace(library_);
    unsigned char config[32] = {};
    if (api_->configInitialize(config) != kOk || api_->initialize(config) != kOk) return false;
    talker_ = api_->talkerNew();
    const auto lang = makeLangDictionary(dir_.path() / "Lang", "standard");
    if (api_->loadLangDic(talker_, "standard", lang.c_str(), 1) != kOk ||
        api_->selectLangDic(talker_, "standard") != kOk) {
      std::fprintf(stderr, "cannot load the language dictionary\n");
      return false;
    }
    return true;
  }

  EngineLibrary library_;
  std::string path_;
  std::optional<EngineApi> api_;
  void* talker_ = nullptr;
  TempDir dir_;
};

}  // namespace tavrin::test
