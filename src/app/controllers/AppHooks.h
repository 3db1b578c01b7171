// The hooks through which records and services open views they may not include: the push
// registration of the member's notifications setting, the achievement celebration and the
// Facebook post composer. Start-up installs them once. The views register themselves by
// class name in the registries below; until a view of that name is registered, its hook
// logs a line and opens nothing.
#pragma once

#include <QString>

#include "app/data/AchievementData.h"
#include "app/data/SharePayloads.h"
#include "framework/display/DisplayItem.h"
#include "platform/base/Callback.h"
#include "platform/base/ClassRegistry.h"

// The full-screen celebration of one achievement record, one for the app.
class CelebrationView : public platform::Object
{
public:
    virtual bool showing() const = 0;
    // onClose runs once the celebration has been dismissed and taken off the stage.
    virtual void addToStage(const platform::Ref<AchievementData>& record, platform::Action onClose) = 0;
};

using CelebrationRegistry = platform::ClassRegistry<CelebrationView>;
using PostComposerRegistry = platform::ClassRegistry<DisplayItem, const platform::Ref<FacebookSharePayload>&,
    platform::Action, platform::Action>;

class AppHooks
{
public:
    static inline const QString CELEBRATION_CLASS{QStringLiteral("AchievementUI")};
    static inline const QString COMPOSER_CLASS{QStringLiteral("FacebookPostUI")};

    static void install();
    // Takes them out again, as before install(), for a run that has ended.
    static void reset();
    // The registered class path whose last part is the class name; empty when none is.
    static QString pathOf(const QStringList& registered, const QString& className);
};
