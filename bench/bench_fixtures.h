#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tavrin::bench {

// The fixtures that the runs of a benchmark program share (an engine, a world of blocks), made on
// first use and ended by the program's main while its Qt application still stands, the last made
// first. A fixture kept in a function's static would end in the C library's exit handlers, after
// main, with its Qt objects outliving the application.
class SharedFixtures {
 public:
  // The one fixture of type T, default-constructed on first use.
  template <class T>
  static T& get() {
    for (auto& [type, object] : fixtures()) {
      if (type == std::type_index(typeid(T))) return *static_cast<T*>(object.get());
    }
    auto object = std::make_shared<T>();
    T& made = *object;
    fixtures().emplace_back(std::type_index(typeid(T)), std::move(object));
    return made;
  }

  // Ends every fixture, the last made first. Called by main only.
  static void releaseAll() {
    auto& all = fixtures();
    while (!all.empty()) all.pop_back();
  }

 private:
  static std::vector<std::pair<std::type_index, std::shared_ptr<void>>>& fixtures() {
    static std::vector<std::pair<std::type_index, std::shared_ptr<void>>> all;
    return all;
  }
};

}  // namespace tavrin::bench
