#include "notices/http/http_information_settings_source.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslSocket>
#include <algorithm>
#include <future>
#include <utility>

#include "platform/callback_awaiter.h"

namespace tavrin {

namespace {

constexpr int kMaxRedirects = 5;

}  // namespace

// One GET in flight: gathers the body within the limits and completes once.
class HttpInformationSettingsSource::Request {
 public:
  using Complete = std::function<void(InformationFetchResult)>;

  Request(QNetworkReply* reply, Clock& clock, Limits limits, Complete complete)
      : reply_(reply), timer_(clock.createTimer()), limits_(limits), complete_(std::move(complete)) {
    timer_->startOneShot(limits_.timeLimit, [this] {
      fail(InformationFetchFailure::timeLimit, "readInformationSettings(): no answer within the time limit");
    });
    connections_.push_back(QObject::connect(reply_, &QNetworkReply::metaDataChanged, reply_, [this] {
      const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
      if (length.isValid() && length.toULongLong() > limits_.maxBytes) refuseSize();
    }));
    connections_.push_back(QObject::connect(reply_, &QNetworkReply::readyRead, reply_, [this] {
      body_ += reply_->readAll().toStdString();
      if (body_.size() > limits_.maxBytes) refuseSize();
    }));
    connections_.push_back(QObject::connect(reply_, &QNetworkReply::redirected, reply_, [this](const QUrl& target) {
      if (target.scheme() == QStringLiteral("https")) {
        emit reply_->redirectAllowed();
      } else {
        fail(InformationFetchFailure::redirectRefused, "readInformationSettings(): a redirect to a non-https address");
      }
    }));
    connections_.push_back(QObject::connect(reply_, &QNetworkReply::finished, reply_, [this] { finish(); }));
  }

  ~Request() { abort(); }

  bool done() const { return !complete_; }

 private:
  void refuseSize() { fail(InformationFetchFailure::tooLarge, "readInformationSettings(): the answer is too large"); }

  void finish() {
    if (done()) return;
    body_ += reply_->readAll().toStdString();
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (body_.size() > limits_.maxBytes) {
      refuseSize();
    } else if (status.isValid() && status.toInt() != 200) {
      fail(InformationFetchFailure::status, "Failed to access information settings.");
    } else if (reply_->error() != QNetworkReply::NoError || !status.isValid()) {
      fail(InformationFetchFailure::transport, "readInformationSettings(): " + reply_->errorString().toStdString());
    } else {
      end(InformationFetchResult::ok(std::move(body_)));
    }
  }

  void fail(InformationFetchFailure failure, std::string message) {
    if (done()) return;
    end(InformationFetchResult::failed(failure, std::move(message)));
  }

  // Lets the reply go, then completes the awaiting fetch, which goes on at once: nothing of this
  // request is touched after that.
  void end(InformationFetchResult result) {
    abort();
    std::exchange(complete_, {})(std::move(result));
  }

  void abort() {
    timer_->stop();
    if (!reply_) return;
    QNetworkReply* reply = std::exchange(reply_, nullptr);
    for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
    reply->abort();
    reply->deleteLater();
  }

  QNetworkReply* reply_;
  std::unique_ptr<Timer> timer_;
  Limits limits_;
  Complete complete_;
  std::string body_;
  std::vector<QMetaObject::Connection> connections_;
};

HttpInformationSettingsSource::HttpInformationSettingsSource(QUrl url, Clock& clock, Limits limits)
    : url_(std::move(url)), clock_(clock), limits_(limits) {
#if QT_CONFIG(ssl)
  // The first request loads the TLS backend and its libraries, which takes a while. Loaded now on a
  // worker thread, they are ready when start-up fetches on the UI thread.
  // The source waits for it when it goes, so that no load is left running while the program ends.
  tlsLoaded_ = std::async(std::launch::async, [] { QSslSocket::supportsSsl(); });
#endif
}

HttpInformationSettingsSource::~HttpInformationSettingsSource() = default;

QNetworkReply* HttpInformationSettingsSource::get() {
  // Ended requests go here, not as they end: they end inside their own signal or timer.
  std::erase_if(running_, [](const auto& request) { return request->done(); });
  QNetworkRequest request(url_);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);
  return network_.get(request);
}

void HttpInformationSettingsSource::startEarly() {
  if (early_) return;
  auto early = std::make_shared<Early>();
  early_ = early;
  running_.push_back(std::make_shared<Request>(get(), clock_, limits_, [early](InformationFetchResult result) {
    if (early->waiting) {
      std::exchange(early->waiting, {})(std::move(result));
    } else {
      early->result = std::move(result);
    }
  }));
}

QCoro::Task<InformationFetchResult> HttpInformationSettingsSource::fetch() {
  if (std::shared_ptr<Early> early = std::exchange(early_, nullptr)) {
    if (early->result) co_return std::move(*early->result);
    // Named, not a temporary in the co_await: the compiler in use destroys such a temporary twice,
    // and this one holds a shared pointer.
    CallbackAwaiter<InformationFetchResult> answer(
        [early](CallbackAwaiter<InformationFetchResult>::Complete complete) { early->waiting = std::move(complete); });
    co_return co_await answer;
  }
  QNetworkReply* reply = get();
  InformationFetchResult result = co_await CallbackAwaiter<InformationFetchResult>(
      [this, reply](CallbackAwaiter<InformationFetchResult>::Complete complete) {
        running_.push_back(std::make_shared<Request>(reply, clock_, limits_, std::move(complete)));
      });
  co_return result;
}

}  // namespace tavrin
