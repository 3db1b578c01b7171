// The entry screen of a device without a stored member: the logo, the waving hand and up
// to four buttons whose targets the manifest names (why join, register, login, contact).
#pragma once

#include <QJsonObject>
#include <array>

#include "framework/controllers/OrvelScreenController.h"
#include "framework/data/OrvelScreenModel.h"
#include "framework/display/screen/OrvelScreen.h"
#include "platform/scene/TouchEvent.h"

class OrvelButton;
class WelcomeAnimation;

class WelcomeScreenModel : public OrvelScreenModel
{
public:
    using OrvelScreenModel::OrvelScreenModel;

    static constexpr int kButtons = 4;

    QString logo_asset;
    QString footer_asset;
    // Entry n of the preset list fills slot n - 1; an empty asset means no button there.
    QString button1, button2, button3, button4;
    QString button1label, button2label, button3label, button4label;
    QString button1action, button2action, button3action, button4action;

    QString asset(int n) const;
    QString label(int n) const;
    QString action(int n) const;

    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.model.screen.WelcomeScreenModel")};

protected:
    void populateModel() override;
};

class WelcomeScreenController : public OrvelScreenController
{
public:
    WelcomeScreenController(const platform::Ref<OrvelScreenModel>& model,
        const platform::Ref<OrvelScreen>& view, const std::optional<ScreenEntry>& manifest,
        const platform::Ref<ValueObject>& value_object);

    // The release handler of every welcome button.
    void buttonHandler(const platform::Touch& touch);
    platform::Ref<OrvelScreen> navTo(const QString& screen_name,
        std::optional<QStringList> transitions = std::nullopt,
        platform::Ref<ValueObject> value_object = {}) override;

    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.controllers.screen.WelcomeScreenController")};
    static constexpr int kNavDelayFrames = 5;

private:
    void lock();
    void unlock();
};

class WelcomeScreen : public OrvelScreen
{
public:
    explicit WelcomeScreen(int manifest_id);

    static QJsonObject getManifestExample();

    const platform::Ref<platform::DisplayObject>& logo() const { return logo_; }
    const platform::Ref<WelcomeAnimation>& animation() const { return animation_; }
    const platform::Ref<platform::Container>& buttonGroup() const { return buttons_; }

    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.display.template.WelcomeScreen")};
    static constexpr double kEntryOffset = 500;
    static constexpr int kEntryFrames = 10;
    static constexpr int kEntryStagger = 2;

private:
    void init();
    void drawArt(const WelcomeScreenModel& model);
    void addButtons(const WelcomeScreenModel& model);
    void slideButtonsIn(int side);
    void layOut();

    platform::Ref<platform::DisplayObject> logo_;
    platform::Ref<WelcomeAnimation> animation_;
    platform::Ref<platform::Container> buttons_;
};

namespace entry_screens {
// The button that a touch landed on, or null.
OrvelButton* buttonOf(const platform::Touch& touch);
} // namespace entry_screens
