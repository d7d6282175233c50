#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/interlanguage/interlanguage.h"
#include "illust/illust_model.h"
#include "voice/voice_dic_info.h"

namespace tavrin {

// An installed voice: its key, the path of its dictionary file, the engine that speaks it (`morvek`
// for every asset the system builds), its illustration set and its info record. Equality compares the illustration set
// by identity and everything else by value.
class VoiceAsset {
 public:
  static constexpr int defaultF0 = 220;

  VoiceAsset(std::string dicName, std::string dicPath, TtsEngineEnum engine, int f0,
             std::shared_ptr<const IllustModel> illust, VoiceDicInfo info);

  // The placeholder for a voice that is not installed: no path, an empty illustration set, every info
  // field at its default.
  static VoiceAsset fromDicName(const std::string& key);

  const std::string& dicName() const { return dicName_; }
  const std::string& dicPath() const { return dicPath_; }
  TtsEngineEnum engine() const { return engine_; }
  int f0() const { return f0_; }
  const std::shared_ptr<const IllustModel>& illust() const { return illust_; }
  const VoiceDicInfo& info() const { return info_; }

  VoiceAsset withDicPath(std::string value) const;
  VoiceAsset withIllust(std::shared_ptr<const IllustModel> value) const;
  VoiceAsset withInfo(VoiceDicInfo value) const;

  bool operator==(const VoiceAsset&) const = default;

  // {"dicName", "dicPath", "engine", "f0", "illust", "info"}; only written.
  nlohmann::ordered_json toJson() const;

  static const char* engineText(TtsEngineEnum engine) { return engine == TtsEngineEnum::morvek ? "Morvek5" : "Quenda"; }

 private:
  std::string dicName_;
  std::string dicPath_;
  TtsEngineEnum engine_;
  int f0_;
  std::shared_ptr<const IllustModel> illust_;
  VoiceDicInfo info_;
};

}  // namespace tavrin
