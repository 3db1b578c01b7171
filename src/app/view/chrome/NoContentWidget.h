// The panel a list shows when it has nothing to list: a picture and two lines of text for
// the kind of list. The list draws it with its own art (create) so that it is packed into
// the list's textures, and shows it from its own pack when the list turns out empty
// (construct).
#pragma once

#include "framework/display/DisplayItem.h"

class SpriteSequence;

class NoContentWidget : public DisplayItem
{
public:
    static constexpr int NEWS = 1;
    static constexpr int PROJECTS = 2;
    static constexpr int FEED = 3;
    static constexpr int MESSAGES = 4;
    static constexpr int ACHIEVEMENTS = 6;
    static inline const QString ART{QStringLiteral("mc_nocontent")};
    static inline const QString SEQUENCE{QStringLiteral("NoContentWidget")};

    explicit NoContentWidget(int type);
    using DisplayItem::construct;

    // The panel drawn as one sequence named "NoContentWidget"; empty texts take the
    // language's texts for the type.
    platform::Ref<SpriteSequence> create(const QString& heading = {}, const QString& body = {});
    // Shows the panel's sequence from the list's pack at (0, 0).
    void construct(const platform::Ref<TexturePack>& pack);

    // Centres the panel vertically in the band between the content header and the footer of
    // the screen that shows it (from the top of its parent to the bottom of the stage where
    // the screen has neither), never higher than min_y in its parent. False off a screen.
    bool centreBetweenGroups(double min_y);

    int type() const { return type_; }

private:
    int type_;
};
