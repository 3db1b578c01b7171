// The member's own pages on the server (the content page, the surveys, the social-network
// connect pages): a preset address followed directly by the member's web-page token. The
// token travels only inside that address; it is never shown or written to the log.
//
// An address opens only when the preset itself is an address that opens by the rule for
// outside addresses; without one nothing opens, so the token is never handed on alone.
#pragma once

#include <QString>
#include <optional>

#include "platform/base/Callback.h"

namespace member_pages {

// The page's address, or nothing when the preset is missing or opens nowhere.
std::optional<QString> address(const QString& preset);
// The member's token, the empty text when nobody is signed in.
QString token();

// Opens the page in the app's web view; onClose runs once the member has closed it. False
// (and onClose never runs) when nothing opened.
bool openInWebView(const QString& preset, platform::Action onClose = {});
// Hands the page to the system's browser. False when nothing opened.
bool openInBrowser(const QString& preset);

} // namespace member_pages
