// Why join, before registering: a stack of manifest components (the reasons carousel and
// the film) above one footer button, the body scrolling when it does not fit.
#pragma once

#include <QJsonObject>

#include "framework/controllers/OrvelScreenController.h"
#include "framework/data/OrvelScreenModel.h"
#include "framework/display/screen/OrvelScreen.h"
#include "platform/scene/TouchEvent.h"

// The header holds this type only through a Ref and a reference to one, so the name is enough
// here; code that calls into the control needs its full header.
class SwipeScrollControl;

// Inherits the base constructors unchanged, so footerbutton1label starts as an empty string and
// stays so until something fills it.
class WhyJoinScreenModel : public OrvelScreenModel
{
public:
    using OrvelScreenModel::OrvelScreenModel;

    // The label of the one footer button, from the screen's language category.
    QString footerbutton1label;

    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.model.screen.WhyJoinScreenModel")};

protected:
    void populateModel() override;
};

// Adds no data members of its own, which is why the inherited constructors are enough.
class WhyJoinScreenController : public OrvelScreenController
{
public:
    using OrvelScreenController::OrvelScreenController;

    void buttonHandler(const platform::Touch& touch);
    // Default arguments are chosen by the static type at the call. A call through an
    // OrvelScreenController pointer takes the base's defaults, so changing these reaches only
    // callers that hold this class.
    platform::Ref<OrvelScreen> navTo(const QString& screen_name,
        std::optional<QStringList> transitions = std::nullopt,
        platform::Ref<ValueObject> value_object = {}) override;

    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.controllers.screen.WhyJoinScreenController")};
    // Counted in frames, so the time it covers follows the frame rate: about 83 ms at 60 frames a
    // second, about 167 ms at 30.
    static constexpr int kNavDelayFrames = 5;

private:
    void unlock();
};

// The parts are held by Ref and start null, and room_ starts as an empty rectangle, so the
// accessors can return null until the parts have been built.
class WhyJoinScreen : public OrvelScreen
{
public:
    explicit WhyJoinScreen(int manifest_id);

    static QJsonObject getManifestExample() { return {}; }

    // Like the three below, returns a reference to the member itself, valid only while the screen
    // lives; copy the Ref to keep the container longer.
    const platform::Ref<platform::Container>& body() const { return body_; }
    const platform::Ref<platform::Container>& clip() const { return clip_; }
    const platform::Ref<platform::Container>& footer() const { return footer_; }
    const platform::Ref<SwipeScrollControl>& scroll() const { return scroll_; }

    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.display.template.WhyJoinScreen")};
    static inline const QString FOOTER_SUFFIX{QStringLiteral("_footerbutton")};
    static constexpr double kScrollSensitivity = 0.5;
    static constexpr double kScrollTriggerMm = 7;

protected:
    void onRemove() override;

private:
    void init();
    void drawFooterButtons(const WhyJoinScreenModel& model);
    void addBody();
    void addFooter();
    void addScrolling();
    void onScroll();

    platform::Ref<platform::Container> canvas_;
    platform::Ref<platform::Container> clip_;
    platform::Ref<platform::Container> body_;
    platform::Ref<platform::Container> footer_;
    platform::Ref<SwipeScrollControl> scroll_;
    QRectF room_;
};
