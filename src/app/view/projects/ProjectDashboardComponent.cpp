/*
 * Shows one tab of a project's dashboard at a time and swaps it when the shared value object
 * reports a change. The value object holds the current and last tab; a swipe or a closed feed page
 * writes to it and dispatches TopTabEvent, and the listener set in construct() rebuilds the
 * content. A rebuild clears the old body at once and makes the new one on the next frame, with a
 * counter voiding builds that have been overtaken. Help for the tab is scheduled in the same step,
 * with a counter of its own.
 */
#include "app/view/projects/ProjectDashboardComponent.h"

#include "app/controllers/AppStores.h"
#include "app/controllers/OnboardingController.h"
#include "app/controllers/ProjectController.h"
#include "app/data/MessageData.h"
#include "app/data/OnboardingCollection.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMessageData.h"
#include "app/data/ProjectStatus.h"
#include "app/data/TopTabEvent.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/RefreshDragComponent.h"
#include "app/view/moments/ProjectMomentsGallery.h"
#include "app/view/projects/ProjectDashboardAbout.h"
#include "app/view/projects/ProjectMessageList.h"
#include "app/view/projects/ProjectMissionList.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/events/UIEvent.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/utils/ImageLoader.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

const QString& kGalleryPath = ProjectMomentsGallery::CLASS_PATH;
const QString kBodyGroup = QStringLiteral("body");

bool offers(const std::vector<int>& references, int ref)
{
    return std::find(references.begin(), references.end(), ref) != references.end();
}

} // namespace

ProjectDashboardComponent::ProjectDashboardComponent(const QJsonObject& values)
    : SwipeComponent(values)
{ }

Ref<ProjectDashboardScreenVO> ProjectDashboardComponent::vo() const
{
    return std::dynamic_pointer_cast<ProjectDashboardScreenVO>(value_object());
}

// The status decides the set and the sharing switch then takes moments out of it. A closed project
// has no missions, so with sharing off it is left with about, messages and feed.
std::vector<int> ProjectDashboardComponent::allowedReferences(const ProjectData& project)
{
    std::vector<int> allowed;
    if (project.status == ProjectStatus::IMPENDING || project.status == ProjectStatus::NEW)
        allowed = {ProjectTabs::ABOUT, ProjectTabs::MESSAGES};
    else if (project.status == ProjectStatus::CLOSED)
        allowed = {ProjectTabs::ABOUT, ProjectTabs::MOMENTS, ProjectTabs::MESSAGES, ProjectTabs::FEED};
    else
        allowed = {ProjectTabs::ABOUT, ProjectTabs::MISSIONS, ProjectTabs::MOMENTS, ProjectTabs::MESSAGES,
            ProjectTabs::FEED};
    if (!project.sharing_enabled)
        std::erase(allowed, ProjectTabs::MOMENTS);
    return allowed;
}

// The tab's reference is a position counted from 1 in this list: 2 gives "missions", while 0 or 6
// gives an empty string. The order must therefore follow the references, not the order of tabs in
// the bar.
QString ProjectDashboardComponent::getOnboardingTabId() const
{
    static const QStringList ids{QStringLiteral("about"), QStringLiteral("missions"), QStringLiteral("feed"),
        QStringLiteral("messages"), QStringLiteral("moments")};
    return local_tab_ >= 1 && local_tab_ <= int(ids.size()) ? ids.at(local_tab_ - 1) : QString();
}

// The project is looked up once, so later rebuilds work on the same object. If it is not found,
// buildContent() clears the component and stops there.
void ProjectDashboardComponent::construct()
{
    SwipeComponent::construct();
    const auto shared = vo();
    if (!shared)
        return;
    shared->addEventListener(TopTabEvent::CHANGE, guarded(this, [this] { buildContent(); }));
    if (const auto store = AppStores::projectController())
        project_ = store->getProjectById(shared->project_id);
    buildContent();
}

