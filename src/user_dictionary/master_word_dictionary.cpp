#include "user_dictionary/master_word_dictionary.h"

#include <charconv>
#include <system_error>

#include "core/app_error.h"
#include "core/files/file_bytes.h"
#include "core/json/bounded_json.h"
#include "core/text/string_split.h"

namespace tavrin {

namespace {

using Json = nlohmann::ordered_json;

const char* const kConversionFailed = "マスター単語辞書の変換に失敗しました。";

const Json& member(const Json& object, const char* key, Json::value_t type) {
  if (!object.is_object() || !object.contains(key)) throw AppError(std::string("missing key: ") + key);
  const auto& value = object.at(key);
  const bool matches = type == Json::value_t::number_integer ? value.is_number_integer() : value.type() == type;
  if (!matches) throw AppError(std::string("wrong type: ") + key);
  return value;
}

const std::string& textMember(const Json& object, const char* key) {
  return member(object, key, Json::value_t::string).get_ref<const std::string&>();
}

std::optional<long long> strictNumber(std::string_view text) {
  long long value = 0;
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The file's version integers, checked as integers.
std::vector<long long> versionOf(const Json& json) {
  const auto& list = member(member(json, "header", Json::value_t::object), "version", Json::value_t::array);
  std::vector<long long> version;
  for (const auto& part : list) {
    if (!part.is_number_integer()) throw AppError("wrong type: version");
    version.push_back(part.get<long long>());
  }
  return version;
}

MasterWordEntry toEntry(const Json& word, int number) {
  const auto& headline = textMember(word, "word");
  const auto& read = textMember(word, "read");
  const auto& accent = textMember(word, "accent");
  const auto priority = member(word, "priority", Json::value_t::number_integer).get<long long>();
  const auto& pos = textMember(word, "pos");
  const auto subType = MasterWordSubTypeEnumFunc::fromCode(textMember(word, "wordId"));
  if (!subType) throw AppError("unknown wordId: " + textMember(word, "wordId"));
  const auto made = WordEntry::fromStrings(accent, headline, std::to_string(priority), pos, read);
  if (!made.ok()) throw AppError(std::string(kConversionFailed) + "\n" + made.error);
  const auto type = MasterWordTypeEnumFunc::find(made.entry->wordType(), *subType);
  if (!type) throw AppError(std::string(kConversionFailed) + "原因不明のエラーです。");
  return MasterWordEntry(number, headline, *type, made.entry->priority(), made.entry->accentList());
}

}  // namespace

namespace MasterWordDictionaryJsonFunc {

std::vector<MasterWordEntry> toEntryList(const Json& json) {
  versionOf(json);
  const auto& words = member(member(json, "body", Json::value_t::object), "words", Json::value_t::array);
  std::vector<MasterWordEntry> entries;
  entries.reserve(words.size());
  for (const auto& word : words) entries.push_back(toEntry(word, static_cast<int>(entries.size())));
  return entries;
}

Json fromEntryList(const std::vector<MasterWordEntry>& entries, const std::string& version) {
  const auto parts = StringSplit::split(version, '.');
  Json numbers = Json::array();
  for (const auto& part : parts) {
    const auto number = strictNumber(part);
    if (!number) break;
    numbers.push_back(*number);
  }
  if (parts.size() != 3 || numbers.size() != 3) {
    throw ArgumentError("バージョンが不正です。プログラムが管理するバージョンを見直してください。");
  }
  Json words = Json::array();
  for (const auto& entry : entries) {
    Json word = Json::object();
    word["word"] = entry.headline;
    word["read"] = entry.getYomi();
    word["accent"] = entry.getAccentString();
    word["priority"] = entry.priority();
    word["pos"] = std::string(WordTypeEnumInfo::pos(MasterWordTypeEnumFunc::wordType(entry.wordType())));
    word["wordId"] = std::string(MasterWordSubTypeEnumFunc::code(MasterWordTypeEnumFunc::subType(entry.wordType())));
    words.push_back(std::move(word));
  }
  Json json = Json::object();
  json["header"] = Json{{"version", numbers}};
  json["body"] = Json{{"words", std::move(words)}};
  return json;
}

}  // namespace MasterWordDictionaryJsonFunc

MasterWordDictionary::MasterWordDictionary(std::filesystem::path path, LogSink& log, EnvironmentUserDicConfig config)
    : UserDictionary<MasterWordEntry>(std::move(path)), log_(log), config_(std::move(config)) {}

std::string MasterWordDictionary::logMessage(const std::string& message) const {
  return message + "\n    path: " + path().string();
}

ReadUserDicResult<MasterWordEntry> MasterWordDictionary::readContents() const {
  std::error_code ignored;
  if (!std::filesystem::exists(path(), ignored)) {
    log_.warning(logMessage("This master-word-dictionary is not exist."));
    return returnReadResult(UserDicOperationResult::failureNotExist);
  }
  try {
    std::string error;
    const auto text = FileBytes::read(path(), error);
    if (!text) throw AppError(error);
    if (text->empty()) return returnReadResult(UserDicOperationResult::success);
    const auto json = BoundedJson::parse(*text);
    const auto version = versionOf(json);
    std::string versionText;
    for (const auto part : version) versionText += (versionText.empty() ? "" : ".") + std::to_string(part);
    const long long major = version.empty() ? 0 : version.front();
    const auto configured = StringSplit::split(config_.version(), '.');
    const long long supportedMajor = config_.version().empty() ? 0 : strictNumber(configured.front()).value_or(0);
    if (major > supportedMajor) {
      log_.warning(logMessage("This master-word-dictionary version (V" + versionText + ") is Unsupported."));
      return returnReadResult(UserDicOperationResult::failureBadFormat);
    }
    return returnReadResult(UserDicOperationResult::success, MasterWordDictionaryJsonFunc::toEntryList(json));
  } catch (const std::exception&) {
    log_.warning(logMessage("Failed to read this master-word-dictionary."));
    return returnReadResult(UserDicOperationResult::failureBadFormat);
  }
}

WriteUserDicResult MasterWordDictionary::writeEntries(const std::vector<MasterWordEntry>& entries) const {
  const auto json = MasterWordDictionaryJsonFunc::fromEntryList(entries, config_.version());
  auto written = writeContents(json.dump());
  if (UserDicOperationResultStatusMethods::isNotSuccess(written.result)) {
    log_.warning(logMessage("writeContents: Failed to write this master-word-dictionary. " +
                            UserDicOperationResultStatusMethods::text(written.result)));
  }
  return written;
}

WriteUserDicResult MasterWordDictionary::editLine(std::optional<int> entryNumber, const MasterWordEntry& entry) const {
  try {
    auto read = readContents();
    if (UserDicOperationResultStatusMethods::isNotSuccess(read.result)) {
      log_.warning(logMessage("Failed to read this master-word-dictionary."));
      return returnWriteResult(read.result);
    }
    auto& entries = read.entryList;
    if (!entryNumber) {
      entries.push_back(MasterWordEntry::from(entry).withIndex(static_cast<int>(entries.size())));
    } else if (*entryNumber < 0) {
      throw RangeError("negative entry number");
    } else if (static_cast<std::size_t>(*entryNumber) >= entries.size()) {
      log_.warning(logMessage("Failed to edit master-word. (index: " + std::to_string(*entryNumber) + ")"));
      return returnWriteResult(UserDicOperationResult::failureUnknown);
    } else {
      entries[static_cast<std::size_t>(*entryNumber)] = entry;
    }
    return writeEntries(entries);
  } catch (const std::exception&) {
    log_.warning(logMessage("Failed to write this master-word-dictionary. " +
                            UserDicOperationResultStatusMethods::text(UserDicOperationResult::failureUnknown)));
    return returnWriteResult(UserDicOperationResult::failureUnknown);
  }
}

WriteUserDicResult MasterWordDictionary::deleteLine(int entryNumber) const {
  try {
    auto read = readContents();
    if (UserDicOperationResultStatusMethods::isNotSuccess(read.result)) {
      log_.warning(logMessage("Failed to read this master-word-dictionary. " +
                              UserDicOperationResultStatusMethods::text(read.result)));
      return returnWriteResult(read.result);
    }
    auto& entries = read.entryList;
    if (entryNumber < 0) throw RangeError("negative entry number");
    if (static_cast<std::size_t>(entryNumber) >= entries.size()) {
      log_.warning(logMessage("Failed to delete master-word. (index: " + std::to_string(entryNumber) + ")"));
      return returnWriteResult(UserDicOperationResult::failureUnknown);
    }
    entries.erase(entries.begin() + entryNumber);
    return writeEntries(entries);
  } catch (const std::exception&) {
    log_.warning(logMessage("Failed to write this master-word-dictionary. " +
                            UserDicOperationResultStatusMethods::text(UserDicOperationResult::failureUnknown)));
    return returnWriteResult(UserDicOperationResult::failureUnknown);
  }
}

}  // namespace tavrin
