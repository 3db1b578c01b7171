/*
 * Holds the single rating bridge and hands the store ids, the prompt conditions and one launch to
 * the extension. init() makes the bridge when BaseBridge admits the extension; setUp() then
 * applies the conditions at once or waits for the store id lookup. After that, promptUser() asks
 * the extension whether the conditions are met and picks the kind of prompt. instance() is null
 * while there is no bridge.
 */
#include "framework/extension/ApplicationRaterBridge.h"

#include "framework/core/Orvel.h"
#include "framework/extension/BaseBridge.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "platform/base/Loose.h"
#include "platform/device/DeviceExtensions.h"

using namespace platform;

namespace {

Ref<ApplicationRaterBridge>& current()
{
    static Ref<ApplicationRaterBridge> bridge;
    return bridge;
}

// The configuration reads the id as a number; its decimal text is the id.
QString configuredIosStoreId()
{
    if (!Orvel::core)
        return {};
    const QJsonValue value = Orvel::core->getValue(QStringLiteral("ios_store_id"));
    // Format 'f' without decimals keeps every digit: 1234567890 gives "1234567890", where the
    // default format would give "1.23457e+09".
    return value.isDouble() ? QString::number(value.toDouble(), 'f', 0) : loose::text(value);
}

const RaterConditions kConditions{
    .autoPrompt = false,
    .launchesUntilPrompt = 7,
    .daysUntilPrompt = 7,
    .significantEventsUntilPrompt = -1,
    .daysBeforeReminding = 7,
};

} // namespace

void ApplicationRaterBridge::init()
{
    init(configuredIosStoreId());
}

void ApplicationRaterBridge::init(const QString& iosStoreId)
{
    // A second call changes nothing, even with another store id, so it does not record another
    // launch.
    if (initialized())
        return;
    const Ref<RaterExtension> extension = DeviceExtensions::instance().rater();
    if (!BaseBridge::init(NAMESPACE, extension))
        return;
    current() = make<ApplicationRaterBridge>(extension);
    current()->setUp(iosStoreId);
}

bool ApplicationRaterBridge::initialized()
{
    return current() != nullptr;
}

Ref<ApplicationRaterBridge> ApplicationRaterBridge::instance()
{
    return current();
}

void ApplicationRaterBridge::reset()
{
    if (current())
        current()->extension_->storeIdFound.disconnect(current().get());
    current() = nullptr;
}

ApplicationRaterBridge::ApplicationRaterBridge(Ref<RaterExtension> extension)
    : extension_(std::move(extension))
{ }

void ApplicationRaterBridge::setUp(const QString& iosStoreId)
{
    const QString androidStoreId = NativeApplicationUtils::getAppId();
    extension_->setStoreIds(androidStoreId, iosStoreId);
    if (!iosStoreId.isEmpty()) {
        applyConditions();
        return;
    }
    // Connected before the lookup starts, so that an answer given during findStoreId() is not
    // missed. The handler disconnects itself first, so a repeated report does not record a second
    // launch.
    extension_->storeIdFound.connect(guarded(this, [this](const QString&) {
        extension_->storeIdFound.disconnect(this);
        applyConditions();
    }));
    extension_->findStoreId();
}

void ApplicationRaterBridge::applyConditions()
{
    extension_->setConditions(kConditions);
    extension_->recordLaunch();
}

bool ApplicationRaterBridge::promptUser()
{
    const bool met = extension_->conditionsMet();
    DebugUtils::log(QStringLiteral("ApplicationRaterBridge :: state"), extension_->stateText(),
        QStringLiteral("conditions met:"), met);
    if (!met)
        return false;
    // Off Android the system's review request is preferred and its answer is returned. Android, or
    // a system without that request, gets the extension's dialog and true.
    if (!BaseBridge::onAndroid() && extension_->reviewRequestAvailable())
        return extension_->requestReview();
    extension_->showRatingDialog();
    return true;
}

bool ApplicationRaterBridge::conditions_met() const
{
    return extension_->conditionsMet();
}

void ApplicationRaterBridge::forceConditionsMet()
{
    extension_->setDebugMode(true);
}