// The single way a tab gets replaced: at the start, on a tab change and after the messages have
// been fetched again.
void ProjectDashboardComponent::buildContent()
{
    while (!children().empty())
        children().back()->removeFromParent();
    // The strip hangs in the parent's parent, not among this component's children, so the loop
    // above does not reach it.
    if (strip_) {
        strip_->removeFromParent();
        strip_.reset();
    }
    // The parent's y is the scroll position, see scrollOffset(); without this the new tab would
    // open scrolled as far as the old one was.
    if (parent())
        parent()->setY(0);
    messages_.reset();
    missions_.reset();
    body_.reset();

    const auto shared = vo();
    if (!shared || !project_)
        return;
    const auto allowed = allowedReferences(*project_);
    // A reference the project's status does not allow shows the about tab instead. The value
    // object keeps its own reference.
    local_tab_ = offers(allowed, shared->current_ref) ? shared->current_ref : ProjectTabs::ABOUT;

    // The old body has gone at once; the new one is drawn once the bar shows its highlight.
    const int generation = ++generation_;
    BTween::callOnNextFrame(guarded(this, [this, generation] {
        if (generation == generation_)
            buildTab(local_tab_);
    }));
    // Detached, so that swiping and scrolling come back even if this component is removed before
    // the next frame.
    BTween::callOnNextFrame(detached([] { SwipeScrollControl::enableAll(); }));
    // Put off by a frame because there is no body to measure yet.
    BTween::callOnNextFrame(guarded(this, [this] { updateTapArea(); }));
    checkOnboarding();
}

// The gallery is given this component's own values, the other tabs just the project's id; all get
// the shared value object. A null result leaves body_ empty. The component may have been disabled
// while the build waited for its frame, so the new tab takes over that state.
Ref<CustomComponent> ProjectDashboardComponent::addTabComponent(const QString& classPath)
{
    const QJsonObject values = classPath == kGalleryPath
        ? this->values()
        : QJsonObject{{QStringLiteral("project_id"), project_ ? project_->id : QString()}};
    auto made = CustomComponent::createInGroup(classPath, values, kBodyGroup, value_object());
    if (made) {
        addChild(made);
        body_ = made;
        if (disabled_)
            made->disable();
    }
    return made;
}

void ProjectDashboardComponent::buildTab(int ref)
{
    switch (ref) {
    case ProjectTabs::MISSIONS:
        missions_
            = std::dynamic_pointer_cast<ProjectMissionList>(addTabComponent(ProjectMissionList::CLASS_PATH));
        break;
    case ProjectTabs::MOMENTS: {
        // A pull blanks the grid and has the bar load again too, unlike the gallery's hook on
        // the value object, which keeps the grid on screen while its moments reload.
        const Weak<ProjectMomentsGallery> gallery
            = std::dynamic_pointer_cast<ProjectMomentsGallery>(addTabComponent(kGalleryPath));
        addRefreshStrip(guarded(this, [gallery] {
            if (const auto shown = gallery.lock())
                shown->refresh();
        }));
        break;
    }
    case ProjectTabs::MESSAGES: {
        addRefreshStrip(guarded(this, [this] { refreshMessages(); }));
        QList<Ref<MessageData>> list;
        // A project whose messages have not been set shows an empty list.
        if (project_->messages)
            for (const auto& message : *project_->messages)
                list << message;
        // Made directly and not through addTabComponent(), so the members and the disabled state
        // are set here by hand.
        messages_ = make<ProjectMessageList>(list);
        addChild(messages_);
        body_ = messages_;
        if (disabled_)
            messages_->disable();
        break;
    }
    case ProjectTabs::FEED: {
        // The feed itself is a web page on top; this white area gives the tab a body of some
        // height meanwhile. Closing the page leads to feedClosed(), which moves on to another tab.
        auto placeholder = make<Quad>(stage_width(), getScaled(kFeedPlaceholderHeight), 0xFFFFFF);
        addChild(placeholder);
        body_ = placeholder;
        if (const auto manager = screen_manager())
            manager->addWebView(project_->feed_url, guarded(this, [this] { feedClosed(); }));
        break;
    }
    default:
        addTabComponent(ProjectDashboardAbout::CLASS_PATH);
        break;
    }
}

