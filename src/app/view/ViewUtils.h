// Small helpers that many of the app's lists and cards share: the letter avatar's frame for
// a name, the "Loading" line a list shows while it is away or rebuilding, and the screen a
// view stands on.
#pragma once

#include <QString>

#include "platform/base/Object.h"

class OrvelScreen;
namespace platform {
class Container;
class DisplayObject;
class TextBox;
} // namespace platform

class ViewUtils
{
public:
    // The frame of the letter-avatar art for a name: 27 for the app's own name, else the
    // place in the alphabet (a = 1 ... z = 26) of the name's first letter a to z, else a
    // random frame from 1 to 26.
    static int getAlphaFrame(const QString& name);

    static constexpr int kOwnFrame = 27;
    static inline const QString kOwnName{QStringLiteral("quillory")};

    static constexpr double kLoadingBoxHeight = 200;
    static constexpr quint32 kLoadingColor = 0xF47A44;
    // The art whose text gives the loading line its font and size.
    static inline const QString FONT_ART{QStringLiteral("mc_loginscreen_subheading")};

    // A text box as wide as the viewport showing copy (the language's "Loading" when
    // empty), centred in its box. With a target it is added there, its box centred on the
    // middle of the part of the viewport below the application container's offset.
    static platform::Ref<platform::TextBox> addLoadingText(
        const QString& copy = {}, const platform::Ref<platform::Container>& target = {});

    // The nearest screen above the item (the item itself not counted); null off a screen.
    static const OrvelScreen* screenAbove(const platform::DisplayObject* item);
};
