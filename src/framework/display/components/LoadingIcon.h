// The spinner views show while something loads: a ring drawn at run time, one texture of
// its right half shared by every icon of the same size, and four images of it turning
// under two half-plane masks. No library art.
//
// The factory makes it by the class path of a loading_icon entry with (id, asset scale);
// it reads the rest of the entry itself. Its origin is the ring's centre. It animates
// while on the stage and stops for good when it leaves; owners make a new one the next
// time something loads. The last icon of a size to leave the stage frees the ring.
#pragma once

#include "framework/display/DisplayItem.h"
#include "platform/base/ClassRegistry.h"

namespace platform {
class Image;
}

class LoadingIcon : public DisplayItem
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.display.component.LoadingIcon")};

    explicit LoadingIcon(int manifest_id = 0, double asset_scale = 1);
    void construct() override;

    // How many icons are on the stage now.
    static int countOnStage() { return onStage_; }

    double base_radius() const { return radius_; }
    double thickness() const { return thickness_; }
    double speed() const { return speed_; }
    quint32 color() const { return color_; }
    int frameCounter() const { return counter_; }

    // The ring's pack name for this icon's scale: "asset_1", "asset_2.5".
    QString ringPackName() const;

private:
    void readPresets();
    platform::Ref<TexturePack> ringPack();
    void buildImages();
    void addedToStage();
    void removedFromStage();
    void step();

    int manifestId_ = 0;
    double assetScale_ = 1;
    double radius_;
    double thickness_;
    double speed_;
    quint32 color_;
    int counter_ = 0;
    bool shown_ = false;
    bool retired_ = false;
    platform::Ref<platform::Image> segment1_, innerSegment1_, segment2_, innerSegment2_;

    static inline int onStage_ = 0;
};

// Loading icon classes by the class path a loading_icon entry's component names.
using LoadingIconRegistry = platform::ClassRegistry<DisplayItem, int, double>;
