// The names the app gives a project's state, a dashboard tab and a social network.
#pragma once

#include <QString>

// Where a project stands for the member; the value of a project's `status`.
struct ProjectStatus
{
    static inline const QString NEW{QStringLiteral("new")};
    static inline const QString IMPENDING{QStringLiteral("impending")};
    static inline const QString STARTED{QStringLiteral("started")};
    static inline const QString CLOSED{QStringLiteral("closed")};
    static inline const QString SCREEN_OUT{QStringLiteral("screenOut")};
};

// The project dashboard's tabs, as its value object and deep links ("tab_ref") name them.
struct ProjectTabs
{
    static constexpr int ABOUT = 1;
    static constexpr int MISSIONS = 2;
    static constexpr int FEED = 3;
    static constexpr int MESSAGES = 4;
    static constexpr int MOMENTS = 5;
    static constexpr int LEADERBOARD = 6;
};

// Networks as share calls and result overlays name them; only Facebook, Instagram and
// "none" are acted on.
struct SocialNetworkType
{
    static inline const QString FACEBOOK{QStringLiteral("facebook")};
    static inline const QString INSTAGRAM{QStringLiteral("instagram")};
    static inline const QString TWITTER{QStringLiteral("twitter")};
    static inline const QString GOOGLE_PLUS{QStringLiteral("googlePlus")};
    static inline const QString PINTEREST{QStringLiteral("pinterest")};
    static inline const QString LINKEDIN{QStringLiteral("linkedIn")};
    static inline const QString NONE{QStringLiteral("none")};
};
