// The view of a share-quota component: how many shares the member's project has on
// Facebook and Instagram against the component's targets, one bar per network with a
// target, a button that counts the shares again on the server and, where the component
// asks for it, one that leads to the project's moments. One network at its target
// completes it. It saves no answer of its own: the submission sends whether it is complete.
#pragma once

#include "app/view/missions/MissionComponent.h"

class OrvelButton;
class ShareQuotaMissionComponentData;

class ShareQuotaMissionComponent : public MissionComponent
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("ShareQuotaMissionComponent")};
    static inline const QString CATEGORY{QStringLiteral("ShareQuotaMissionComponent")};
    static inline const QString BAR_ART{QStringLiteral("mc_sharequotabar")};
    static inline const QString ACTION_REFRESH{QStringLiteral("actionRefresh")};
    static inline const QString ACTION_MOMENTS{QStringLiteral("actionMoments")};
    static inline const QString MOMENTS_SEQUENCE{QStringLiteral("but")};
    static inline const QString REFRESH_SEQUENCE{QStringLiteral("refresh_button")};
    static constexpr int kButtonId = 2;
    static constexpr double kLeastFill = 0.01;
    static constexpr double kCountGap = 20;
    static constexpr double kCountRoom = 40;
    static constexpr quint32 kCountOutsideColor = 0x45346A;

    explicit ShareQuotaMissionComponent(const MissionComponentValues& values);
    using MissionComponent::construct;

    platform::Ref<SpriteSequence> create() override;
    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override;
    QJsonValue result() const override { return success(); }

    // The project's shares as copied at the last build.
    int facebook_shares() const { return facebook_shares_; }
    int instagram_shares() const { return instagram_shares_; }
    // One network with a target has reached it.
    bool success() const;
    // The link that opens the project's moments, as the app's own link.
    QString momentsLink() const;

    platform::Ref<OrvelButton> button(const QString& action) const;

private:
    void createDynamicContent();
    platform::Ref<SpriteSequence> drawBar(const QString& network, int shares, int target);
    void constructDynamicContent();
    void addBelow(const platform::Ref<platform::DisplayObject>& piece);
    void buttonHandler(const QString& action);
    void onUpdateShareQuota();

    platform::Ref<ShareQuotaMissionComponentData> data_;
    int facebook_shares_ = 0;
    int instagram_shares_ = 0;
    std::vector<platform::Ref<OrvelButton>> buttons_;
};
