#pragma once

#include <filesystem>

#include <QCoro/QCoroTask>

namespace tavrin {

// What the application model needs of the external audio items: loading their settings at
// start-up and unloading their keyword dictionary at shutdown. UI thread only.
class ExternalAudioItems {
 public:
  virtual ~ExternalAudioItems() = default;
  virtual QCoro::Task<void> load(std::filesystem::path settingsFile) = 0;
  virtual QCoro::Task<void> unloadEkdic() = 0;
};

}  // namespace tavrin
