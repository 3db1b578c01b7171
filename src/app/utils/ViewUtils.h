// Two small helpers that many views share: the "Loading" line a list shows while it is
// away or rebuilding, and the frame of the letter avatar that stands for a name.
#pragma once

#include <QString>

#include "platform/base/Object.h"

namespace platform {
class Container;
class TextBox;
} // namespace platform

class ViewUtils
{
public:
    static constexpr double kLoadingBoxHeight = 200;
    static constexpr quint32 kLoadingColor = 0xF47A44;
    // The letter-avatar clip's frame for the app's own name; frames 1 to 26 are a to z.
    static constexpr int kOwnNameFrame = 27;
    static inline const QString OWN_NAME{QStringLiteral("quillory")};
    static inline const QString FONT_ART{QStringLiteral("mc_loginscreen_subheading")};

    // A text box as wide as the viewport showing copy (the language's "Loading" when
    // empty), centred in its box. With a target it is added there, its box centred on the
    // middle of the part of the viewport below the application container's offset.
    static platform::Ref<platform::TextBox> addLoadingText(
        const QString& copy = {}, const platform::Ref<platform::Container>& target = {});

    // 27 for the app's own name, else the alphabet position of the first letter a to z;
    // a name without one gets a random letter.
    static int getAlphaFrame(const QString& name);
};
