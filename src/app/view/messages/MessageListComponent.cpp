/*
 * Shows one category of messages by building a whole new list each time. A category change or a
 * finished refresh goes through changeCategory, which clears the old list, puts up a loading text
 * and has build replace it. Scrolling is switched off across all swipe controls meanwhile and
 * comes back on the next frame.
 */
#include "app/view/messages/MessageListComponent.h"

#include "app/controllers/AppStores.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/ViewUtils.h"
#include "app/view/chrome/CategoryChangeEvent.h"
#include "app/view/chrome/RefreshDragComponent.h"
#include "app/view/projects/ProjectMessageList.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/data/ValueObject.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "platform/scene/TextBox.h"

using namespace platform;

MessageListComponent::MessageListComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

QList<Ref<MessageData>> MessageListComponent::messagesOf(int category)
{
    QList<Ref<MessageData>> kept;
    const auto store = AppStores::messageController();
    // Without a store, or for a category other than these two, the result is an empty list.
    if (!store || (category != CATEGORY_ALL && category != CATEGORY_UNREAD))
        return kept;
    for (const auto& message : store->getGlobalMessages())
        if (category == CATEGORY_ALL || !message->read())
            kept.push_back(message);
    return kept;
}

void MessageListComponent::construct()
{
    CustomComponent::construct();
    build(CATEGORY_ALL);
    if (const auto& vo = value_object())
        vo->addEventListener(CategoryChangeEvent::CHANGE,
            guarded(this, [this](const CategoryChangeEvent& e) { changeCategory(&e); }));
    // The refresh strip goes into the parent of this component's parent, so it has to wait until
    // the component is on the stage.
    addEventListener(kAddedToStage, guarded(this, [this] { addRefreshStrip(); }));
}

void MessageListComponent::build(int category)
{
    category_ = category;
    list_.reset();
    // This also clears the loading text. The refresh strip isn't a child of this component and so
    // survives every rebuild.
    while (!children().empty())
        children().back()->removeFromParent();
    list_ = make<ProjectMessageList>(messagesOf(category));
    addChild(list_);
    // disable may have been called while no list existed, so the new one takes over the state.
    if (disabled_)
        list_->disable();
}

void MessageListComponent::changeCategory(const CategoryChangeEvent* event)
{
    SwipeScrollControl::disableAll();
    list_.reset();
    while (!children().empty())
        children().back()->removeFromParent();
    // The parent may be scrolled or pulled down, so it returns to its top before the new content
    // comes.
    if (parent())
        parent()->setY(0);
    if (auto loading
        = ViewUtils::addLoadingText({}, std::static_pointer_cast<Container>(shared_from_this()))) {
        // In the middle of what lies between the top of the body and the foot of the stage.
        const double top = parent() ? parent()->localToGlobal(QPointF()).y() : 0;
        // With the body's top at 200 on a stage 1000 high, the middle lies at 600, which is then
        // turned into this component's own coordinates.
        const QPointF at = globalToLocal(QPointF(0, top + (stage_height() - top) / 2));
        loading->setPosition(0, at.y() - loading->height() / 2);
    }
    if (event) {
        // The category is copied out because build runs a frame later, when the event may no
        // longer exist.
        const int category = event->category;
        BTween::callOnNextFrame(guarded(this, [this, category] { build(category); }));
    } else {
        build(category_);
    }
    // This callback isn't tied to the component, so scrolling comes back for the whole app even if
    // the component is gone by then.
    BTween::callOnNextFrame(detached([] { SwipeScrollControl::enableAll(); }));
}

void MessageListComponent::addRefreshStrip()
{
    // Being added to the stage again must not make a second strip.
    if (refresh_)
        return;
    auto* body = parent();
    auto* holder = body ? body->parent() : nullptr;
    if (!holder)
        return;
    RefreshDragConfig config;
    config.color = kRefreshColor;
    config.font_on_color = kRefreshOnColor;
    config.font_off_color = kRefreshOffColor;
    config.pull_copy = Language::getField(QStringLiteral("global"), QStringLiteral("pull_refresh"));
    config.release_copy = Language::getField(QStringLiteral("global"), QStringLiteral("release_refresh"));
    refresh_ = make<RefreshDragComponent>(config);
    refresh_->setOnTrigger(guarded(this, [this] { refresh(); }));
    refresh_->setPosition(0, 0);
    holder->addChildAt(refresh_, 0);
}

void MessageListComponent::refresh()
{
    // The null event tells changeCategory to keep the current category.
    ServiceFlow::executeFlow(
        ServiceFlowMap::GET_MESSAGE_LIST, guarded(this, [this] { changeCategory(nullptr); }));
}

double MessageListComponent::offset() const
{
    return parent() ? parent()->y() : 0;
}

void MessageListComponent::disable()
{
    disabled_ = true;
    if (list_)
        list_->disable();
    if (refresh_)
        refresh_->setHeight(offset(), true);
}

void MessageListComponent::enable()
{
    disabled_ = false;
    if (list_)
        list_->enable();
    if (refresh_)
        refresh_->setHeight(offset(), false);
}

void MessageListComponent::removeHandler()
{
    CustomComponent::removeHandler();
    // The listener sits on the value object and not on this component, so it has to be taken off
    // here.
    if (const auto& vo = value_object())
        vo->removeEventListener(CategoryChangeEvent::CHANGE, this);
}
