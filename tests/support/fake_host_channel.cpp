#include "support/fake_host_channel.h"

#include <QMetaObject>
#include <memory>

namespace tavrin::test {

FakeHostChannel::FakeHostChannel(QString name) : name_(std::move(name)) {}

void FakeHostChannel::invokeMethod(const QString& method, const QVariant& arguments, ReplyHandler onReply) {
  calls_.push_back({method, arguments});
  auto canned = canned_.find(method);
  if (canned == canned_.end()) {
    pending_.push_back({method, std::move(onReply)});
    return;
  }
  QMetaObject::invokeMethod(
      &context_, [onReply = std::move(onReply), reply = canned->second] { onReply(reply); }, Qt::QueuedConnection);
}

bool FakeHostChannel::replyTo(const QString& method, HostReply reply) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->method != method) continue;
    auto onReply = std::move(it->onReply);
    pending_.erase(it);
    onReply(std::move(reply));
    return true;
  }
  return false;
}

std::optional<HostReply> FakeHostChannel::callFromHost(const QString& method, const QVariant& arguments) {
  if (!handler_) return std::nullopt;
  auto answer = std::make_shared<std::optional<HostReply>>();
  handler_(method, arguments, [answer](HostReply reply) { *answer = std::move(reply); });
  return *answer;
}

}  // namespace tavrin::test
