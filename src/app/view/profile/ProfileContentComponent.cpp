/*
 * Maps a category to the view filling the profile body: surveys, settings or the content page.
 * construct() takes the starting category from the value object, and set_category() handles later
 * changes by clearing the old view and building the new one. build() passes the previous category
 * along because the content page returns there when it closes. After a switch the scroll position
 * is corrected, since the new body may be shorter than the old.
 */
#include "app/view/profile/ProfileContentComponent.h"

#include "app/controllers/AppStores.h"
#include "app/view/ViewUtils.h"
#include "app/view/profile/MemberPages.h"
#include "app/view/profile/ProfileQuestionListComponent.h"
#include "app/view/profile/SettingsComponent.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/screen/OrvelScreen.h"

using namespace platform;

ProfileContentComponent::ProfileContentComponent(const QJsonObject& values)
    : CategoryBody(values, CONTENT_PAGE)
{ }

void ProfileContentComponent::construct()
{
    CategoryBody::construct();
    if (const auto& vo = value_object())
        category_ = CategoryChangeEvent::categoryOf(*vo).value_or(SURVEYS);
    // Nothing was shown before the first category: its page hands back to the surveys.
    build(SURVEYS);
}

void ProfileContentComponent::set_category(int category)
{
    if (category == category_)
        return;
    // Saved before category_ is overwritten: build() switches on the new value but still needs the
    // old one.
    const int previous = category_;
    category_ = category;
    clearContent();
    build(previous);
    updateTapArea();
    keepScrollWithinBody();
}

void ProfileContentComponent::build(int previous)
{
    ++builds_;
    switch (category_) {
    case SURVEYS:
        showContent(make<ProfileQuestionListComponent>());
        break;
    case SETTINGS:
        showContent(make<SettingsComponent>());
        break;
    case CONTENT_PAGE:
        openContentPage(previous);
        break;
    default:
        break;
    }
}

void ProfileContentComponent::openContentPage(int previous)
{
    const auto presets = AppStores::presetController();
    const QString preset = presets ? presets->brennly_content_url : QString();
    if (member_pages::openInWebView(preset, guarded(this, [this, previous] { returnTo(previous); })))
        return;
    // No page to show: the body goes back at once rather than stand empty.
    BTween::callOnNextFrame(guarded(this, [this, previous] { returnTo(previous); }));
}

void ProfileContentComponent::keepScrollWithinBody()
{
    const OrvelScreen* screen = ViewUtils::screenAbove(this);
    if (!screen)
        return;
    const auto body = screen->getComponentBounds(QStringLiteral("body"));
    const auto footer = screen->getComponentBounds(QStringLiteral("footer"));
    // A body that reaches the footer needs no correction; this also leaves the scroll alone when
    // either bound is unavailable.
    if (!body || !footer || body->bottom() >= footer->top())
        return;
    const auto controls = SwipeScrollControl::getControls(this);
    if (!controls || controls->empty())
        return;
    const auto target = controls->front()->target();
    if (!target)
        return;
    // Moves the body down by the gap under it, but not past its resting position 0. With y -300,
    // body bottom 700 and footer top 900, y becomes -100; from y -50 the sum is 150, so it stops
    // at 0.
    target->setY(std::min(0.0, target->y() + footer->top() - body->bottom()));
}
