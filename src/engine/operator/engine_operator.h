#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>

#include "core/log/log_sink.h"
#include "core/tuning/tuning_data.h"
#include "engine/error_code.h"
#include "engine/operator/engine_character.h"
#include "engine/operator/engine_operator_settings.h"
#include "engine/operator/morvek_operator.h"
#include "engine/operator/morvek_synthesis_data.h"
#include "engine/operator/system_dictionary_operator.h"
#include "engine/operator/user_dictionary_type_enum.h"
#include "platform/clock.h"
#include "platform/subscription.h"

namespace tavrin {

// The only way the rest of the editor reaches the speech engine. Every operation queues its
// command(s) on the one engine worker and is answered in order; engine failures come back as
// TesmoErrorCode values and are never shown to the user from here. Created once by the
// application model and kept in the registry. UI thread only.
class EngineOperator : public SystemDictionaryOperator {
 public:
  // (text block index, ends the unit, the unit's total milliseconds on the record that ends it,
  // the chunk, the chunk's sample rate)
  using SynthesizedDataCallback =
      std::function<void(int textBlockIndex, bool isUnitEnd, std::optional<double> unitTotalMsec,
                         const MorvekSynthesisData& chunk, int sampleRate)>;

  // `engineLibraryPath`: the engine library of the standard paths. `handler` is the worker's
  // body; tests pass scripted ones.
  EngineOperator(std::shared_ptr<LogSink> log, std::shared_ptr<EngineOperatorSettings> settings,
                 std::filesystem::path engineLibraryPath, Clock& clock,
                 MorvekOperator::Handler handler = &MorvekIsolate::morvekHandler);

  // Starts the worker and the engine library. Throws std::runtime_error "Failed Morvek
  // initialized." when the engine does not answer ok (after logging the code).
  QCoro::Task<void> init();
  QCoro::Task<void> abort();
  // Aborts and ends the engine and the worker; logs a failure, never throws.
  QCoro::Task<void> dispose();

  // The caller keeps the subscription. Every record of every request; `chunk.talkerId` names the
  // request.
  [[nodiscard]] Subscription getMorvekSynthesizedDataSubjectListener(SynthesizedDataCallback callback);
  // The same records, typed; `requestId` names the request each belongs to.
  [[nodiscard]] Subscription listenSynthesizedData(std::function<void(const MorvekSynthesisRecord&)> listener);
  // An id for a synthesis request not yet running, to pass to tuningDataToAudioRawData so that a
  // listener can tell that request's records from the others'.
  std::string newSynthesisRequestId() const;

  QCoro::Task<TesmoErrorCode> loadSystemDic(std::string key, std::string path, SystemDictionaryTypeEnum type) override;
  QCoro::Task<TesmoErrorCode> unloadSystemDic(std::string key, SystemDictionaryTypeEnum type) override;
  QCoro::Task<std::optional<std::string>> getLangDicVersion(std::string key) override;
  QCoro::Task<void> unloadDics(std::vector<std::string> keyList) override;
  // A word dictionary needs `binPath` (the compiled file): throws std::invalid_argument
  // "バイナリ辞書(binPath)のパスを入れてください" without it, sending nothing.
  QCoro::Task<TesmoErrorCode> loadUserDic(std::string key, std::string path, UserDictionaryTypeEnum type,
                                          std::optional<std::string> binPath = std::nullopt);
  QCoro::Task<TesmoErrorCode> unloadUserDic(std::string key, UserDictionaryTypeEnum type);
  QCoro::Task<TesmoErrorCode> pathSetAdd(std::string key, std::string path);
  QCoro::Task<TesmoErrorCode> pathSetRemove(std::string key);

  // The text's sentences, trimmed; empty for a cancelled analysis. Throws std::runtime_error on
  // an engine failure or a sentence range that does not lie on the text's UTF-8 bytes.
  QCoro::Task<std::vector<std::string>> getSplitTextList(std::string text);
  // Nothing only when the request could not be made or decoded; a cancelled or failed analysis
  // gives tuning data without sentences. Throws ImKanaError for a voice of another engine kind.
  QCoro::Task<std::optional<TuningData>> textToTuningData(EngineCharacter character, std::string text);
  // The stored form of the tuning data's intermediate language.
  QCoro::Task<std::string> tuningDataToJsonImStr(TuningData tuningData);
  QCoro::Task<TuningData> jsonImStrToTuningData(std::string stored, std::vector<std::string> styleNames);
  // jsonImStrToTuningData for many stored texts with one engine request; `styleNamesList` holds the
  // style names for the text of the same index. One entry per text, in order: nothing where the
  // single call would have thrown (the text could not be decoded or read). Never throws.
  QCoro::Task<std::vector<std::optional<TuningData>>> jsonImStrListToTuningData(
      std::vector<std::string> storedList, std::vector<std::vector<std::string>> styleNamesList);
  // Throw std::runtime_error "[Morvek Error: <code>] encode()" / "... decode()" unless ok.
  QCoro::Task<std::string> encodeImStr(std::string plain);
  QCoro::Task<std::string> decodeImStr(std::string cipher);

  // Synthesises one block; its audio arrives on the synthesized-data subject while this runs,
  // under `requestId` (a fresh id when not given; see newSynthesisRequestId).
  QCoro::Task<TesmoErrorCode> tuningDataToAudioRawData(int playbackPosition, EngineCharacter character,
                                                       TuningData tuningData, int textBlockIndex,
                                                       std::optional<std::string> requestId = std::nullopt);

  TesmoErrorCode toTesmoErrorCode(ErrorCode code);

  MorvekOperator& morvekOperator() { return morvek_; }

 private:
  struct CodeAndValue {
    ErrorCode code;
    std::optional<std::string> value;
  };
  QCoro::Task<CodeAndValue> protect(MorvekCommandKind kind, std::string input);
  // Where the reader of the intermediate language reports a relocation it had to give up.
  std::function<void(const std::string&)> relocationLog() const;
  QCoro::Task<TesmoErrorCode> sendForCode(MorvekCommand command,
                                          MorvekIsolateQueuePriority priority = MorvekIsolateQueuePriority::normal);

  std::shared_ptr<LogSink> log_;
  std::shared_ptr<EngineOperatorSettings> settings_;
  std::filesystem::path engineLibraryPath_;
  MorvekOperator morvek_;
};

}  // namespace tavrin
