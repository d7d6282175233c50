#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/operator/engine_operator.h"
#include "support/standin_lang_dictionary.h"
#include "support/started_task.h"

namespace tavrin::test {

// Dictionary folders the stand-in engine reads (a language dictionary over the system's MeCab
// dictionary, plain voices), and an engine operator started over them.
struct StandinFixture {
  static constexpr const char* kSystemDictionary = kStandinSystemDictionary;

  static std::filesystem::path makeLangDictionary(const std::filesystem::path& dir, const std::string& key) {
    return writeStandinLangDictionary(dir / "Lang" / key, key);
  }

  static std::filesystem::path makeVoice(const std::filesystem::path& dir, const std::string& key, int sampleRate) {
    const auto folder = dir / "Voice" / key;
    std::filesystem::create_directories(folder);
    const auto path = folder / (key + ".vaxovdic");
    std::ofstream(path)
        << nlohmann::json{{"format", "vaxovdic"}, {"version", 1}, {"name", key}, {"sampleRate", sampleRate}}.dump();
    return path;
  }

  // Starts the operator's worker, makes the language dictionary "standard" and the voice `voiceKey`
  // in `dir` and loads both. A refused load fails with its step named (for ASSERT_TRUE).
  static ::testing::AssertionResult start(EngineOperator& op, const std::filesystem::path& dir,
                                          const std::string& voiceKey, int sampleRate) {
    const auto lang = makeLangDictionary(dir, "standard");
    const auto voice = makeVoice(dir, voiceKey, sampleRate);
    runToEnd(op.init());
    if (runToEnd(op.loadSystemDic("standard", lang.string(), SystemDictionaryTypeEnum::lang)) != TesmoErrorCode::ok) {
      return ::testing::AssertionFailure() << "the language dictionary was refused";
    }
    if (runToEnd(op.loadSystemDic(voiceKey, voice.string(), SystemDictionaryTypeEnum::voice)) != TesmoErrorCode::ok) {
      return ::testing::AssertionFailure() << "the voice " << voiceKey << " was refused";
    }
    return ::testing::AssertionSuccess();
  }
};

}  // namespace tavrin::test
