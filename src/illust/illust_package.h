#pragma once

#include <optional>
#include <string>

namespace tavrin {

// One illustration package: a zip file in the packages folder that gives a character an
// illustration of its own. Every operation opens and reads the file afresh (within the bounds of a
// package, beyond which it counts as broken); nothing is cached, and nothing throws.
class IllustPackage {
 public:
  static constexpr const char* missingMessage = "イラストパッケージが存在しません。";
  static constexpr const char* unknownErrorMessage = "不明なエラーです。";
  static constexpr const char* missingFilePrefix = "・必要なファイルが不足しています: ";
  static constexpr const char* readmeMessage =
      "・readme.txt の読み込みに失敗しました（テキストファイルの文字エンコードがUTF-8ではない可能性があります）";
  static constexpr const char* bgColorMessage = "・bgcolor.txt のフォーマットが正しくありません";

  explicit IllustPackage(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  // The file name without its last four characters (the ".zip").
  std::string getName() const;
  // The bytes of the first entry named "icon.png" in any folder; nothing when there is none or the
  // file cannot be read.
  std::optional<std::string> getIconData() const;
  // The first "readme.txt" as UTF-8 text; "" when there is none, it is not UTF-8 or anything fails.
  std::string getDescriptionMessage() const;
  // Nothing when the package has every required picture and readable description and colour files;
  // else the lines saying what is wrong, or one of the two messages above alone.
  std::optional<std::string> validateIllustPackage() const;

  bool operator==(const IllustPackage&) const = default;

 private:
  std::string path_;
};

}  // namespace tavrin
