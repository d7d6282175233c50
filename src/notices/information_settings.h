#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrin {

// The information settings: the published release and the notices, as read from the XML file on
// the maker's web server (see InformationSettingsFunc). Immutable values.

// The published release.
struct UpdateInfo {
  // Dotted numbers such as "2.14.1".
  std::string version;
  // The download page; opened only when it is an https address.
  std::string uri;

  std::string toString() const;
  bool operator==(const UpdateInfo&) const = default;
};

// One notice.
struct NotificationData {
  std::int64_t id = 0;
  std::string text;
  // The page the notice links to; opened only when it is an https address.
  std::optional<std::string> uri;

  // Shows the id and the text only.
  std::string toString() const;
  bool operator==(const NotificationData&) const = default;
};

struct NotificationDataList {
  // None when the list element holds no notice; in display order.
  std::optional<std::vector<NotificationData>> notificationDataList;

  std::string toString() const;
  bool operator==(const NotificationDataList&) const = default;
};

struct InformationSettings {
  UpdateInfo updateInfo;
  // None when the file has no list element.
  std::optional<NotificationDataList> notificationDataList;

  std::string toString() const;
  bool operator==(const InformationSettings&) const = default;
};

}  // namespace tavrin
