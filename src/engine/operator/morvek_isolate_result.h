#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/morvek/error_code.h"
#include "engine/operator/isolate_process_enum.h"
#include "engine/operator/morvek_synthesis_record.h"

namespace tavrin {

// One record the engine worker sends to the UI side: which command (or step) it answers, whether
// it ends the command, where a failure happened, the engine's code and the command's results.
// Crosses the worker boundary as it is (moved); the replies of a synthesis carry their data as a
// typed record, so their audio is never encoded. The JSON form is for logs and tests.
class MorvekIsolateResult {
 public:
  MorvekIsolateResult(std::string cmd, IsolateProcessEnum processType, std::string breakLocation, ErrorCode errorCode,
                      std::string errorMsg, nlohmann::ordered_json data = nlohmann::ordered_json::object());
  // A reply of a synthesis command, its data typed.
  MorvekIsolateResult(std::string cmd, IsolateProcessEnum processType, std::string breakLocation, ErrorCode errorCode,
                      std::string errorMsg, MorvekSynthesisRecord synthesis);

  const std::string& cmd() const { return cmd_; }
  IsolateProcessEnum processType() const { return processType_; }
  const std::string& breakLocation() const { return breakLocation_; }
  ErrorCode errorCode() const { return errorCode_; }
  const std::string& errorMsg() const { return errorMsg_; }
  // Always an object; for a synthesis reply, the JSON form of its record (built when first asked).
  const nlohmann::ordered_json& data() const;
  // The typed data of a synthesis reply; null for every other record.
  const MorvekSynthesisRecord* synthesis() const { return synthesis_ ? &*synthesis_ : nullptr; }

  MorvekIsolateResult withCmd(std::string value) const;
  MorvekIsolateResult withProcessType(IsolateProcessEnum value) const;
  MorvekIsolateResult withBreakLocation(std::string value) const;
  MorvekIsolateResult withErrorCode(ErrorCode value) const;
  MorvekIsolateResult withErrorMsg(std::string value) const;
  MorvekIsolateResult withData(nlohmann::ordered_json value) const;

  // Keys in field order; deep comparison of `data`, key order included.
  bool operator==(const MorvekIsolateResult& other) const;
  std::size_t hash() const;

  // "MorvekIsolateResult(cmd: …, processType: IsolateProcessEnum.complete, …, data: {…})".
  std::string toString() const;

  // {"cmd","processType","breakLocation","errorCode","errorMsg","data"}; the code by its bare name.
  nlohmann::ordered_json toJson() const;
  std::string toJsonText() const;
  // `cmd` is required; the other keys take complete, "", ok, "" and {} when absent. Throws
  // std::invalid_argument for a wrong type or an unknown process type or code name. The data of
  // a synthesis reply is read back into its typed record when it has that record's form.
  static MorvekIsolateResult fromJson(const nlohmann::ordered_json& json);
  static MorvekIsolateResult fromJsonText(const std::string& text);

 private:
  std::string cmd_;
  IsolateProcessEnum processType_;
  std::string breakLocation_;
  ErrorCode errorCode_;
  std::string errorMsg_;
  mutable nlohmann::ordered_json data_;  // for a synthesis reply, built from its record on demand
  std::optional<MorvekSynthesisRecord> synthesis_;
  mutable bool dataBuilt_ = true;
};

}  // namespace tavrin
