// The view of a gallery component: the server's heading and body above a grid of square
// thumbnails of the server's pictures; a tap opens the moment viewer on the component's
// pictures at the tapped one. It asks nothing of the member, is never required and always
// answers true.
//
// Thumbnails show one by one as they arrive, each in a texture of its own; once the last
// has arrived they are redrawn into shared atlases and the decoded ones leave the cache.
#pragma once

#include <QImage>
#include <QRectF>
#include <vector>

#include "app/view/chrome/ThumbnailGrid.h"
#include "app/view/missions/MissionComponent.h"

class GalleryMissionComponentData;
class OrvelButton;
class ProjectData;
class ThumbnailBatch;

class GalleryMissionComponent : public MissionComponent
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("GalleryMissionComponent")};
    static inline const QString MOMENT_OVERLAY{QStringLiteral("moment_overlay")};
    static constexpr quint32 kSquareColor = 0xEEEEEE;
    static constexpr quint32 kTappedTint = 0x54BB6F;
    static constexpr int kOpenDelayFrames = 10;
    static constexpr double kStartGap = 10;
    static constexpr double kStartSide = 200;

    using MissionComponent::construct;
    using MissionComponent::MissionComponent;

    platform::Ref<SpriteSequence> create() override;
    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override;
    QJsonValue result() const override { return true; }

    const ThumbnailGrid& grid() const { return grid_; }
    const std::vector<QRectF>& thumb_rects() const { return thumbRects_; }
    // The button on image i's square, or null while its thumbnail is away.
    platform::Ref<OrvelButton> thumbButton(int i) const;
    bool consolidated() const { return consolidated_; }

    // What a tap on thumbnail i does.
    void open(int i);

protected:
    void removeHandler() override;

private:
    platform::Ref<GalleryMissionComponentData> record() const;
    QStringList thumbUrls() const;
    void fitGrid();
    void arrived(int i, const QImage& bitmap);
    void consolidate();
    platform::Ref<OrvelButton> addThumbButton(
        const platform::Ref<TexturePack>& pack, const QString& sequence, int i);
    void dropCachedThumbs();

    ThumbnailGrid grid_;
    std::vector<QRectF> thumbRects_;
    std::vector<QImage> fitted_;
    std::vector<platform::Ref<OrvelButton>> buttons_;
    platform::Ref<ThumbnailBatch> batch_;
    bool consolidated_ = false;
    bool gone_ = false;
};
