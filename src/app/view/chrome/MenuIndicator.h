// Count badges: a small bubble with a number (unread messages, unread news) or, for the
// achievements, a gauge labelled "achieved/total". Each keeps itself current by listening to
// its store, weakly, until it leaves the stage, and draws into a section of its own
// ("2_MessagesMenuIndicator"), so any number of one kind can stand at once. A count of 0
// draws nothing.
//
// The slide menu places the menu badges on its buttons; the footer bar and the project
// tabs place theirs.
#pragma once

#include <QPointF>
#include <QString>
#include <optional>

#include "framework/display/DisplayItem.h"

class ProjectData;

class MenuIndicator : public DisplayItem
{
public:
    explicit MenuIndicator(int suffix = -1);
    void construct() override;

    const std::optional<QString>& current_value() const { return current_value_; }
    // Redraws only when the value differs from the one held.
    void set_current_value(const QString& value);

    static inline const QString ART{QStringLiteral("mc_menu_indicator")};
    static inline const QString SEQUENCE{QStringLiteral("asset")};
    // The most a badge shows when it is made; later counts are shown in full.
    static constexpr int kMaxInitial = 99;

    // The drawn image, null while the badge shows nothing.
    const platform::Ref<platform::DisplayObject>& image() const { return image_; }

protected:
    // Clears the badge, then draws the value unless it is "0".
    virtual void create(const QString& value = QStringLiteral("0"));
    // Adds the drawn image; badges with another anchor override it.
    virtual void placeImage();
    // Leaving the stage: the subscriptions end and the section is freed.
    virtual void removeHandler();
    // The scale of the art: the slide menu's, else the design scale times the font scale.
    double artScale() const;
    void clear();
    void addImage(const platform::Ref<platform::DisplayObject>& image);
    // Shows the count as a badge is first made (at most 99).
    void showInitial(int count);
    void ensureRemovalHook();

protected:
    // The store or record listened to, to end the subscriptions on leaving.
    platform::Weak<platform::EventDispatcher> source_;

private:
    std::optional<QString> current_value_;
    platform::Ref<platform::DisplayObject> image_;
    bool hooked_ = false;
    bool removed_ = false;
};

// Unread messages over the inbox and every project.
class MessagesMenuIndicator : public MenuIndicator
{
public:
    MessagesMenuIndicator();
    void construct() override;
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.MessagesMenuIndicator")};

protected:
    explicit MessagesMenuIndicator(int suffix);
};

// Unread news.
class NewsMenuIndicator : public MenuIndicator
{
public:
    NewsMenuIndicator();
    void construct() override;
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.NewsMenuIndicator")};

protected:
    explicit NewsMenuIndicator(int suffix);
};

// Achieved tiers over all tiers, as a gauge with the count and a heart.
class AchievementsMenuIndicator : public MenuIndicator
{
public:
    AchievementsMenuIndicator();
    void construct() override;
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.AchievementsMenuIndicator")};
    static inline const QString BAR_ART{QStringLiteral("mc_menu_barindicator")};
    static constexpr quint32 kTint = 0x8D00FF;
    // Where the heart goes when it would leave the gauge, in the art's own units.
    static constexpr double kHeartLeft = 593;
    static constexpr double kHeartRight = 790;
    static constexpr double kGap = 10;

    // Where the last drawing put its parts, in the art's own units (for the tests).
    struct Layout
    {
        double barEnd = 0;
        double labelX = 0;
        double heartX = 0;
        bool labelTinted = false;
        bool heartTinted = false;
    };
    const Layout& layout() const { return layout_; }
    int draws() const { return draws_; }

protected:
    void create(const QString& value) override;

private:
    QString countText() const;
    Layout layout_;
    int draws_ = 0;
};

// The footer's badges, their top centre on the anchor the footer gives.
class MessagesFooterIndicator : public MessagesMenuIndicator
{
public:
    MessagesFooterIndicator();
    void construct() override;

protected:
    void placeImage() override;
};

class NewsFooterIndicator : public NewsMenuIndicator
{
public:
    NewsFooterIndicator();
    void construct() override;

protected:
    void placeImage() override;
};

// The unread messages of one project on its MESSAGES tab, centred on the anchor; without a
// project, those of the message store.
class MessagesTopTabIndicator : public MenuIndicator
{
public:
    explicit MessagesTopTabIndicator(const platform::Ref<ProjectData>& project = {});
    void construct() override;

protected:
    void placeImage() override;
    void removeHandler() override;

private:
    platform::Weak<ProjectData> project_;
    bool hasProject_ = false;
};
