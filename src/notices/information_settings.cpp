#include "notices/information_settings.h"

namespace tavrin {

std::string UpdateInfo::toString() const { return "UpdateInfo{version: " + version + ", uri: " + uri + "}"; }

std::string NotificationData::toString() const {
  return "NotificationData{id: " + std::to_string(id) + ", text: " + text + "}";
}

std::string NotificationDataList::toString() const {
  std::string list = "null";
  if (notificationDataList) {
    list = "[";
    for (const NotificationData& data : *notificationDataList) {
      if (list.size() > 1) list += ", ";
      list += data.toString();
    }
    list += "]";
  }
  return "NotificationDataList{notificationDataList: " + list + "}";
}

std::string InformationSettings::toString() const {
  return "InformationSettings{updateInfo: " + updateInfo.toString() +
         ", notificationDataList: " + (notificationDataList ? notificationDataList->toString() : "null") + "}";
}

}  // namespace tavrin
