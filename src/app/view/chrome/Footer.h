// The footer bar of the logged-in screens: four buttons (news, projects, messages, the
// member's dashboard) with unread badges on news and messages. The button of the screen
// shown looks pressed; where that screen is the button's own it takes no taps. While the
// bar is on the stage it holds its left edge at the stage's, so a sideways screen
// transition slides the screen but not its footer. The footer is also where a screen
// checks whether the member still has to see its help overlay, opened once the screen's
// entry has ended.
//
// FooterFactory is what the manifest names; FooterController holds the texts and the taps,
// FooterModel the icons and labels, Footer draws. The art is drawn once into the section
// "Footer", so one footer stands on the stage at a time.
#pragma once

#include <QPointF>
#include <QString>
#include <array>
#include <vector>

#include "framework/display/DisplayItem.h"
#include "framework/display/components/CustomComponent.h"

class OrvelButton;
class Footer;
class MenuIndicator;

struct FooterModel
{
    static constexpr int kButtons = 4;
    std::array<int, kButtons> icons{1, 2, 3, 4};
    std::array<QString, kButtons> labels;

    int icon(int id) const { return icons.at(id - 1); }
    const QString& label(int id) const { return labels.at(id - 1); }
};

class FooterController : public platform::Object
{
public:
    static inline const QString CATEGORY{QStringLiteral("FooterController")};
    static inline const QString ONBOARDING_OVERLAY{QStringLiteral("onboarding_overlay")};

    platform::Ref<Footer> createView();
    // Navigation for button 1 to 4.
    void onTouch(int id);
    // Opens the screen's help overlay after its entry when the member has not seen it.
    void checkOnboardingOverlay();
    // Ends a wait for the screen's entry that has not come yet.
    void stopWaiting();

    const FooterModel& model() const { return model_; }

private:
    void openOnboardingOverlay();

    FooterModel model_;
    platform::Weak<platform::EventDispatcher> waitingOn_;
};

class Footer : public DisplayItem
{
public:
    Footer(FooterModel model, platform::Ref<FooterController> controller);
    void construct() override;

    static inline const QString ART{QStringLiteral("mc_footer2")};
    static inline const QString TAB_SUFFIX{QStringLiteral("_tab")};
    static inline const QString STRIP{QStringLiteral("div")};
    static constexpr quint32 kHighlight = 0x00CACA;

    // Per screen: where a button is its own (disabled, pressed) and where it only looks
    // pressed.
    struct ButtonRule
    {
        QString target;
        QStringList ownScreens;
        QStringList pressedScreens;
    };
    static const std::array<ButtonRule, FooterModel::kButtons>& rules();

    void disable();
    void enable();

    const std::vector<platform::Ref<OrvelButton>>& buttons() const { return buttons_; }
    const platform::Ref<MenuIndicator>& newsBadge() const { return newsBadge_; }
    const platform::Ref<MenuIndicator>& messagesBadge() const { return messagesBadge_; }
    const platform::Ref<platform::DisplayObject>& strip() const { return strip_; }

private:
    void drawArt();
    void place();
    void applyStates();
    void holdStill();
    void onRemove();

    FooterModel model_;
    platform::Ref<FooterController> controller_;
    std::vector<platform::Ref<OrvelButton>> buttons_;
    std::array<QPointF, FooterModel::kButtons> anchors_{};
    platform::Ref<platform::DisplayObject> strip_;
    platform::Ref<MenuIndicator> newsBadge_;
    platform::Ref<MenuIndicator> messagesBadge_;
    bool removed_ = false;
};

class FooterFactory : public CustomComponent
{
public:
    explicit FooterFactory(const QJsonObject& values = {});
    void construct() override;

    void enable() override;
    void disable() override;
    bool isDisabled() const override { return disabled_; }

    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.factory.FooterFactory")};

    const platform::Ref<Footer>& view() const { return view_; }
    const platform::Ref<FooterController>& controller() const { return controller_; }

private:
    platform::Ref<FooterController> controller_;
    platform::Ref<Footer> view_;
    bool disabled_ = false;
};
