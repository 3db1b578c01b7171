// The panel after an Instagram share that the server could not find: a puzzled character,
// how many Instagram shares the member has, and RECONNECT, TRY AGAIN and CANCEL. It opens
// over a dark cover by itself; a button closes it, it removes itself, and only then the
// chosen action runs. Added by the moment viewer's share at (0, 0) over the viewer.
#pragma once

#include "framework/display/DisplayItem.h"
#include "platform/base/Callback.h"

namespace platform {
class Container;
class Quad;
} // namespace platform
class OrvelButton;

class ShareFail : public DisplayItem
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("ShareFail")};
    static inline const QString BUTTON_ART{QStringLiteral("mc_button4")};
    static inline const QString CHARACTER_ART{QStringLiteral("mc_sharefail_character")};
    static inline const QString BODY_ART{QStringLiteral("mc_sharefail_bodytext")};
    static inline const QString ACTION_RECONNECT{QStringLiteral("actionReconnect")};
    static inline const QString ACTION_TRY_AGAIN{QStringLiteral("actionTryAgain")};
    static inline const QString ACTION_CANCEL{QStringLiteral("actionCancel")};
    static inline const QString RECONNECT_LABEL{QStringLiteral("RECONNECT")};
    static inline const QString TRY_AGAIN_LABEL{QStringLiteral("TRY AGAIN")};
    static inline const QString CANCEL_LABEL{QStringLiteral("CANCEL")};
    static constexpr double kCoverAlpha = 0.85;
    static constexpr int kOpenFrames = 15;
    static constexpr int kCloseFrames = 10;

    // The words for that many Instagram shares found so far.
    static QString bodyText(int total_shares);

    explicit ShareFail(int total_shares, platform::Action onReconnect = {}, platform::Action onRetry = {});
    void construct() override;

    const int total_shares;
    platform::Ref<platform::Container> panel() const { return panel_; }
    platform::Ref<platform::Quad> cover() const { return cover_; }
    // RECONNECT, TRY AGAIN and CANCEL.
    const std::vector<platform::Ref<OrvelButton>>& buttons() const { return buttons_; }

private:
    // Each instance draws into a section of its own: one that ends frees only its own art.
    static inline int instances_ = 0;
    void draw();
    void layOut();
    void open();
    void choose(const QString& action);
    void finish(const QString& action);

    platform::Action onReconnect_;
    platform::Action onRetry_;
    bool closing_ = false;
    platform::Ref<platform::Quad> cover_;
    platform::Ref<platform::Container> panel_;
    std::vector<platform::Ref<OrvelButton>> buttons_;
};
