#pragma once

#include <optional>
#include <string>

#include <QCoro/QCoroTask>

#include "audio/external_audio_engine.h"
#include "core/log/log_sink.h"
#include "user_dictionary/user_dic_entry.h"

namespace tavrin {

// An external audio item as an entry of the keyword dictionary: `index` is the item's position in
// its list, `headline` its keyword, and the entry replaces the keyword by a sentence holding only
// the control tag that plays the audio registered under `key`.
class ExternalAudioEntry : public UserDicEntry {
 public:
  static constexpr const char* kTagPrefix = "AUDIO key=";

  ExternalAudioEntry(int index, std::string headline, std::string key, bool enable)
      : UserDicEntry{index, std::move(headline)}, key_(std::move(key)), enable_(enable) {}

  const std::string& key() const { return key_; }
  bool enable() const { return enable_; }

  // The control tag: "AUDIO key=" directly followed by the key.
  std::string tag() const { return kTagPrefix + key_; }

  // Why a key cannot go into the control tag, or nothing when it can. The engine reads the tag's
  // parameters up to blanks and tag punctuation, so a key holding them would add parameters of its
  // own to the tag (or end it).
  static std::optional<std::string> keyRefusal(const std::string& key);

  // The entry's line of the keyword dictionary (compact JSON, no line end): the keyword, the
  // engine's stored form of the sentence with the tag, bounds and match mode. Nothing when the
  // engine cannot encode the sentence. Logs the plain sentence and the entry at debug level.
  static QCoro::Task<std::optional<std::string>> getJsonString(ExternalAudioEngine& engine, LogSink& log,
                                                               ExternalAudioEntry entry);

  bool operator==(const ExternalAudioEntry&) const = default;

 private:
  std::string key_;
  bool enable_ = false;
};

}  // namespace tavrin