// Only one strip is kept at a time, and buildContent() has removed the last one before a tab asks
// for the next.
void ProjectDashboardComponent::addRefreshStrip(Action onTrigger)
{
    RefreshDragConfig config;
    config.color = kRefreshColor;
    config.font_on_color = kRefreshTextOn;
    config.font_off_color = kRefreshTextOff;
    config.pull_copy = Language::getField(QStringLiteral("global"), QStringLiteral("pull_refresh"));
    config.release_copy = Language::getField(QStringLiteral("global"), QStringLiteral("release_refresh"));
    strip_ = make<RefreshDragComponent>(config);
    strip_->setOnTrigger(std::move(onTrigger));
    // Behind the scrolling body, at the top of the content area.
    auto* holder = parent() ? parent()->parent() : nullptr;
    // Without a grandparent the strip exists but is not shown.
    if (!holder)
        return;
    holder->addChildAt(strip_, 0);
    strip_->setPosition(0, 0);
}

// Rebuilds the whole tab from the project's messages once the flow succeeds. No failure callback
// is passed, so the rebuild hangs on success alone.
void ProjectDashboardComponent::refreshMessages()
{
    ServiceFlow::executeFlow(ServiceFlowMap::GET_MESSAGE_LIST, guarded(this, [this] { buildContent(); }));
}

// Goes back to the tab the member came from, since the feed tab has nothing but its placeholder to
// show.
void ProjectDashboardComponent::feedClosed()
{
    const auto shared = vo();
    if (!shared)
        return;
    if (shared->last_tab > 0) {
        shared->current_tab = shared->last_tab;
        shared->current_ref = shared->last_ref;
    } else {
        // Opened straight on the feed: back to the about tab, marked in the bar.
        const auto& refs = shared->explicit_references;
        const auto about = std::find(refs.begin(), refs.end(), int(ProjectTabs::ABOUT));
        // Tabs count from 1, so about in second place of the list is tab 2; if it is not listed,
        // the first tab is marked.
        shared->current_tab = about == refs.end() ? 1 : int(about - refs.begin()) + 1;
        shared->current_ref = ProjectTabs::ABOUT;
    }
    // Has to come last: the listener's rebuild reads the reference set above.
    shared->dispatchEvent(TopTabEvent());
}

// A positive dir goes back and a negative one forward: from tab 3, 1 leads to 2 and -1 to 4. A
// swipe past the first or last tab is ignored.
void ProjectDashboardComponent::onSwipe(int dir)
{
    const auto shared = vo();
    if (!shared)
        return;
    const int target = shared->current_tab - dir;
    if (target < 1 || target > shared->total_tabs)
        return;
    // Stays off until the slide has ended, so a second swipe cannot start from a tab that is on
    // its way out.
    disableSwipe();
    swipeOut(dir * stage_width(), guarded(this, [this, dir, target] {
        // Jumps to the side opposite the one it slid out by, so the next tab can come in from
        // there.
        setX(-dir * stage_width());
        enableSwipe();
        const auto shared = vo();
        if (!shared)
            return;
        // The old tab must be noted before it is overwritten; feedClosed() returns to it.
        shared->last_tab = shared->current_tab;
        shared->last_ref = shared->current_ref;
        shared->current_tab = target;
        const auto& refs = shared->explicit_references;
        // The list may be shorter than the number of tabs; the reference is then 0. The lower end
        // needs no check, as target is at least 1 here.
        shared->current_ref = target <= int(refs.size()) ? refs.at(std::size_t(target - 1)) : 0;
        shared->dispatchEvent(TopTabEvent());
    }));
}

