#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_model/app_alerts.h"
#include "app_model/app_engine.h"
#include "app_model/project_state.h"
#include "core/paths/path_service.h"
#include "fake_external_audio_engine.h"
#include "fake_user_dictionary_engine.h"
#include "platform/signal.h"
#include "support/coroutine_gate.h"
#include "support/recording_log.h"

namespace tavrin::test {

// One ordered record of what the model did, shared by the fakes below and the log.
using Trace = std::vector<std::string>;

// Whether `expected` occurs in `trace` in this order (other entries may lie between).
inline bool inOrder(const Trace& trace, const std::vector<std::string>& expected) {
  auto at = trace.begin();
  for (const std::string& entry : expected) {
    at = std::find_if(at, trace.end(), [&](const std::string& line) { return line.rfind(entry, 0) == 0; });
    if (at == trace.end()) return false;
    ++at;
  }
  return true;
}

// The recording log that also writes each entry into the trace.
class TraceLog : public RecordingLog {
 public:
  explicit TraceLog(Trace& trace) : trace_(trace) {}
  void write(Level level, const std::string& message) override {
    RecordingLog::write(level, message);
    trace_.push_back("log: " + message);
  }

 private:
  Trace& trace_;
};

class FakeAppEngine : public AppEngine {
 public:
  explicit FakeAppEngine(Trace& trace) : trace_(trace) {
    externalAudio.onCall = [this](const std::string& call) { trace_.push_back("engine." + call); };
  }

  QCoro::Task<void> init() override {
    trace_.push_back("engine.init");
    co_return;
  }
  QCoro::Task<void> abort() override {
    trace_.push_back("engine.abort");
    co_await abortGate.wait();
    trace_.push_back("engine.aborted");
  }
  QCoro::Task<void> dispose() override {
    trace_.push_back("engine.dispose");
    co_return;
  }
  QCoro::Task<TesmoErrorCode> tuningDataToAudioRawData(int, EngineCharacter character, TuningData tuningData,
                                                       int textBlockIndex) override {
    synthesized.push_back(std::move(tuningData));
    trace_.push_back("engine.synthesize " + character.voiceKey + " " + std::to_string(textBlockIndex));
    co_return synthesisResult;
  }
  QCoro::Task<std::vector<std::string>> getSplitTextList(std::string text) override {
    trace_.push_back("engine.split " + text);
    co_return splitResult;
  }
  Subscription listenSynthesizedData(EngineOperator::SynthesizedDataCallback callback) override {
    return chunks.listen(
        [this, callback](const int& index, const bool& end) { callback(index, end, std::nullopt, chunkData, 48000); });
  }
  UserDictionaryEngine& userDictionaryEngine() override { return userDictionaries; }
  ExternalAudioEngine& externalAudioEngine() override { return externalAudio; }
  std::shared_ptr<EngineOperator> engineOperator() override { return nullptr; }

  QCoro::Task<TesmoErrorCode> loadSystemDic(std::string key, std::string, SystemDictionaryTypeEnum type) override {
    trace_.push_back(
        std::string(type == SystemDictionaryTypeEnum::voice ? "engine.loadVoiceDic " : "engine.loadLangDic ") + key);
    co_return TesmoErrorCode::ok;
  }
  QCoro::Task<TesmoErrorCode> unloadSystemDic(std::string key, SystemDictionaryTypeEnum) override {
    trace_.push_back("engine.unloadSystemDic " + key);
    co_return TesmoErrorCode::ok;
  }
  QCoro::Task<std::optional<std::string>> getLangDicVersion(std::string) override { co_return "1.0.0"; }
  QCoro::Task<void> unloadDics(std::vector<std::string> keyList) override {
    std::string line = "engine.unloadDics";
    for (const auto& key : keyList) line += " " + key;
    trace_.push_back(line);
    co_return;
  }

  TesmoErrorCode synthesisResult = TesmoErrorCode::ok;
  // Closed, an abort stays under way until the test opens it.
  CoroutineGate abortGate;
  std::vector<std::string> splitResult;
  // What each chunk of `chunks` carries.
  MorvekSynthesisData chunkData;
  std::vector<TuningData> synthesized;
  Signal<int, bool> chunks;
  FakeUserDictionaryEngine userDictionaries;
  FakeExternalAudioEngine externalAudio;

 private:
  Trace& trace_;
};

class FakeAlerts : public AppAlerts {
 public:
  explicit FakeAlerts(Trace& trace) : trace_(trace) {}
  bool isMainPageShown() const override { return shown; }
  QCoro::Task<void> showInfoAlertDialog(std::string message) override {
    trace_.push_back("alert.info");
    infos.push_back(message);
    co_return;
  }
  void showErrorAlertDialog(std::string message) override {
    trace_.push_back("alert.error");
    errors.push_back(message);
  }

  bool shown = true;
  std::vector<std::string> infos;
  std::vector<std::string> errors;

 private:
  Trace& trace_;
};

class FakeProject : public ProjectState {
 public:
  std::optional<std::filesystem::path> projectFilePath() const override { return file; }
  bool isExportedProject() const override { return exported; }

  std::optional<std::filesystem::path> file;
  bool exported = false;
};

class FolderPathService : public PathService {
 public:
  explicit FolderPathService(std::filesystem::path root) : root_(std::move(root)) {}
  std::optional<std::string> applicationSupportDirectory() const override { return (root_ / "support").string(); }
  std::optional<std::string> documentsDirectory() const override { return (root_ / "documents").string(); }

 private:
  std::filesystem::path root_;
};

}  // namespace tavrin::test
