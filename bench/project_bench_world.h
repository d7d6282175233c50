#pragma once

// The project world that project_bench and window_open_bench share: the stand-in engine behind the
// real engine operator, a project controller over a store of blocks, and what they need around them
// answered at once. Also the process's memory figures.
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "engine/operator/engine_operator.h"
#include "platform/qt_clock.h"
#include "project/project_controller.h"
#include "standin_bench_setup.h"
#include "support/fake_host_window.h"
#include "support/fixed_engine_settings.h"
#include "support/recording_log.h"
#include "support/started_task.h"
#include "text_blocks/operator_text_block_engine.h"
#include "voice/voice_asset_manager.h"

namespace tavrin::bench {

using SteadyClock = std::chrono::steady_clock;

inline const std::string kText = "今日はとても良い天気ですね。明日も晴れるといいのですが、どうでしょうか。雨かな。";

using test::runToEnd;

class QuietScreen : public ProjectScreen {
 public:
  bool isMounted() const override { return true; }
  void showLoading() override {}
  void hideLoading() override {}
  void rebuildWidgets() override {}
  QCoro::Task<void> showFailureDialog(QString) override { co_return; }
  QCoro::Task<FileAction> showConfirmSave(QString) override { co_return FileAction::discard; }
};

// Every dialog answers at once with the one path.
class FixedDialogs : public HostFileDialogs {
 public:
  void saveFile(const SaveFileRequest&, PathHandler done) override { done(path); }
  void openFile(const OpenFileRequest&, PathHandler done) override { done(path); }
  void chooseFolder(const std::optional<QString>&, PathHandler done) override { done(std::nullopt); }
  QString path;
};

class NoDictionaries : public ProjectDictionaries {
 public:
  std::string settingsPath(Kind) const override { return "/nowhere/user.wdic"; }
  std::string loadedPath(Kind) const override { return "/nowhere/user.wdic"; }
  std::string loadedAbsolutePath(Kind) const override { return "/nowhere/user.wdic"; }
  QCoro::Task<void> load(Kind, std::string) override { co_return; }
  QCoro::Task<UserDicOperationResult> readFile(Kind, std::string) override {
    co_return UserDicOperationResult::failureNotExist;
  }
};

class NoCharacterFile : public ProjectCharacterFile {
 public:
  std::string userPath() const override { return {}; }
  std::string settingFilePath() const override { return {}; }
  void load() override {}
  void save() override {}
};

struct Standin {
  Standin() {
    const auto lang = bench::makeLangDictionary(dir.path().toStdString());
    op = std::make_unique<EngineOperator>(std::make_shared<test::SilentLog>(),
                                          std::make_shared<test::FixedEngineSettings>(), bench::engineLibrary(), clock);
    runToEnd(op->init());
    runToEnd(op->loadSystemDic("standard", lang.string(), SystemDictionaryTypeEnum::lang));
    engine = std::make_unique<OperatorTextBlockEngine>(*op, voices);
  }
  ~Standin() {
    engine.reset();
    runToEnd(op->dispose());
  }
  QTemporaryDir dir;
  QtClock clock;
  std::unique_ptr<EngineOperator> op;
  VoiceAssetManager voices;
  std::unique_ptr<OperatorTextBlockEngine> engine;
};

struct World {
  explicit World(Standin& standin)
      : store({log, characters, *standin.engine, [] { return 20; }}),
        controller(ProjectController::Services{
                       log, screen, window, dialogs, store, characters, *standin.engine, dictionaries,
                       [](const std::string&, const std::string&) { return std::make_unique<NoCharacterFile>(); },
                       [] { return std::chrono::system_clock::now(); }},
                   ProjectController::Config{AppType::tavrin, "vaxoeprojx"}) {
    characters.characterMap().set("alice", Character().withName("alice").withVoiceName("voiceA"));
    dialogs.path =
        QString::fromStdString((std::filesystem::path(folder.path().toStdString()) / "big.vaxoeprojx").string());
  }
  test::SilentLog log;
  CharacterState characters{log};
  TextBlockStore store;
  QuietScreen screen;
  test::FakeHostWindow window;
  FixedDialogs dialogs;
  NoDictionaries dictionaries;
  QTemporaryDir folder;
  ProjectController controller;
};

// A figure of /proc/self/status ("VmHWM", "VmRSS") in megabytes.
inline double statusMegabytes(const char* key) {
  double kilobytes = 0;
  if (FILE* file = std::fopen("/proc/self/status", "r")) {
    char line[256];
    const std::size_t length = std::strlen(key);
    while (std::fgets(line, sizeof line, file)) {
      if (std::strncmp(line, key, length) == 0 && line[length] == ':') {
        kilobytes = std::atof(line + length + 1);
        break;
      }
    }
    std::fclose(file);
  }
  return kilobytes / 1024.0;
}

// The peak resident memory since the last resetPeak (or the start).
inline double peakMegabytes() { return statusMegabytes("VmHWM"); }

// Starts the peak anew from what is resident now.
inline void resetPeak() {
  if (FILE* file = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", file);
    std::fclose(file);
  }
}

inline double residentMegabytes() { return statusMegabytes("VmRSS"); }

// Makes `characterKey` a character of the world (of the stand-in's voice), as a user's character
// list holds the characters of the projects they open: their blocks' stored texts are then read
// back through the engine.
inline void knowCharacter(World& world, const std::string& characterKey) {
  if (!world.characters.characterMap().find(characterKey)) {
    world.characters.characterMap().set(characterKey, Character().withName(characterKey).withVoiceName("voiceA"));
  }
}

// A project of `count` blocks of kText for `characterKey`, with their analysed tuning, saved through
// the world's project controller at its dialog's path.
inline void saveProjectOf(Standin& standin, World& world, std::size_t count,
                          const std::string& characterKey = "alice") {
  const auto tuning =
      *runToEnd(standin.engine->textToTuningData(Character().withName("alice").withVoiceName("voiceA"), kText));
  // The blocks' character must be known here too: a block of an unknown character is stored without
  // its intermediate language, and read back without asking the engine.
  knowCharacter(world, characterKey);
  std::vector<TextBlock> blocks;
  blocks.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    blocks.push_back(TextBlock(characterKey, std::make_shared<TextEditingController>(kText), tuning,
                               SerifSliderParameter(), std::make_shared<FocusNode>(), ""));
  }
  world.store.keyList().init(blocks);
  blocks.clear();
  runToEnd(world.controller.saveProjectAs());
}

}  // namespace tavrin::bench
