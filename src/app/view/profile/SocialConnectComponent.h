// The member's social connections: one box per network the manifest lists, each showing
// whether the member's account on that network is connected. The connecting happens on the
// server's own page, opened in the system's browser; when the member comes back to the app
// the profile is fetched again in the background and the boxes follow it.
//
// values: `types` (per network: `asset`, the art of its box; `label`, the language
// reference of its name; `validation`, its word, "facebook" or "instagram"),
// `button_label` (`connected` and `disconnected` language references: the pill's text
// before and after connecting) and `copy` (the language reference of the text above).
#pragma once

#include <QStringList>
#include <vector>

#include "framework/display/components/CustomComponent.h"

class OrvelButton;

namespace platform {
class FrameClip;
class Image;
class TouchEvent;
} // namespace platform

class SocialConnectComponent : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.SocialConnectComponent")};
    static inline const QString COPY_ART{QStringLiteral("mc_bodytext2")};
    static inline const QString BUTTON_SEQUENCE{QStringLiteral("button")};
    static inline const QString COPY_SEQUENCE{QStringLiteral("copy")};

    struct Network
    {
        QString asset;
        QString label;
        QString word;
        platform::Ref<platform::FrameClip> box;
        platform::Ref<OrvelButton> button;
    };

    explicit SocialConnectComponent(const QJsonObject& values = {});
    void construct() override;
    // The pills are locked while the body scrolls under the finger.
    void disable() override;
    void enable() override;

    const std::vector<Network>& networks() const { return networks_; }
    const platform::Ref<platform::Container>& group() const { return group_; }
    // Whether the member record says the network is connected.
    static bool connected(const QString& word);

private:
    void readValues();
    void draw();
    void layout();
    void applyState();
    void onBoxTouch(int index, const platform::TouchEvent& event);
    void connect(int index);
    void onReturn();

    std::vector<Network> networks_;
    QString connectedCopy_;
    QString disconnectedCopy_;
    QString copy_;
    platform::Ref<platform::Image> copyImage_;
    platform::Ref<platform::Container> group_;
};
