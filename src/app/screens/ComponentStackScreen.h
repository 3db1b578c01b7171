// The base of the screens whose content is the manifest's component groups: a fixed
// content header under the screen header, a body that scrolls vertically, and a footer
// fixed to the bottom of the stage. Most logged-in screens are entries on one of its six
// templates; each template is this recipe with one row of rules (ComponentStackRules) and
// what it adds of its own.
//
// The view owns its groups and the scroll control; components own what they show. While a
// finger scrolls the body, the components of the groups are disabled on every frame and
// enabled again on release, so that their own taps and swipes keep out of the way.
#pragma once

#include <QString>

#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/screen/OrvelScreen.h"

// How one template builds its groups, scrolls its body and locks its components.
struct ComponentStackRules
{
    enum class Order
    {
        HeaderFooterBody,
        HeaderBodyFooter,
        // No content header; the items are built by the screen itself, without a group
        // name and without registering the groups.
        BodyFooterByHand,
    };
    enum class Scrolls
    {
        Always,
        // Only while the body is taller than the room above the footer.
        WhileTaller,
    };
    enum class Padding
    {
        // scroll.footer_padding when the presets give it, else the vertical spacing.
        PresetElseSpacing,
        Spacing,
        None,
    };
    enum class Clamp
    {
        // scroll.elastic decides whether the body may be pulled down past its top.
        ElasticPerPreset,
        Pinned,
    };
    enum class Locks
    {
        // Disabled while the finger is down, enabled again on each frame of the glide.
        AllGroupsEnabledWhileGliding,
        AllGroups,
        BodyAndFooter,
    };
    enum class Footer
    {
        // Centred on whole pixels, never left of the stage; its bottom meets the stage's.
        WholePixels,
        Exact,
    };

    Order order = Order::HeaderFooterBody;
    bool drawsPictures = false;
    Scrolls scrolls = Scrolls::Always;
    Padding padding = Padding::Spacing;
    Clamp clamp = Clamp::Pinned;
    Locks locks = Locks::BodyAndFooter;
    Footer footer = Footer::Exact;
    // Hides the native text fields while the body scrolls.
    bool hidesNativeFields = false;
    // The body keeps the left gutter and the viewport is the canvas area's width.
    bool indentsBody = false;
    // The viewport ends one vertical spacing above the footer.
    bool spacingAboveFooter = false;
    double scrollHeadPosition = 1;
    bool roundsContentHeaderTop = false;
};

class ComponentStackScreen : public OrvelScreen
{
public:
    ComponentStackScreen(int manifest_id, const ComponentStackRules& rules);

    // Empty: the entries of these templates hold only their groups.
    static QJsonObject getManifestExample() { return {}; }

    const platform::Ref<platform::Container>& contentHeader() const { return content_header_; }
    const platform::Ref<platform::Container>& body() const { return body_; }
    const platform::Ref<platform::Container>& footer() const { return footer_; }
    const platform::Ref<platform::Container>& canvas() const { return canvas_; }
    // Null until the body scrolls (on some templates, until it is taller than its room).
    const platform::Ref<SwipeScrollControl>& ssc() const { return ssc_; }

    // The room the body has: from the canvas top to the footer top (less one vertical
    // spacing where the template keeps it), measured now.
    double viewportHeight() const;

protected:
    // The template's own work once the groups stand, and after each clamp of a scroll frame.
    virtual void afterBuild() { }
    virtual void afterClamp() { }
    // False keeps the groups unbuilt (the footer is still built).
    virtual bool buildsContent() const { return true; }

    double verticalSpacing() const;
    double topGutter() const;
    // Clips the canvas to the body's room as it stands now.
    void clipBodyToViewport();

private:
    void build();
    void drawPictures();
    void placeCanvas();
    void addContentHeader();
    void addFooter();
    void addBody();
    void addItemsByHand(const QString& group_name, const platform::Ref<platform::Container>& target);
    void placeFooter();
    void followBodyHeight();
    void fitBodyToViewport();
    bool bodyIsTallerThanViewport() const;
    void startScrolling();
    double footerPadding() const;
    void onScroll();
    void onScrollRelease();
    void clampBody();
    void lockComponents(bool locked);
    void syncNativeFields();

    ComponentStackRules rules_;
    platform::Ref<platform::Container> canvas_;
    platform::Ref<platform::Container> holder_;
    platform::Ref<platform::Container> content_header_;
    platform::Ref<platform::Container> body_;
    platform::Ref<platform::Container> footer_;
    platform::Ref<SwipeScrollControl> ssc_;
};
