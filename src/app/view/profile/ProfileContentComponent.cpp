#include "app/view/profile/ProfileContentComponent.h"

#include "app/controllers/AppStores.h"
#include "app/view/profile/MemberPages.h"
#include "app/view/profile/ProfileQuestionListComponent.h"
#include "app/view/profile/SettingsComponent.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/screen/OrvelScreen.h"

using namespace platform;

namespace {

const OrvelScreen* screenAbove(const DisplayObject* item)
{
    for (auto* above = item ? item->parent() : nullptr; above; above = above->parent())
        if (const auto* screen = dynamic_cast<const OrvelScreen*>(above))
            return screen;
    return nullptr;
}

} // namespace

ProfileContentComponent::ProfileContentComponent(const QJsonObject& values)
    : SwipeComponent(values)
{ }

void ProfileContentComponent::construct()
{
    SwipeComponent::construct();
    const auto& vo = value_object();
    if (vo) {
        vo->addEventListener(CategoryChangeEvent::CHANGE,
            guarded(this, [this](const CategoryChangeEvent& e) { set_category(e.category); }));
        category_ = CategoryChangeEvent::categoryOf(*vo).value_or(SURVEYS);
    }
    // Nothing was shown before the first category: its page hands back to the surveys.
    build(SURVEYS);
}

void ProfileContentComponent::set_category(int category)
{
    if (category == category_)
        return;
    const int previous = category_;
    category_ = category;
    removeChildren();
    content_.reset();
    build(previous);
    updateTapArea();
    keepScrollWithinBody();
}

void ProfileContentComponent::build(int previous)
{
    ++builds_;
    switch (category_) {
    case SURVEYS:
        content_ = make<ProfileQuestionListComponent>();
        break;
    case SETTINGS:
        content_ = make<SettingsComponent>();
        break;
    case CONTENT_PAGE:
        openContentPage(previous);
        break;
    default:
        break;
    }
    if (content_) {
        addChild(content_);
        if (disabled_)
            content_->disable();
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

void ProfileContentComponent::returnTo(int category)
{
    const auto& vo = value_object();
    if (!vo) {
        set_category(category);
        return;
    }
    CategoryChangeEvent::setCategory(*vo, category);
    vo->dispatchEvent(CategoryChangeEvent(category));
}

void ProfileContentComponent::keepScrollWithinBody()
{
    const OrvelScreen* screen = screenAbove(this);
    if (!screen)
        return;
    const auto body = screen->getComponentBounds(QStringLiteral("body"));
    const auto footer = screen->getComponentBounds(QStringLiteral("footer"));
    if (!body || !footer || body->bottom() >= footer->top())
        return;
    const auto controls = SwipeScrollControl::getControls(this);
    if (!controls || controls->empty())
        return;
    const auto target = controls->front()->target();
    if (!target)
        return;
    target->setY(std::min(0.0, target->y() + footer->top() - body->bottom()));
}

void ProfileContentComponent::onSwipe(int dir)
{
    const int target = category_ - dir;
    if (target < SURVEYS || target > CONTENT_PAGE)
        return;
    disableSwipe();
    swipeOut(dir * stage_width(), guarded(this, [this, dir, target] {
        setX(-dir * stage_width());
        enableSwipe();
        returnTo(target);
    }));
}

void ProfileContentComponent::disable()
{
    SwipeComponent::disable();
    disabled_ = true;
    if (content_)
        content_->disable();
}

void ProfileContentComponent::enable()
{
    SwipeComponent::enable();
    disabled_ = false;
    if (content_)
        content_->enable();
}

void ProfileContentComponent::removeHandler()
{
    SwipeComponent::removeHandler();
    if (const auto& vo = value_object())
        vo->removeEventListener(CategoryChangeEvent::CHANGE, this);
}
