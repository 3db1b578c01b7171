// One help article, the body of the article screen: the topic's heading and its styled
// text, drawn in tiles below a small gap. A tap on a link of the text opens it by the rule
// for outside addresses, unless the screen is scrolling.
#pragma once

#include "framework/display/components/CustomComponent.h"

class HelpData;
class HelpItemVO;
class TiledRichText;
namespace platform {
class Image;
}

class HelpItemComponent : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.HelpItemComponent")};
    static inline const QString ART{QStringLiteral("mc_helpitem")};

    explicit HelpItemComponent(const QJsonObject& values = {});
    void construct() override;

    // A new image of one of the article's tiles ("0_tile"), null when there is none.
    platform::Ref<platform::Image> getImage(const QString& sequence) const;

    void enable() override;
    void disable() override;
    bool isDisabled() const override { return muted_; }

    const platform::Ref<HelpData>& topic() const { return topic_; }
    const platform::Ref<TiledRichText>& text() const { return text_; }

private:
    platform::Ref<HelpData> topic_;
    platform::Ref<TiledRichText> text_;
    bool muted_ = false;
};
