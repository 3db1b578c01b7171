// A film inside the interface: a poster that, when tapped, plays the video over itself;
// taps on the playing film pause and resume it. The server's preset address, once known,
// replaces the one the manifest gives.
#pragma once

#include "framework/display/components/CustomComponent.h"
#include "platform/scene/TouchEvent.h"

namespace platform {
// A declaration is enough, since the header uses both types just inside Ref. A caller that looks
// into poster() or videoImage() must include the full Image header itself.
class Image;
class VideoTexture;
} // namespace platform

class VideoComponent : public CustomComponent
{
public:
    explicit VideoComponent(const QJsonObject& values = {});
    void construct() override;

    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.VideoComponent")};
    static inline const QString ART{QStringLiteral("mc_video_component")};
    // status_ starts as INITIAL and status() hands out text, so a caller compares it with one of
    // these five constants, not with a number.
    static inline const QString INITIAL{QStringLiteral("initial")};
    static inline const QString LOADING{QStringLiteral("loading")};
    static inline const QString PLAYING{QStringLiteral("playing")};
    static inline const QString PAUSED{QStringLiteral("paused")};
    static inline const QString COMPLETE{QStringLiteral("complete")};

    // Both calls change just the flag. They neither pause a playing film nor touch status_, so
    // disabling the component midway leaves its state as it was.
    void enable() override { disabled_ = false; }
    void disable() override { disabled_ = true; }
    bool isDisabled() const override { return disabled_; }

    // The getters return references to the members, not copies: what a caller holds changes with
    // the component and must not outlive it.
    const QString& video_url() const { return videoUrl_; }
    const QString& status() const { return status_; }
    const platform::Ref<platform::Image>& poster() const { return poster_; }
    const platform::Ref<platform::Image>& videoImage() const { return videoImage_; }
    const platform::Ref<DisplayItem>& loadingIcon() const { return loadingIcon_; }

protected:
    void removeHandler() override;

private:
    void onPosterTouch(const platform::TouchEvent& event);
    void onVideoTouch(const platform::TouchEvent& event);
    void startPlayback();
    void stopPlayback(const QString& status);
    void firstFrame();
    void showLoadingIcon();
    void removeLoadingIcon();
    // Static, so it cannot read the component's state: the answer has to come from the event and
    // the picture it is handed.
    static bool tappedInside(const platform::TouchEvent& event, const platform::Ref<platform::Image>& image);

    QString videoUrl_;
    QString status_ = INITIAL;
    bool disabled_ = false;
    platform::Ref<platform::Image> poster_;
    platform::Ref<platform::VideoTexture> video_;
    platform::Ref<platform::Image> videoImage_;
    platform::Ref<DisplayItem> loadingIcon_;
};
