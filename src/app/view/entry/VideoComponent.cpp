/*
 * Shows a poster that turns into a video player when tapped. status_ carries the state: a tap on
 * the poster moves INITIAL or COMPLETE to LOADING, the first frame moves it to PLAYING, and taps
 * on the film switch between PLAYING and PAUSED. The film's image is laid over the poster and
 * sized from it, so the poster stays in place throughout. The film's end, an error and the
 * component's removal all pass through stopPlayback(), which clears the player and sets the state
 * to go on from.
 */
#include "app/view/entry/VideoComponent.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/controllers/PresetController.h"
#include "app/screens/EntryScreenSupport.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/utils/DebugUtils.h"
#include "platform/art/ArtLibrary.h"
#include "platform/media/VideoTexture.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

const QString kPosterSequence = QStringLiteral("asset");

void logEvent(const QString& code, const QString& detail = {})
{
    QJsonObject info{{QStringLiteral("code"), code}};
    if (!detail.isEmpty())
        info.insert(QStringLiteral("detail"), detail);
    DebugUtils::log(QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Compact)));
}

} // namespace

VideoComponent::VideoComponent(const QJsonObject& values)
    : CustomComponent(values)
    , videoUrl_(values.value(QStringLiteral("video_url")).toString())
{
    // The preset controller's address, when it has one, wins over the component's own "video_url".
    if (const auto presets = AppStores::presetController(); presets && !presets->why_join_video_url.isEmpty())
        videoUrl_ = presets->why_join_video_url;
}

void VideoComponent::construct()
{
    CustomComponent::construct();
    if (auto clip = ArtLibrary::shared()->create(ART)) {
        // The metric scale is raised to at least 0.5 but capped by the normal one: with a normal
        // scale of 2, a metric scale of 0.3 gives 0.5 and 1.2 stays 1.2; with a normal scale of
        // 0.4 the result is 0.4.
        const double scale = std::min(getScaled(), std::max(0.5, getMetricScaled()));
        optimizeSprites({entry_screens::drawClip(clip, scale, kPosterSequence, 1)});
    }
    const double width = stage_width()
        - getScaled(entry_screens::spacing(&LayoutGlobals::gutter_left)
            + entry_screens::spacing(&LayoutGlobals::gutter_right));
    if (const auto pack = getTexturePackBySequence(kPosterSequence))
        poster_ = pack->getImage(kPosterSequence);
    double posterHeight = 0;
    if (poster_) {
        const QRectF b = poster_->bounds(poster_.get());
        // Subtracting the bounds' origin centres the visible picture, whatever its registration
        // point. In a width of 600, a poster 400 wide whose bounds begin at -10 is set at 110, so
        // its left edge lands on 100.
        poster_->setPosition(std::floor((width - poster_->width()) / 2) - b.x(), -b.y());
        posterHeight = poster_->height();
        addChild(poster_);
        poster_->addEventListener(kTouch, guarded(this, [this](const TouchEvent& e) { onPosterTouch(e); }));
    }
    // Never seen, it spans the content width and one vertical spacing below the poster. Both sides
    // are at least 1, so the quad is never made with an empty size.
    auto spacer = make<Quad>(std::max(1.0, width),
        std::max(1.0, getScaled(entry_screens::spacing(&LayoutGlobals::vertical_spacing))), 0);
    spacer->setVisible(false);
    spacer->setY(posterHeight);
    addChild(spacer);
}

bool VideoComponent::tappedInside(const TouchEvent& event, const Ref<Image>& image)
{
    // Just a touch that has ended counts, and its last position must still lie on the image: a
    // finger that slides off before lifting is no tap.
    for (const Touch* touch : event.touches(image.get(), Touch::Phase::Ended))
        if (image->bounds(nullptr).contains(touch->global))
            return true;
    return false;
}

void VideoComponent::onPosterTouch(const TouchEvent& event)
{
    if (disabled_ || !tappedInside(event, poster_))
        return;
    // A film already on its way or showing goes on; the poster starts only a new one.
    if (status_ == INITIAL || status_ == COMPLETE)
        startPlayback();
}

void VideoComponent::onVideoTouch(const TouchEvent& event)
{
    if (disabled_ || loadingIcon_ || !videoImage_ || !tappedInside(event, videoImage_))
        return;
    if (status_ == PLAYING) {
        video_->player().pause();
        status_ = PAUSED;
    } else {
        video_->player().play();
        status_ = PLAYING;
    }
}

