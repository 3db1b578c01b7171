/*
 * Joins a preset address with the member's token and opens the result in the web view or the
 * system browser. Both ways go through address(), which turns down an unusable preset before the
 * token is read.
 */
#include "app/view/profile/MemberPages.h"

#include "app/controllers/AppReach.h"
#include "app/data/QuilloryUserData.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayServices.h"
#include "framework/utils/OutsideLinks.h"

namespace member_pages {

QString token()
{
    const auto member = AppReach::currentMember();
    return member ? member->brennly_token : QString();
}

std::optional<QString> address(const QString& preset)
{
    // Judged on the preset alone: the token must never be what decides (or is traced as)
    // the address.
    if (OutsideLinks::clean(preset).isEmpty()
        || OutsideLinks::destinationOf(preset) == LinkDestination::Nowhere)
        return std::nullopt;
    // Nothing is put between the two, so the preset must end exactly where the token begins.
    return OutsideLinks::clean(preset) + token();
}

bool openInWebView(const QString& preset, platform::Action onClose)
{
    const auto page = address(preset);
    if (!page)
        return false;
    const auto manager = DisplayServices::screen_manager.lock();
    if (!manager)
        return false;
    // The full address is judged again, and one that does not belong in the web view returns false
    // without using onClose.
    return OutsideLinks::destinationOf(*page) == LinkDestination::WebView
        && manager->addWebView(*page, std::move(onClose));
}

bool openInBrowser(const QString& preset)
{
    const auto page = address(preset);
    return page && OutsideLinks::open(*page, LinkPreference::System) == LinkDestination::System;
}

} // namespace member_pages
