#pragma once

#include <QCoro/QCoroTask>
#include <optional>
#include <string>

namespace tavrin {

// Why a fetch of the information settings gave no file.
enum class InformationFetchFailure {
  transport,        // no connection, a TLS or protocol error
  status,           // an answer other than 200
  timeLimit,        // no complete answer within the time limit
  tooLarge,         // the answer is larger than any information file may be
  redirectRefused,  // a redirect to an address that is not https
};

// What one fetch gave: the body of a 200 answer, or the failure with its message (not shown).
struct InformationFetchResult {
  std::optional<std::string> body;
  std::optional<InformationFetchFailure> failure;
  std::string message;

  static InformationFetchResult ok(std::string body) { return {std::move(body), std::nullopt, {}}; }
  static InformationFetchResult failed(InformationFetchFailure failure, std::string message) {
    return {std::nullopt, failure, std::move(message)};
  }
};

// One GET of the information-settings file. UI thread only.
class InformationSettingsSource {
 public:
  virtual ~InformationSettingsSource() = default;
  // Completes once the answer has arrived or the fetch has failed; never throws.
  virtual QCoro::Task<InformationFetchResult> fetch() = 0;
};

}  // namespace tavrin
