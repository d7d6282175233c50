#include "main_window/view/compositions/internal/notices_composition.h"

#include <QUrl>

#include "app_model/app_model.h"
#include "core/l10n/app_localizations.h"
#include "main_window/main_window_config.h"
#include "notices/view/notification_composition.h"

namespace tavrin {

NoticesComposition::NoticesComposition(const PageContext& page)
    : notices_(std::make_unique<NotificationComposition>(NotificationComposition::Services{
          .clock = page.clock,
          .navigator = page.navigator,
          .urlLauncher = page.host.urlLauncher,
          .address = QUrl(QString::fromLatin1(TAVRIN_CONFIG_INFORMATION_SETTINGS_URL)),
          .limits = {},
          .settings = page.settings,
          .runningVersion = AppModel::kVersion,
      })) {
  commands_.push_back(page.menuCommands.add(MenuCommand::updatesAndNotices, [this, &notices = *notices_] {
    tasks_.start(notices.showInformationWindow(AppLocalizations::of().menuLabelUpdatesAndNotices()));
  }));
}

NoticesComposition::~NoticesComposition() = default;

void NoticesComposition::prefetchInformation() { notices_->prefetchInformation(); }

QCoro::Task<bool> NoticesComposition::shouldNotifyInformation() { return notices_->shouldNotifyInformation(); }

void NoticesComposition::openInformationWindow() { notices_->openInformationWindow(); }

}  // namespace tavrin
