// What the photo and the video upload views share: the grid of equal cells under the text
// pair (one per stored file, a placeholder tile until its picture arrives, then a button)
// followed by the add cell while places are free; its rebuild from the folder after each
// change; the dimming layer while the camera or the gallery is open; and the lock of a
// completed mission. A member of the family says how a cell gets its picture and what the
// taps do.
//
// A picture asked for before the latest rebuild never lands in the new grid: every build
// has a number of its own, and an answer carries the number it was asked under.
#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

#include "app/view/missions/MissionComponent.h"

class MediaUploadComponentData;
class OrvelButton;
namespace platform {
class Container;
class Quad;
} // namespace platform

class MediaUploadMissionComponent : public MissionComponent
{
public:
    static inline const QString CELL_ART{QStringLiteral("mc_twoframe")};
    // The rounded tile a stored photo or video is cut to, as the add cell is drawn.
    static inline const QString CELL_MASK_ART{QStringLiteral("mc_imageupload_mask")};
    static inline const QString ADD_SEQUENCE{QStringLiteral("add_button")};
    // What a placeholder shows until its picture arrives (and for good when none does).
    static inline const QString PENDING_SEQUENCE{QStringLiteral("pending")};
    static constexpr quint32 kPlaceholderColor = 0xF0F0F0;
    static constexpr quint32 kPressedTint = 0x00B8DE;
    static constexpr double kPressedTintStrength = 0.25;

    using MissionComponent::construct;
    using MissionComponent::MissionComponent;

    platform::Ref<SpriteSequence> create() override;
    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override;

    // Lists the folder again and rebuilds the grid.
    void refresh();
    // New files are in the folder: the dimming layer goes and the grid is rebuilt.
    void stored();

    const platform::Ref<platform::Container>& grid() const { return images_; }
    QSize cellSize() const { return QSize(cell_width_, cell_height_); }
    platform::Ref<OrvelButton> addCell() const;
    // The button of stored file n, or null while it is a placeholder.
    platform::Ref<OrvelButton> cell(int n) const;
    platform::Ref<platform::Quad> placeholder(int n) const;
    // The tile drawn for placeholder n.
    platform::Ref<platform::DisplayObject> pendingTile(int n) const;
    bool dimmed() const { return dimmed_; }

    // The two frames (rest, pressed) of a cell: the bitmap covering the cell, pressed tinted.
    static platform::Ref<SpriteSequence> drawCellArt(
        const QImage& bitmap, QSize cell, const QString& sequence);

protected:
    virtual platform::Ref<MediaUploadComponentData> media() const = 0;
    // The art of the add cell and of a stored file's tile while its picture is missing.
    virtual QString addArt() const = 0;
    virtual QString pendingArt() const = 0;
    virtual int maxCells() const = 0;
    // The stored files as the view addresses them, in folder order.
    virtual QStringList entries() const = 0;
    // Cell n's art when it can be drawn now (a cached photo); otherwise asks for the
    // picture, which comes back through pictureArrived under this build's number.
    virtual platform::Ref<SpriteSequence> startPicture(int n, const QString& entry) = 0;
    virtual void onAddTapped() = 0;
    virtual void onCellTapped(int n) = 0;

    int build_number() const { return buildNumber_; }
    // A picture for cell n asked for under build number; stale or late ones change nothing.
    void pictureArrived(int build_number, int n, const QImage& bitmap);

    // The dimming layer over the app while the camera or gallery is open; one at most.
    void dim();
    void undim();

    void removeHandler() override;
    bool gone() const { return gone_; }

private:
    platform::Ref<SpriteSequence> drawAddCell();
    platform::Ref<SpriteSequence> drawPending() const;
    void layOut();
    void placeCell(const platform::Ref<platform::DisplayObject>& cell);
    platform::Ref<OrvelButton> makeButton(
        const platform::Ref<TexturePack>& pack, const QString& sequence, const QString& action);
    void tapped(const QString& action);
    bool missionComplete() const;
    // The cells of a complete mission stay locked.
    bool buttonsStayLocked() const override { return missionComplete(); }
    double spacing() const;
    double rowWidth() const;

    platform::Ref<platform::Container> images_;
    // Under the grid: the tiles that its transparent placeholders stand on.
    platform::Ref<platform::Container> tiles_;
    double xpos_ = 0;
    double ypos_ = 0;
    int cell_width_ = 0;
    int cell_height_ = 0;
    int buildNumber_ = 0;
    bool textPairGiven_ = false;
    bool dimmed_ = false;
    bool gone_ = false;
};
