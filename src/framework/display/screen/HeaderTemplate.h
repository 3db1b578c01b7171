// The framework's header bar, drawn from one library clip of the app's art: the bar ("bg"),
// an optional heading text field ("heading") and up to three buttons ("back_button",
// "menu_button", "logo_button", each a two-frame clip: rest, pressed). A button shows only
// when its callback is given; a header with a menu button also brings the slide menu.
//
// The screen manager owns the header in its header layer until the next one replaces it;
// leaving the stage frees the packs of its section.
#pragma once

#include <QJsonObject>
#include <QRectF>
#include <optional>

#include "framework/display/screen/OrvelHeader.h"
#include "platform/base/Callback.h"
#include "platform/scene/TouchEvent.h"

namespace platform {
class Clip;
class TextField;
} // namespace platform

class HeaderTemplate : public OrvelHeader
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.display.template.HeaderTemplate")};
    static inline const QString BACK_BUTTON{QStringLiteral("back_button")};
    static inline const QString MENU_BUTTON{QStringLiteral("menu_button")};
    static inline const QString LOGO_BUTTON{QStringLiteral("logo_button")};
    // How far a heading is widened at a time while its first word wraps.
    static constexpr double kHeadingWidenStep = 10;
    // A heading that wraps is set smaller in these steps, down to this share of its size.
    static constexpr double kHeadingShrinkStep = 0.05;
    static constexpr double kHeadingLeastScale = 0.7;

    explicit HeaderTemplate(const QJsonObject& manifest_data = {});

    // heading (text, HTML), then the menu, back and logo callbacks (platform::Action).
    void build(const BuildArguments& args) override;
    void build(const QString& heading, platform::Action onMenuButton = {}, platform::Action onBackButton = {},
        platform::Action onLogo = {});

    int id() const { return id_; }
    platform::Ref<OrvelButton> getBackButton() override;
    platform::Ref<OrvelButton> getMenuButton();

    static void registerClass();

private:
    void rasterise(const QString& heading);
    void rasteriseButtons(const platform::Ref<platform::Clip>& art, double barScale, double py,
        double barHeight, SpriteSheetHelper::Sequences& sequences);
    platform::Ref<SpriteSequence> rasteriseHeading(const platform::Ref<platform::TextField>& field,
        const QString& heading, double py, double barHeight, double fs);
    void widenUntilFirstWordFits(platform::TextField& field);
    void place();
    void fitCentredItems();
    void releaseHandler(const platform::Touch& touch);
    platform::Ref<OrvelButton> directButton(const QString& action) const;
    platform::Action callbackOf(const QString& action) const;
    std::optional<int> alignmentOf(const QString& button) const;
    void removeHandler();

    int id_ = -1;
    QString asset_;
    QJsonObject alignment_;
    platform::Action onMenu_;
    platform::Action onBack_;
    platform::Action onLogo_;
    bool listening_ = false;
};