void VideoComponent::startPlayback()
{
    if (videoUrl_.isEmpty())
        return;
    // Set before the player is opened, so that a second tap on the poster while the film loads
    // does not start another player.
    status_ = LOADING;
    // A black tint blacks the poster out, which gives the film a dark frame where it does not
    // cover the poster; stopPlayback() puts white back, which shows the picture as drawn.
    poster_->setTint(0x000000);
    video_ = make<VideoTexture>();
    auto& player = video_->player();
    player.onReady = guarded(this, [this] {
        logEvent(QStringLiteral("NetStream.Play.Start"));
        video_->player().play();
    });
    player.onEnded = guarded(this, [this] {
        logEvent(QStringLiteral("NetStream.Play.Stop"));
        DebugUtils::log(
            QStringLiteral("play status:"), QStringLiteral("{\"code\":\"NetStream.Play.Complete\"}"));
        stopPlayback(COMPLETE);
    });
    // A film that cannot be played gives the poster back, ready for another try.
    player.onError = guarded(this, [this](const QString& why) {
        logEvent(QStringLiteral("NetStream.Play.Failed"), why);
        stopPlayback(INITIAL);
    });
    // The texture's first resize marks the first frame. Later ones find videoImage_ set and change
    // nothing.
    video_->resized.connect(guarded(this, [this] {
        if (!videoImage_)
            firstFrame();
    }));
    const QUrl url = QUrl::fromUserInput(videoUrl_);
    player.open(url);
    showLoadingIcon();
}

void VideoComponent::firstFrame()
{
    status_ = PLAYING;
    const QSize frame = video_->frameSize();
    const double pw = poster_->width();
    const double ph = poster_->height();
    // The film is fitted inside the poster with its proportions kept, by width first. On a poster
    // of 400 by 200, a film of 1600 by 900 would be 225 high, so it becomes 200 high and about
    // 355.6 wide, set 22 in; one of 1000 by 400 becomes 400 by 160, set 20 down.
    double w = pw;
    double h = frame.width() > 0 ? pw * frame.height() / frame.width() : ph;
    if (h > ph) {
        h = ph;
        w = frame.height() > 0 ? ph * frame.width() / frame.height() : pw;
    }
    videoImage_ = make<Image>(video_->texture());
    videoImage_->setWidth(w);
    videoImage_->setHeight(h);
    const QRectF p = poster_->bounds(this);
    videoImage_->setPosition(p.x() + std::floor((pw - w) / 2), p.y() + std::floor((ph - h) / 2));
    addChild(videoImage_);
    videoImage_->addEventListener(kTouch, guarded(this, [this](const TouchEvent& e) { onVideoTouch(e); }));
    // The player reports no buffering, so the first frame is the end of the wait.
    removeLoadingIcon();
}

void VideoComponent::stopPlayback(const QString& status)
{
    if (video_) {
        video_->resized.disconnect(this);
        auto& player = video_->player();
        // The callbacks are cleared before stop(), so that stopping cannot be reported as an end
        // or an error and lead back here.
        player.onReady = nullptr;
        player.onEnded = nullptr;
        player.onError = nullptr;
        player.stop();
        video_.reset();
    }
    if (videoImage_) {
        videoImage_->removeFromParent(true);
        videoImage_.reset();
    }
    if (poster_)
        poster_->setTint(0xFFFFFF);
    removeLoadingIcon();
    status_ = status;
}

void VideoComponent::showLoadingIcon()
{
    const auto factory = components();
    // Without a component manager the film loads with no icon. An icon already present is kept, so
    // two never stack up; onVideoTouch() also reads its presence as still waiting.
    if (!factory || loadingIcon_)
        return;
    loadingIcon_ = factory->getLoadingIcon(0, 1);
    if (!loadingIcon_)
        return;
    const QRectF p = poster_->bounds(this);
    loadingIcon_->setPosition(p.center().x(), p.center().y());
    addChild(loadingIcon_);
}

void VideoComponent::removeLoadingIcon()
{
    if (!loadingIcon_)
        return;
    loadingIcon_->removeFromParent();
    loadingIcon_.reset();
}

void VideoComponent::removeHandler()
{
    CustomComponent::removeHandler();
    // A component never started stays INITIAL; any other state ends as COMPLETE. The poster
    // accepts a tap in both, so playback can begin anew.
    stopPlayback(status_ == INITIAL ? INITIAL : COMPLETE);
}
