// The text blocks that manifest screens stack into their groups: a sub-heading, a body text
// and the heading of the screens before sign-in. Each is one fitted text field of library
// art drawn once into its own section and shown as one picture; they differ only in the
// art, where the text comes from, how they are tinted and placed, and whether a spacer
// follows (TextBlock::Recipe).
#pragma once

#include <optional>

#include "framework/display/components/CustomComponent.h"

namespace platform {
class Image;
}

class TextBlock : public CustomComponent
{
public:
    struct Recipe
    {
        QString art;
        QString sequence;
        // The text from values.copy before the language reference.
        bool readsCopy = false;
        // A colour of 0 tints (black) rather than leaving the art as drawn.
        bool tintsZero = false;
        bool tints = true;
        bool atLeftGutter = false;
        bool spacer = false;
    };

    TextBlock(const QJsonObject& values, Recipe recipe);
    void construct() override;

    const platform::Ref<platform::Image>& picture() const { return picture_; }
    // The text the block shows, as it was set in the art.
    const QString& shownText() const { return text_; }
    // The tint applied to the art, when there was one.
    const std::optional<quint32>& tint() const { return tint_; }

private:
    QString text() const;
    std::optional<quint32> tintColor() const;
    void addSpacer(double top);

    Recipe recipe_;
    QString text_;
    std::optional<quint32> tint_;
    platform::Ref<platform::Image> picture_;
};

class SubHeading : public TextBlock
{
public:
    explicit SubHeading(const QJsonObject& values = {});
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.SubHeading")};
    static inline const QString ART{QStringLiteral("mc_loginscreen_subheading")};
    static inline const QString ART2{QStringLiteral("mc_loginscreen_subheading2")};
};

class BodyText : public TextBlock
{
public:
    explicit BodyText(const QJsonObject& values = {});
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.BodyText")};
    static inline const QString ART{QStringLiteral("mc_loginscreen_intro")};
    static inline const QString ART2{QStringLiteral("mc_loginscreen_intro2")};
};

class PreAuthHeading : public TextBlock
{
public:
    explicit PreAuthHeading(const QJsonObject& values = {});
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.PreAuthHeading")};
};
