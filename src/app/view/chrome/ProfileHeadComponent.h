// The member's card: a letter avatar beside the name, the level and its name, how long the
// member has been with us and the points. Redrawn each time the member record is saved.
// A tap on the points opens the help topic that explains them (inside the slide menu, once
// the menu has closed).
//
// values: `scale` (the card's scale over the design scale, 0 or absent for the design
// scale), `font_scale` (0 or absent for the device's), `slide_menu` (true inside the menu).
#pragma once

#include <QRectF>
#include <QStringList>

#include "framework/display/components/CustomComponent.h"
#include "platform/scene/TouchEvent.h"

namespace platform {
class ArtContainer;
} // namespace platform
class OrvelButton;
class UserData;

class ProfileHeadComponent : public CustomComponent
{
public:
    explicit ProfileHeadComponent(const QJsonObject& values = {});
    void construct() override;

    void enable() override;
    void disable() override;
    bool isDisabled() const override { return disabled_; }

    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.ProfileHeadComponent")};
    static inline const QString ART{QStringLiteral("mc_profilehead")};
    static inline const QString SEQUENCE{QStringLiteral("asset")};

    // The five texts as last drawn, label1 to label5 (plain text), the avatar's frame and the
    // tap area in the card's own coordinates.
    const QStringList& texts() const { return texts_; }
    int avatarFrame() const { return avatarFrame_; }
    const QRectF& tapArea() const { return tapArea_; }
    const platform::Ref<OrvelButton>& button() const { return button_; }

protected:
    void removeHandler() override;

private:
    void draw();
    void fillLabels(platform::ArtContainer& labels, const QStringList& html, double d, double f);
    void redraw();
    void onRelease(const platform::Touch& touch);

    platform::Weak<UserData> member_;
    platform::Ref<OrvelButton> button_;
    QStringList texts_;
    int avatarFrame_ = 0;
    QRectF tapArea_;
    bool disabled_ = false;
};
