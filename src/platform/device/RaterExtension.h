// Asks the member for a rating of the app in its store, when the conditions hold.
//
// The extension counts launches and days itself and keeps them across starts; the app
// sets the conditions and asks whether they are met.
#pragma once

#include <QString>

#include "platform/device/DeviceExtension.h"

namespace platform {

struct RaterConditions
{
    bool autoPrompt = false;
    int launchesUntilPrompt = 7;
    int daysUntilPrompt = 7;
    int significantEventsUntilPrompt = -1; // below 0: not counted
    int daysBeforeReminding = 7;
};

enum class RatingAnswer
{
    Rate,
    RemindLater,
    Decline,
};

class RaterExtension : public DeviceExtension
{
public:
    QString id() const override { return ExtensionId::Rater; }

    virtual void setStoreIds(const QString& androidId, const QString& iosId) = 0;
    // Looks the app's store id up; answers with storeIdFound.
    virtual void findStoreId() = 0;
    virtual void setConditions(const RaterConditions& conditions) = 0;
    virtual void recordLaunch() = 0;
    virtual void recordSignificantEvent() = 0;
    virtual bool conditionsMet() const = 0;
    // Under debug mode the conditions count as met.
    virtual void setDebugMode(bool on) = 0;
    // The counts and dates, for the log.
    virtual QString stateText() const = 0;

    // The system's own review request (iOS).
    virtual bool reviewRequestAvailable() const = 0;
    virtual bool requestReview() = 0;
    // The extension's own rating prompt.
    virtual void showRatingDialog() = 0;

    Signal<const QString&> storeIdFound;
    Signal<RatingAnswer> answered;
};

} // namespace platform
