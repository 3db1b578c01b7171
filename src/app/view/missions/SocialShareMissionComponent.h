// The view of a social-share component: for each network the mission uses, an add button
// and a strip of the network's pictures (the member's own first), with a bar of the shares
// against the network's target, or one bar over both networks. Adding a photo uploads it,
// reads the mission again and opens the moment viewer on the new photo; the sharing and
// deleting happen in the viewer, and the view shows what the re-read record says.
//
// It saves no answer while the member works: its result, whether the targets are met, goes
// with the submission. Leaving the screen cancels every picture load of the app and empties
// the picture cache.
#pragma once

#include <QImage>
#include <QList>
#include <vector>

#include "app/view/missions/MissionComponent.h"
#include "platform/scene/TouchEvent.h"

class DragControl;
class ImageLoader;
class OrvelButton;
class SocialShareMissionComponentData;
class SocialShareMissionImageData;

namespace platform {
class Container;
}

class SocialShareMissionComponent : public MissionComponent
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("SocialShareMissionComponent")};
    static inline const QString MOMENT_OVERLAY{QStringLiteral("moment_overlay")};
    static inline const QString ADD_ART{QStringLiteral("mc_socialshare_addbutton")};
    static inline const QString BAR_ART{QStringLiteral("mc_socialshare_progressbar")};
    static inline const QString TICK_ART{QStringLiteral("mc_socialshare_imagetick")};

    static inline const QString ACTION_FACEBOOK_ADD{QStringLiteral("actionFacebookAdd")};
    static inline const QString ACTION_FACEBOOK_VIEW{QStringLiteral("actionFacebookView")};
    static inline const QString ACTION_FACEBOOK_REFRESH{QStringLiteral("actionFacebookRefresh")};
    static inline const QString ACTION_INSTAGRAM_ADD{QStringLiteral("actionInstagramAdd")};
    static inline const QString ACTION_INSTAGRAM_VIEW{QStringLiteral("actionInstagramView")};
    static inline const QString ACTION_INSTAGRAM_REFRESH{QStringLiteral("actionInstagramRefresh")};
    static inline const QString ACTION_TOTAL_REFRESH{QStringLiteral("actionTotalRefresh")};

    static constexpr quint32 kFacebookColor = 0x385C97;
    static constexpr quint32 kInstagramColor = 0xB830A4;
    static constexpr quint32 kBlankColor = 0xEEEEEE;
    static constexpr quint32 kPressedColor = 0x999999;
    static constexpr quint32 kFullColor = 0x46B871;
    static constexpr quint32 kTotalColor = 0x00B8DC;
    static constexpr quint32 kDividerColor = 0xCCCCCC;
    static constexpr quint32 kTappedColor = 0xF47A44;
    static constexpr quint32 kOutsideTallyColor = 0xFFFFFF;
    static constexpr double kWashStrength = 0.4;
    static constexpr int kOpenDelayFrames = 10;
    static constexpr int kRefreshStatusChanged = 2;
    static constexpr double kContentWidth = 1142;
    static constexpr double kGap = 10;
    static constexpr double kThumbSide = 200;
    static constexpr double kTickInset = 5;
    static constexpr double kDividerHeight = 3;
    static constexpr double kBarEndGap = 20;
    static constexpr double kTallyGap = 30;
    static constexpr double kDragSpeed = 5;
    static constexpr double kDragStartMm = 7;
    static constexpr double kDragMomentum = 0.9;

    explicit SocialShareMissionComponent(const MissionComponentValues& values);
    using MissionComponent::construct;

    platform::Ref<SpriteSequence> create() override;
    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override;
    QJsonValue result() const override;
    void disable() override;
    void enable() override;

    const platform::Ref<SocialShareMissionComponentData>& data() const { return data_; }
    // The network whose photo was just added, until the viewer opened on it closes.
    const QString& new_image_focus() const { return new_image_focus_; }
    double thumb_size() const { return thumb_size_; }
    double pad() const { return pad_; }
    // The strip of a network's pictures, null while the network is not shown.
    platform::Ref<platform::Container> strip(const QString& network) const;
    // The pool that holds one texture per loaded thumbnail.
    QString thumbPool() const;

    // What a release on a button of the view does, by the button's action.
    void buttonHandler(const platform::Ref<OrvelButton>& button, const platform::Touch& touch);

protected:
    void removeHandler() override;
    // Asks for the member's photo and uploads it to this component's network list; the
    // app's moment controller does it. onAdded hears the new picture's id once it is up.
    virtual void requestAdd(
        const QString& network, platform::Callback<void(const QString&)> onAdded, platform::Action onFailed);

private:
    struct Network
    {
        QString name;
        quint32 color = 0;
        QString addAction;
        QString viewAction;
        QString refreshAction;
    };
    static const std::vector<Network>& networks();
    static const Network* networkOf(const QString& action);
    const QList<platform::Ref<SocialShareMissionImageData>>& imagesOf(const QString& network) const;
    int countOf(const QString& network) const;

    void createDynamicContent();
    platform::Ref<SpriteSequence> drawAddButton(const Network& network);
    platform::Ref<SpriteSequence> drawBar(const QString& sequence, int count, int target, quint32 color);
    platform::Ref<SpriteSequence> drawTick(const Network& network);

    void constructDynamicContent();
    void placeNetwork(const Network& network, double gap);
    platform::Ref<OrvelButton> addButton(const QString& sequence, const QString& action,
        const platform::Ref<platform::Container>& into = nullptr);
    double bottom() const;

    void loadImages();
    void onImageLoad(const platform::Ref<ImageLoader>& loader);

    void onAdd(const QString& network);
    void onView(const platform::Ref<OrvelButton>& button, const Network& network);
    void openViewer(const QString& network, int index);
    void onDataRefresh(const QJsonValue& reply);
    void onImageAdd();
    void onGetMission();
    void onMomentOverlayClose();

    platform::Ref<SocialShareMissionComponentData> data_;
    QString new_image_focus_;
    // The picture the viewer opens on after an add, when the upload named it.
    QString new_image_id_;
    double pad_ = 0;
    double thumb_size_ = 0;
    platform::Ref<platform::Container> facebook_container_;
    platform::Ref<platform::Container> instagram_container_;
    platform::Ref<DragControl> facebook_drag_;
    platform::Ref<DragControl> instagram_drag_;
    bool gone_ = false;
};
