#include "platform/owner_binding.h"

#include <QObject>
#include <stdexcept>
#include <utility>

namespace tavrin {

namespace {

// Child of the owner; destroying it (with its parent) detaches the subscription.
class SubscriptionHolder : public QObject {
 public:
  SubscriptionHolder(QObject* owner, Subscription subscription)
      : QObject(owner), subscription_(std::move(subscription)) {}

 private:
  Subscription subscription_;
};

}  // namespace

void OwnerBinding::bind(QObject* owner, Subscription subscription) {
  if (owner == nullptr) throw std::invalid_argument("A watcher needs an owner");
  new SubscriptionHolder(owner, std::move(subscription));
}

}  // namespace tavrin
