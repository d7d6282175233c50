#pragma once

#include <QNetworkAccessManager>
#include <QUrl>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "notices/information_settings_source.h"
#include "platform/clock.h"

namespace tavrin {

// The information settings fetched with one HTTP GET and no extra headers. What comes from the
// server is bounded: the whole answer must arrive within the time limit (start-up waits for it),
// a body larger than the size limit is refused as it arrives, and a redirect is followed only to
// an https address. UI thread only; the clock must outlive it. A fetch still running when the
// source goes never completes: what awaits it goes with the source's owner.
class HttpInformationSettingsSource : public InformationSettingsSource {
 public:
  struct Limits {
    std::chrono::milliseconds timeLimit{5000};
    std::size_t maxBytes = 1024 * 1024;
  };

  HttpInformationSettingsSource(QUrl url, Clock& clock, Limits limits);
  ~HttpInformationSettingsSource() override;
  HttpInformationSettingsSource(const HttpInformationSettingsSource&) = delete;
  HttpInformationSettingsSource& operator=(const HttpInformationSettingsSource&) = delete;

  // Adopts the answer of a fetch begun early, if one is pending; otherwise fetches now.
  QCoro::Task<InformationFetchResult> fetch() override;
  // Begins the next fetch now, so that start-up does its other work while the answer comes; the
  // time limit runs from here. Does nothing while an early fetch is pending.
  void startEarly();

 private:
  class Request;
  // A fetch begun early: its answer, or the fetch that waits for it.
  struct Early {
    std::optional<InformationFetchResult> result;
    std::function<void(InformationFetchResult)> waiting;
  };

  QNetworkReply* get();

  QUrl url_;
  Clock& clock_;
  Limits limits_;
  QNetworkAccessManager network_;
  std::vector<std::shared_ptr<Request>> running_;
  std::shared_ptr<Early> early_;
};

}  // namespace tavrin
