/*
 * Puts a reconnect question to the member in an alert whose first option opens the connectors
 * screen. The expired variant only fills in the texts and goes through the same alert.
 */
#include "app/net/SocialConnect.h"

#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayServices.h"
#include "framework/extension/DialogBridge.h"
#include "framework/settings/Language.h"

namespace {

void openConnectors()
{
    // Once the screen manager is gone the lock comes back empty and nothing opens.
    if (const auto manager = DisplayServices::screen_manager.lock())
        manager->addScreenByName(social_connect::SCREEN);
}

} // namespace

void social_connect::offerReconnect(const Offer& offer)
{
    if (!DialogBridge::initialized()) {
        if (offer.openWithoutDialogs)
            openConnectors();
        return;
    }
    DialogAlertConfig alert;
    alert.title = offer.title;
    alert.message = offer.message;
    alert.addOption(offer.accept, offer.accept_style);
    alert.addOption(Language::getField(QStringLiteral("global"), QStringLiteral("cancel")),
        DialogAlertConfig::STYLE_CANCEL);
    // Options are numbered in the order added: 0 accepts, 1 cancels and changes nothing.
    DialogBridge::instance()->addAlert(alert, platform::detached([](int choice) {
        if (choice == 0)
            openConnectors();
    }));
}

void social_connect::offerReconnectExpired(const QString& message)
{
    // openWithoutDialogs stays false here.
    offerReconnect(
        {QStringLiteral("Token Expired!"), message + QStringLiteral("\n\nDo you want to reconnect now?"),
            QStringLiteral("Reconnect"), DialogAlertConfig::STYLE_DEFAULT});
}
