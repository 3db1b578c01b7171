// A picture from an address shown in a box of fixed size: an invisible placeholder holds
// the box while a spinner turns over it; the picture, once it arrives, covers the box
// (scaled uniformly until both sides are filled, centred and cropped) or fills its width.
// The spinner ends with the load however the load ends: a picture, a failure, a time-out
// or a cancellation; without a picture the box stays empty at its full size.
//
// Project cards, the about tab, mission and news pictures use it. The picture's texture
// lives in the component's own section and goes when it leaves the stage; the load is
// abandoned then too, so a late picture touches nothing.
//
//   auto picture = make<RemotePicture>(project->image_url, QSizeF(width, height));
//   picture->onLoaded = guarded(this, [this](bool shown) { relayout(); });
//   card->addChild(picture);
#pragma once

#include <QImage>
#include <QSizeF>

#include "framework/display/components/CustomComponent.h"

class ImageLoader;

namespace platform {
class Image;
class Quad;
} // namespace platform

class RemotePicture : public CustomComponent
{
public:
    enum class Fit
    {
        // Fills the box, cropped to it.
        Cover,
        // As wide as the box, as tall as its proportions make it.
        Width,
    };
    enum class State
    {
        Loading,
        Shown,
        // The load ended without a picture.
        Empty,
    };

    static inline const QString SEQUENCE{QStringLiteral("image")};
    // The factory's loading icon for pictures on white.
    static constexpr int kSpinnerId = 1;

    RemotePicture(QString url, QSizeF box, Fit fit = Fit::Cover);
    void construct() override;

    // Called once when the load ends: true when a picture is shown.
    platform::Callback<void(bool)> onLoaded;
    // Whether the picture, as this box shows it, stays in the shared cache; set before the
    // load starts (the frame after construction).
    bool cache_result = true;

    // A copy of the bitmap scaled uniformly to cover size, centred and cropped to it.
    static QImage coverFit(const QImage& bitmap, QSize size);
    // A copy scaled uniformly to that width, both sides rounded down.
    static QImage widthFit(const QImage& bitmap, int width);

    const QString& url() const { return url_; }
    // Where the shared cache keeps the picture as this box shows it.
    QString cacheKey() const;
    State state() const { return state_; }
    const platform::Ref<platform::Image>& picture() const { return picture_; }
    const platform::Ref<DisplayItem>& spinner() const { return spinner_; }
    const platform::Ref<platform::Quad>& placeholder() const { return placeholder_; }

protected:
    void removeHandler() override;

private:
    void startLoad();
    void delivered(const platform::Ref<ImageLoader>& loader);
    void show(const QImage& bitmap);
    void showFitted(const QImage& fitted);
    void removeSpinner();

    QString url_;
    QSizeF box_;
    Fit fit_;
    State state_ = State::Loading;
    bool gone_ = false;
    platform::Ref<ImageLoader> loader_;
    platform::Ref<platform::Quad> placeholder_;
    platform::Ref<DisplayItem> spinner_;
    platform::Ref<platform::Image> picture_;
};
