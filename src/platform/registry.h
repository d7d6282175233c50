#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace tavrin {

// The process-wide address book of single instances (the log, the application model, the
// controllers...), looked up by type. An instance may be registered under a base type, so that
// users find it by its interface: `Registry::put<Base>(std::make_shared<Derived>())`.
// Look-ups belong in the composition root; classes receive what they use through their
// constructors. Thread-safe; `reset` is for tests.
class Registry {
 public:
  // Registers `instance` as the single T, replacing any earlier one.
  template <typename T>
  static void put(std::shared_ptr<T> instance) {
    if (!instance) throw std::invalid_argument("Registry::put needs an instance");
    // typeid ignores const, so put<const T> and get<const T> use the same entry as T.
    store(typeid(T), std::shared_ptr<void>(std::const_pointer_cast<std::remove_cv_t<T>>(std::move(instance))));
  }

  template <typename T, typename... Args>
  static T& emplace(Args&&... args) {
    auto instance = std::make_shared<T>(std::forward<Args>(args)...);
    put<T>(instance);
    return *instance;
  }

  // The registered T; fails with a logic error naming the type when there is none.
  template <typename T>
  static T& get() {
    auto instance = find<T>();
    if (!instance) throw std::logic_error(std::string("No instance registered for ") + typeid(T).name());
    return *instance;
  }

  // The registered T, or null.
  template <typename T>
  static std::shared_ptr<T> find() {
    return std::static_pointer_cast<T>(load(typeid(T)));
  }

  template <typename T>
  static bool contains() {
    return load(typeid(T)) != nullptr;
  }

  template <typename T>
  static void remove() {
    erase(typeid(T));
  }

  // Drops every instance. Instances are released outside the lock, so their destructors may use
  // the registry.
  static void reset();

 private:
  static void store(std::type_index type, std::shared_ptr<void> instance);
  static std::shared_ptr<void> load(std::type_index type);
  static void erase(std::type_index type);
};

}  // namespace tavrin
