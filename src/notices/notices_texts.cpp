#include "notices/notices_texts.h"

#include "core/l10n/localized_text.h"

namespace tavrin::NoticesTexts {

namespace {

LocalizedText localized(NoticesText id) {
  using T = NoticesText;
  switch (id) {
    case T::windowTitle:
      return {"更新情報・お知らせ", "更新情報・お知らせ"};
    case T::checking:
      return {"確認中\n(インターネット接続が必要です)", "確認中\n(インターネット接続が必要です)"};
    case T::failed:
      return {"更新情報・お知らせを取得できませんでした", "更新情報・お知らせを取得できませんでした"};
    case T::latest:
      return {"ご利用のアプリケーションは最新です。", "ご利用のアプリケーションは最新です。"};
    case T::updateAvailable:
      return {"新しいアプリケーションが利用可能です。", "新しいアプリケーションが利用可能です。"};
    case T::runningVersionLabel:
      return {"ご利用のバージョン：", "ご利用のバージョン："};
    case T::publishedVersionLabel:
      return {"公開中のバージョン：", "公開中のバージョン："};
    case T::downloadButton:
      return {"最新版をダウンロード", "最新版をダウンロード"};
    case T::installNote:
      return {"※更新インストールはアプリケーションを終了した状態で行ってください",
              "※更新インストールはアプリケーションを終了した状態で行ってください"};
    case T::doNotNotifyAgain:
      return {"再度通知しない", "再度通知しない"};
    case T::noNotices:
      return {"現在、お知らせはありません。", "現在、お知らせはありません。"};
    case T::noticesHeading:
      break;
  }
  return {"お知らせ", "お知らせ"};
}

}  // namespace

QString text(NoticesText id, bool japanese) { return QString::fromUtf8(localized(id).in(japanese)); }

QString text(NoticesText id) { return text(id, LocalizedTextFunc::screensAreJapanese()); }

}  // namespace tavrin::NoticesTexts
