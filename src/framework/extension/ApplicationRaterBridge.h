// Asks the member to rate the app in its store, over the device's rating extension. At start
// it gives the extension the store ids and the prompt conditions and counts the start as a
// launch; the extension counts launches and days and decides when a prompt may show.
//
// One process-wide instance, made by init() at start-up when the extension is there.
#pragma once

#include <QString>

#include "platform/device/RaterExtension.h"

class ApplicationRaterBridge : public platform::Object
{
public:
    static inline const QString NAMESPACE{QStringLiteral("app.quillory.extension.Rater")};

    // The iOS store id is the configuration's "ios_store_id"; without one the extension
    // looks it up, and the launch counts once it is found.
    static void init();
    static void init(const QString& iosStoreId);
    static bool initialized();
    static platform::Ref<ApplicationRaterBridge> instance();
    // Back to before init() (tests).
    static void reset();

    explicit ApplicationRaterBridge(platform::Ref<platform::RaterExtension> extension);

    // True when a prompt was asked for (on iOS the system's review request answers).
    bool promptUser();
    bool conditions_met() const;
    // Under the extension's debug mode its conditions count as met.
    void forceConditionsMet();

private:
    void setUp(const QString& iosStoreId);
    void applyConditions();

    platform::Ref<platform::RaterExtension> extension_;
};