// Any earlier wait is dropped first, so help for a tab already left does not open. The page is
// looked up as screen name and tab: a screen named "Dash" on tab 2 is "Dash|2". During a screen
// transition the help waits for its end, otherwise for a set number of frames.
void ProjectDashboardComponent::checkOnboarding()
{
    stopWaiting();
    const auto onboarding = AppStores::onboardingController();
    const auto manager = screen_manager();
    if (!onboarding || !manager)
        return;
    const QString page = manager->getCurrentScreenName() + QLatin1Char('|') + QString::number(local_tab_);
    const auto collection = onboarding->getCollectionByPageName(page);
    if (!collection || collection->user_viewed())
        return;
    const auto screen = manager->getCurrentScreen();
    if (screen && screen->transitioning()) {
        // Remembers which manager holds the listener, so stopWaiting() can take it off again.
        waitingOn_ = manager;
        manager->addEventListener(UIEvent::SCREEN_TRANSITION_COMPLETE, guarded(this, [this] {
            stopWaiting();
            openOnboarding();
        }));
        return;
    }
    // Only the latest tab's wait opens anything: two quick changes would otherwise open the
    // help twice.
    BTween::callOnFrame(kOnboardingDelayFrames, guarded(this, [this, wait = helpWait_] {
        if (wait == helpWait_)
            openOnboarding();
    }));
}

// Looks up page and collection anew instead of taking them from checkOnboarding(), and tests again
// whether the help was viewed in the meantime.
void ProjectDashboardComponent::openOnboarding()
{
    const auto onboarding = AppStores::onboardingController();
    const auto manager = screen_manager();
    if (!onboarding || !manager)
        return;
    // The tab may have changed while the help waited.
    const QString page = manager->getCurrentScreenName() + QLatin1Char('|') + QString::number(local_tab_);
    const auto collection = onboarding->getCollectionByPageName(page);
    if (collection && !collection->user_viewed())
        manager->addCustomUI(ONBOARDING_OVERLAY, BuildArguments::of(collection, Action{}));
}

void ProjectDashboardComponent::stopWaiting()
{
    // Ends both kinds of wait: the new count makes a pending frame callback stale, and the
    // listener is taken off if a transition was being awaited.
    ++helpWait_;
    if (const auto waiting = waitingOn_.lock())
        waiting->removeEventListener(UIEvent::SCREEN_TRANSITION_COMPLETE, this);
    waitingOn_.reset();
}

double ProjectDashboardComponent::scrollOffset() const
{
    return parent() ? parent()->y() : 0;
}

// The mission list is also a child, so it is reached twice, here and in the loop; its disable()
// and enable() must bear being repeated. The feed's placeholder is no component and is passed
// over.
void ProjectDashboardComponent::disable()
{
    SwipeComponent::disable();
    disabled_ = true;
    if (messages_)
        messages_->disable();
    if (missions_)
        missions_->disable();
    if (strip_)
        strip_->setHeight(scrollOffset(), true);
    for (const auto& child : children())
        if (auto* component = dynamic_cast<CustomComponent*>(child.get()))
            component->disable();
}

void ProjectDashboardComponent::enable()
{
    SwipeComponent::enable();
    disabled_ = false;
    if (messages_)
        messages_->enable();
    if (missions_)
        missions_->enable();
    if (strip_)
        strip_->setHeight(scrollOffset(), false);
    for (const auto& child : children())
        if (auto* component = dynamic_cast<CustomComponent*>(child.get()))
            component->enable();
}

// Raising the count voids a build still waiting for its frame. The listener and the strip sit on
// objects outside this component, so they have to be taken off by hand or they would stay behind.
void ProjectDashboardComponent::removeHandler()
{
    SwipeComponent::removeHandler();
    ++generation_;
    stopWaiting();
    if (const auto shared = vo())
        shared->removeEventListener(TopTabEvent::CHANGE, this);
    if (strip_) {
        strip_->removeFromParent();
        strip_.reset();
    }
    ImageLoader::clearFromCache();
}
