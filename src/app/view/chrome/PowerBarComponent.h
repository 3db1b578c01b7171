// The power gauge: the member's activity from 0 to 1 as a bar along a track, coloured and
// marked by its trend, with a title and a line of help; a tap opens the help topic that
// explains it. Drawn once from the member record as it is when the gauge is made. The
// slide menu's header puts it below the member's card (values.slide_menu true); outside the
// menu its panel spans the stage.
#pragma once

#include "framework/display/components/CustomComponent.h"

namespace platform {
class Clip;
} // namespace platform
class OrvelButton;

class PowerBarComponent : public CustomComponent
{
public:
    explicit PowerBarComponent(const QJsonObject& values = {});
    void construct() override;

    void enable() override;
    void disable() override;
    bool isDisabled() const override { return disabled_; }

    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.PowerBarComponent")};
    static inline const QString ART{QStringLiteral("mc_powerbar2")};
    static inline const QString CATEGORY{QStringLiteral("PowerBarComponent")};
    static inline const QString SEQUENCE{QStringLiteral("asset")};
    static constexpr quint32 kFalling = 0xF05A57;
    static constexpr quint32 kRising = 0xF58637;

    // What the drawing came to, in the art's own units (for the tests).
    struct Drawn
    {
        double barWidth = 0;
        double minWidth = 0;
        double maxWidth = 0;
        double iconGap = 0;
        quint32 barColor = 0;
        bool iconTurned = false;
        QString title;
    };
    const Drawn& drawn() const { return drawn_; }
    const platform::Ref<OrvelButton>& button() const { return button_; }

private:
    void draw();
    void layOutBar(platform::Clip& clip, double p, int trend);
    void layOutTexts(platform::Clip& clip, bool inMenu);
    void onTap();

    Drawn drawn_;
    platform::Ref<OrvelButton> button_;
    bool disabled_ = false;
};
