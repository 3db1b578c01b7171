// The full-screen background behind the screens, built from a background.view entry: a
// plain colour, or a library symbol scaled to the screen (stretched, cropped to cover, or
// fitted inside), drawn into one texture and tinted with the colour. The screen manager
// stacks backgrounds in its background layer; a replaced one fades out over the manifest's
// fade_frames and removes itself. Leaving the stage frees its texture section.
#pragma once

#include <QString>
#include <optional>

#include "framework/display/DisplayItem.h"

namespace platform {
class Image;
class Quad;
} // namespace platform

class OrvelBackground : public DisplayItem
{
public:
    explicit OrvelBackground(int id, bool matchTaskBar = false);
    void construct() override;

    int id() const { return id_; }
    // The fill colour, or the tint of the art; screens colour the taskbar with it.
    quint32 color = 0xFFFFFF;

    // Fades out, then leaves its layer; at once when the manifest gives no fade.
    void transitionOut();
    // True from transitionOut() on: it no longer counts as the screen's background.
    bool leaving() const { return leaving_; }

    const std::optional<QString>& asset() const { return asset_; }
    const platform::Ref<platform::Image>& canvas() const { return canvas_; }
    const platform::Ref<platform::Quad>& quad() const { return quad_; }

    QString sequenceName() const { return QString::number(id_) + QStringLiteral("_background"); }

    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.display.screen.OrvelBackground")};

private:
    void build();
    void drawAsset(double width, double height);
    void leave();

    int id_ = 0;
    bool matchTaskBar_ = false;
    std::optional<QString> asset_;
    bool stretch_ = false;
    bool crop_ = false;
    bool leaving_ = false;
    platform::Ref<platform::Image> canvas_;
    platform::Ref<platform::Quad> quad_;
};
