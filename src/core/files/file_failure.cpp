#include "core/files/file_failure.h"

#include <cerrno>

#include "core/l10n/localized_text.h"

namespace tavrin::FileFailureFunc {

FileFailure of(int code) {
  switch (code) {
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return FileFailure::readOnly;
    case EACCES:
      return FileFailure::noPermission;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FileFailure::diskFull;
    case ENOENT:
    case ENOTDIR:
      return FileFailure::folderMissing;
    default:
      return FileFailure::other;
  }
}

std::string reason(FileFailure failure, bool japanese) {
  static constexpr LocalizedText kReadOnly{"ファイルまたはドライブが読み取り専用です。",
                                           "The file or its drive is read-only."};
  static constexpr LocalizedText kNoPermission{"保存先に書き込む権限がありません。",
                                               "There is no permission to write to this folder."};
  static constexpr LocalizedText kDiskFull{"ディスクの空き容量が足りません。", "The disk is full."};
  static constexpr LocalizedText kFolderMissing{"保存先のフォルダが見つかりません。", "The folder does not exist."};
  static constexpr LocalizedText kOther{"ファイルを書き込めませんでした。", "The file could not be written."};
  switch (failure) {
    case FileFailure::readOnly:
      return kReadOnly.in(japanese);
    case FileFailure::noPermission:
      return kNoPermission.in(japanese);
    case FileFailure::diskFull:
      return kDiskFull.in(japanese);
    case FileFailure::folderMissing:
      return kFolderMissing.in(japanese);
    case FileFailure::other:
      break;
  }
  return kOther.in(japanese);
}

std::string reason(FileFailure failure) { return reason(failure, LocalizedTextFunc::screensAreJapanese()); }

std::string saveFailedText(const std::filesystem::path& file, FileFailure failure, bool japanese) {
  const std::string name = file.filename().string();
  if (japanese) return "「" + name + "」を保存できませんでした。\n" + reason(failure, true);
  return "\"" + name + "\" could not be saved.\n" + reason(failure, false);
}

std::string saveFailedText(const std::filesystem::path& file, FileFailure failure) {
  return saveFailedText(file, failure, LocalizedTextFunc::screensAreJapanese());
}

}  // namespace tavrin::FileFailureFunc
