// The blocks the slide menu may put at its top. SlideMenuHeader: the member's card above the
// power gauge, both at the menu's scale. SlideMenuHeader2: a plain bar in the accent colour.
#pragma once

#include "framework/display/components/CustomComponent.h"

class ProfileHeadComponent;
class PowerBarComponent;

class SlideMenuHeader : public CustomComponent
{
public:
    explicit SlideMenuHeader(const QJsonObject& values = {});
    void construct() override;

    void enable() override;
    void disable() override;
    bool isDisabled() const override { return disabled_; }

    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.SlideMenuHeader")};
    // The menu's art is drawn for a panel this wide, in design pixels.
    static constexpr double kMenuWidth = 900;

    const platform::Ref<ProfileHeadComponent>& card() const { return card_; }
    const platform::Ref<PowerBarComponent>& powerBar() const { return powerBar_; }
    // What both parts were made with.
    const QJsonObject& config() const { return config_; }

private:
    platform::Ref<ProfileHeadComponent> card_;
    platform::Ref<PowerBarComponent> powerBar_;
    QJsonObject config_;
    bool disabled_ = false;
};

class SlideMenuHeader2 : public CustomComponent
{
public:
    explicit SlideMenuHeader2(const QJsonObject& values = {});
    void construct() override;

    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.SlideMenuHeader2")};
    static constexpr quint32 kColor = 0x7EDBEE;
    static constexpr double kWidth = 900;
    static constexpr double kHeight = 30;
};
