// The Facebook post composer: a panel that drops from the top of the screen over a dimmed
// app, shows a preview of the link the post is about (picture, title, address,
// description), takes the member's own words and sends them through the server. When the
// post may be skipped it has a close button. It slides back up by itself once it is done,
// and then tells its opener: onSubmit when the post went out, onClose otherwise.
//
// The services open it on the application container through FacebookPostComposer, which
// registerChromeOverlayClasses() points at this class.
#pragma once

#include <QRectF>
#include <optional>

#include "app/data/SharePayloads.h"
#include "framework/display/components/CustomComponent.h"

namespace platform {
class Clip;
class Image;
class Quad;
} // namespace platform
class InputTextField;
class OrvelButton;
class RemotePicture;

class FacebookPostUI : public CustomComponent
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("FacebookPostUI")};
    static inline const QString ART{QStringLiteral("mc_facebookoverlay")};
    static inline const QString CLOSE_ART{QStringLiteral("mc_facebookoverlay_close")};
    static inline const QString SOUND{QStringLiteral("facebook_overlay.mp3")};
    static constexpr int kSlideFrames = 15;
    static constexpr double kDimmerAlpha = 0.6;
    static constexpr double kHeaderTextGap = 50;
    static constexpr double kCloseRightGap = 50;
    static constexpr double kInputGap = 50;
    static constexpr double kThumbGap = 100;
    static constexpr double kStripHeight = 20;
    static constexpr quint32 kPanelColor = 0xFFFFFF;
    static constexpr quint32 kStripColor = 0x3C5A9A;
    static constexpr quint32 kDimmerColor = 0x000000;
    static constexpr int kInputStyle = 2;
    static constexpr int kSendButtonStyle = 0;

    FacebookPostUI(platform::Ref<FacebookSharePayload> payload, platform::Action onSubmit = {},
        platform::Action onClose = {});
    void construct() override;

    const platform::Ref<FacebookSharePayload>& payload() const { return payload_; }
    bool submitted() const { return submitted_; }
    // The parts, for whoever needs to find them.
    platform::Ref<OrvelButton> closeButton() const { return closeButton_; }
    platform::Ref<OrvelButton> sendButton() const { return sendButton_; }
    platform::Ref<InputTextField> input() const { return input_; }
    // The link's picture, with its spinner while it loads; none without an address.
    platform::Ref<RemotePicture> thumbnail() const { return thumb_; }
    platform::Ref<platform::Quad> dimmer() const { return dimmer_; }
    // The picture's box, in device pixels.
    QRectF thumbnailBox() const { return thumbBox_; }

protected:
    void removeHandler() override;

private:
    void drawPanel();
    // Scales the header to the font and centres its parts; gives its height.
    double layOutHeader(platform::Clip& panel);
    // The post's title, link and description beside the thumbnail box, the description cut
    // at the box's bottom.
    void layOutPreview(platform::Clip& panel, const std::optional<QRectF>& box, double growth);
    void drawCloseButton();
    void drawSendButton();
    void place();
    void addBackgrounds();
    void slideIn();
    void followDimmer();
    void addThumbnail();
    void send();
    void slideOut();
    void finish();

    platform::Ref<FacebookSharePayload> payload_;
    platform::Action onSubmit_;
    platform::Action onClose_;
    bool submitted_ = false;
    bool leaving_ = false;
    QString headerLabel_;
    QString inputLabel_;
    QString buttonLabel_;
    QRectF thumbBox_;
    QRectF closeRect_;
    double inputY_ = 0;
    platform::Ref<InputTextField> input_;
    platform::Ref<platform::Image> panel_;
    platform::Ref<OrvelButton> closeButton_;
    platform::Ref<OrvelButton> sendButton_;
    platform::Ref<RemotePicture> thumb_;
    platform::Ref<platform::Quad> dimmer_;
};
