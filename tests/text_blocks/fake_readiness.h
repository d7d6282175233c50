#pragma once

#include <set>
#include <string>

#include "platform/signal.h"
#include "text_blocks/text_editor_services.h"

namespace tavrin::test {

// Every character is available and ready unless listed otherwise.
class FakeReadiness : public CharacterReadiness {
 public:
  bool isAvailable(const std::string& key) const override { return !unavailable.contains(key); }
  bool isReady(const std::string& key) const override { return !loading.contains(key); }
  Signal<>& changed() override { return changed_; }
  void publish() { changed_.publish(); }
  std::set<std::string> unavailable;
  std::set<std::string> loading;

 private:
  Signal<> changed_;
};

}  // namespace tavrin::test
