// The mission views that only show content: a title, a block of rich text, a divider line
// and a picture from the server. None has a text pair or an answer, so each counts as done
// and stays out of the submission.
#pragma once

#include "app/view/missions/MissionComponent.h"

class BodyTextMissionComponentData;
class DivLineMissionComponentData;
class HeaderMissionComponentData;
class ImageMissionComponentData;
class RemotePicture;
class TiledRichText;

namespace platform {
class Image;
class Quad;
} // namespace platform

// One line of heading type, cut with "..." to the width between the gutters.
class HeaderMissionComponent : public MissionComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("HeaderMissionComponent")};
    static inline const QString ART{QStringLiteral("mc_mcomp_heading")};

    explicit HeaderMissionComponent(const MissionComponentValues& values);
    using MissionComponent::construct;
    platform::Ref<SpriteSequence> create() override;
    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override;

    const platform::Ref<platform::Image>& picture() const { return picture_; }

private:
    platform::Ref<HeaderMissionComponentData> record_;
    platform::Ref<platform::Image> picture_;
};

// Rich text of any length whose links open by the rule for outside addresses; an empty text
// still takes a line.
class BodyTextMissionComponent : public MissionComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("BodyTextMissionComponent")};
    static inline const QString ART{QStringLiteral("mc_mcomp_bodytext")};

    explicit BodyTextMissionComponent(const MissionComponentValues& values);
    using MissionComponent::construct;
    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override;
    void enable() override;
    void disable() override;

    const platform::Ref<TiledRichText>& text() const { return text_; }

private:
    platform::Ref<BodyTextMissionComponentData> record_;
    platform::Ref<TiledRichText> text_;
};

// A band of the record's height with a line of its colour across its middle.
class DivLineMissionComponent : public MissionComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("DivLineMissionComponent")};

    explicit DivLineMissionComponent(const MissionComponentValues& values);
    using MissionComponent::construct;
    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override;

    const platform::Ref<platform::Quad>& line() const { return line_; }

private:
    platform::Ref<DivLineMissionComponentData> record_;
    platform::Ref<platform::Quad> line_;
};

// A picture that covers a box of the record's size; a grey box stands in until it arrives
// and stays when it cannot be had.
class ImageMissionComponent : public MissionComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("ImageMissionComponent")};
    static constexpr quint32 kPlaceholderColor = 0xCCCCCC;

    explicit ImageMissionComponent(const MissionComponentValues& values);
    using MissionComponent::construct;
    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override;

    const platform::Ref<RemotePicture>& picture() const { return picture_; }
    const platform::Ref<platform::Quad>& placeholder() const { return placeholder_; }

private:
    platform::Ref<ImageMissionComponentData> record_;
    platform::Ref<platform::Quad> placeholder_;
    platform::Ref<RemotePicture> picture_;
};
