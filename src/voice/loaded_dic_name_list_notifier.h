#pragma once

#include <string>
#include <vector>

#include <QObject>

namespace tavrin {

// The voice keys the engine has loaded, in load order; screens and commands test membership to know
// which characters can speak. Every change publishes a new list through `changed`. UI thread only.
class LoadedDicNameListNotifier : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  const std::vector<std::string>& value() const { return value_; }
  bool contains(const std::string& key) const;

  // Appends the key.
  void addDicName(const std::string& key);
  // Drops every occurrence of the key (a voice the engine unloaded can no longer speak); publishes only
  // when the key was listed.
  void removeDicName(const std::string& key);

 signals:
  void changed(const std::vector<std::string>& value);

 private:
  std::vector<std::string> value_;
};

}  // namespace tavrin
