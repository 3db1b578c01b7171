// The card that posts a photo (a project moment, or a picture of a social-share mission) to
// Facebook through the app's server, with the member's own comment: a heading with the
// member's letter avatar, a comment box that opens the keyboard, the photo, SHARE and
// CANCEL. A confirmed post slides the card away and celebrates; closing the celebration
// closes the overlay and hands the payload back to the opener.
//
// Behind the manifest key "facebook_overlay"; build() takes (FacebookOverlayPayload,
// onComplete), onComplete either taking the payload or nothing.
#pragma once

#include <QRectF>

#include "app/data/SharePayloads.h"
#include "framework/display/overlay/OrvelUIOverlay.h"

namespace platform {
class Container;
class Image;
class NativeTextField;
class Quad;
class TouchEvent;
} // namespace platform
class ImageLoader;
class OrvelButton;
class SwipeScrollControl;

class FacebookOverlay : public OrvelUIOverlay
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.ui.FacebookOverlay")};
    static inline const QString CLASS_NAME{QStringLiteral("FacebookOverlay")};
    static inline const QString ART{QStringLiteral("mc_facebookoverlay2")};
    static inline const QString TOAST_TEXT{QStringLiteral("Whoops! Something went wrong!")};
    static constexpr double kTopHeight = 345;
    static constexpr double kPhotoAreaHeight = 150;
    static constexpr double kCommentInset = 10;
    static constexpr double kCommentFontSize = 48;
    static constexpr double kStageRoom = 100;
    static constexpr double kCelebrationDim = 0.75;
    static constexpr int kSlideFrames = 10;
    static constexpr int kGrowFrames = 15;
    static constexpr int kCloseWaitFrames = 15;
    static constexpr int kFocusFrames = 1;

    using Completed = platform::Callback<void(const platform::Ref<FacebookOverlayPayload>&)>;

    explicit FacebookOverlay(const QJsonObject& manifest = {});

    void build(const BuildArguments& args) override;
    void build(platform::Ref<FacebookOverlayPayload> payload, Completed onComplete);

    // The texts as they show: heading, default_comment, button1, button2.
    QString text(const QString& id) const;
    const platform::Ref<FacebookOverlayPayload>& payload() const { return payload_; }

    platform::Ref<platform::Image> top() const { return top_; }
    platform::Ref<platform::Quad> photoArea() const { return photoArea_; }
    platform::Ref<platform::Image> bottom() const { return bottom_; }
    platform::Ref<platform::Image> photo() const { return photo_; }
    platform::Ref<platform::Image> commentText() const { return comment_; }
    platform::Ref<platform::Image> replacement() const { return replacement_; }
    platform::Ref<platform::NativeTextField> nativeField() const { return field_; }
    platform::Ref<OrvelButton> shareButton() const { return buttons_[0]; }
    platform::Ref<OrvelButton> cancelButton() const { return buttons_[1]; }
    platform::Ref<DisplayItem> loadingIcon() const { return loading_; }
    bool loadingPhoto() const { return loader_ != nullptr; }
    // The avatar frame for a member's full name: a = 1 to z = 26, else 27, the app's mark.
    static int avatarFrame(const QString& full_name);

protected:
    void onRemove() override;

private:
    void render();
    void place();
    void layOutCard();
    double cardHeight() const;
    void slideIn();
    void loadPhoto();
    void onPhoto(const QImage& bitmap);
    void abandonPhoto();
    void onCommentTouch(const platform::TouchEvent& event);
    void openField();
    void closeField();
    void drawComment(const QString& sequence, const QString& text, platform::Ref<platform::Image>& into);
    void share();
    void celebrate(const QJsonValue& reply);
    void stopListening();
    void slideOut();
    void close(bool slide);

    platform::Ref<FacebookOverlayPayload> payload_;
    Completed onComplete_;
    QHash<QString, QString> texts_;
    double scale_ = 1;
    double bottomOffset_ = 0;
    QRectF commentBox_;
    QPointF buttonPlaces_[2];
    platform::Ref<platform::Container> card_;
    platform::Ref<platform::Image> top_;
    platform::Ref<platform::Quad> photoArea_;
    platform::Ref<platform::Image> bottom_;
    platform::Ref<platform::Image> photo_;
    platform::Ref<platform::Image> comment_;
    platform::Ref<platform::Image> replacement_;
    platform::Ref<OrvelButton> buttons_[2];
    platform::Ref<DisplayItem> loading_;
    platform::Ref<ImageLoader> loader_;
    platform::Ref<platform::NativeTextField> field_;
    std::vector<platform::Ref<SwipeScrollControl>> switchedOff_;
    bool closing_ = false;
    bool listening_ = false;
};
