#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>

#include "engine/operator/tesmo_error_code.h"

namespace tavrin {

// The kind of an installed dictionary.
enum class SystemDictionaryTypeEnum { lang, voice };

// The engine operator's dictionary operations, as the system dictionary managers use them. The
// engine operator serves them: every call is queued on its engine worker and answered in order; a
// voice dictionary load goes on the low-priority queue (after every waiting normal command), all else
// on the normal queue. Called on the UI thread only.
class SystemDictionaryOperator {
 public:
  virtual ~SystemDictionaryOperator() = default;

  // lang: {"cmd": "loadLangDic", "key", "path"}; voice: {"cmd": "loadVoiceDic", "key", "path"} at low priority.
  virtual QCoro::Task<TesmoErrorCode> loadSystemDic(std::string key, std::string path,
                                                    SystemDictionaryTypeEnum type) = 0;
  // {"cmd": "unloadLangDic" or "unloadVoiceDic", "key"}.
  virtual QCoro::Task<TesmoErrorCode> unloadSystemDic(std::string key, SystemDictionaryTypeEnum type) = 0;
  // {"cmd": "getLangDicVersion", "key"}: the "version" of the reply's data, or nothing.
  virtual QCoro::Task<std::optional<std::string>> getLangDicVersion(std::string key) = 0;
  // {"cmd": "unloadDics", "keyList"}; a failure is logged by the operator, never reported.
  virtual QCoro::Task<void> unloadDics(std::vector<std::string> keyList) = 0;
};

}  // namespace tavrin
