#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine_library.h"
#include "render.h"
#include "support/temp_dir.h"

namespace tavrin::test {

// An initialised engine with one talker; terminated again after each test, so every test starts
// from an uninitialised library.
class EngineFixture : public ::testing::Test {
 protected:
  static EngineLibrary& library() {
    static EngineLibrary instance(MORVEK_ENGINE_PATH);
    return instance;
  }

  void SetUp() override {
    ASSERT_TRUE(library().isOpen()) << MORVEK_ENGINE_PATH;
    api = std::make_unique<EngineApi>(library());
    unsigned char config[32] = {};
    ASSERT_EQ(api->configInitialize(config), kOk);
    ASSERT_EQ(api->initialize(config), kOk);
    talker = api->talkerNew();
    ASSERT_NE(talker, nullptr);
  }

  void TearDown() override {
    if (talker) api->talkerDelete(talker);
    api->terminate();
  }

  // Loads and selects a "standard" language dictionary made in the temporary folder.
  void useLanguage(const std::string& key = "standard", const std::string& rules = "standard") {
    const auto path = makeLangDictionary(dir.path() / "Lang", key, rules);
    ASSERT_EQ(api->loadLangDic(talker, key.c_str(), path.c_str(), 1), kOk);
    ASSERT_EQ(api->selectLangDic(talker, key.c_str()), kOk);
  }

  nlohmann::ordered_json compile(const std::string& text) {
    void* imkana = api->imKanaNew();
    const int32_t code = api->compileToImkana(talker, imkana, text.c_str(), 0);
    EXPECT_EQ(code, kOk) << text;
    auto document = nlohmann::ordered_json::parse(api->imKanaGetJson(imkana));
    api->imKanaDelete(imkana);
    return document;
  }

  std::unique_ptr<EngineApi> api;
  void* talker = nullptr;
  TempDir dir;
};

}  // namespace tavrin::test
