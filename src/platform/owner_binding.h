#pragma once

#include "platform/subscription.h"

class QObject;

namespace tavrin {

// Ties a subscription's life to a QObject: the subscription is reset when the owner is destroyed.
// The binding is a hidden child object of the owner, so it must be made on the owner's thread.
class OwnerBinding {
 public:
  static void bind(QObject* owner, Subscription subscription);
};

}  // namespace tavrin
