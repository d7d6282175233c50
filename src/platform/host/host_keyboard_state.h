#pragma once

#include <Qt>
#include <set>

namespace tavrin {

// The keys held down at this moment, as the host has seen them pressed and not yet released.
// UI thread only.
class HostKeyboardState {
 public:
  virtual ~HostKeyboardState() = default;

  virtual std::set<Qt::Key> pressedKeys() const = 0;
  virtual Qt::KeyboardModifiers modifiers() const = 0;

  bool isPressed(Qt::Key key) const { return pressedKeys().contains(key); }
};

}  // namespace tavrin
