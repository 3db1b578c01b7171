/*
 * Builds the tab strip of a project and keeps its selection in step with the screen's value
 * object. The factory picks tabs and colour from the project's status and writes them as values;
 * the controller copies these into its model and settles the selection; the view draws a
 * three-frame sequence for each tab and makes buttons of them. A tap only changes the value object
 * and dispatches the change event. The controller's listener then updates model and view, so
 * changes made elsewhere take the same path.
 */
#include "app/view/chrome/TopTab.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectStatus.h"
#include "app/data/TopTabEvent.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/MenuIndicator.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/components/OrvelButton.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/base/Trace.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

constexpr quint32 kStarted = 0x4AB969;
constexpr quint32 kImpending = 0xFF8732;
constexpr quint32 kClosed = 0x000FD7;
constexpr quint32 kNew = 0xFFD200;
// Must equal the icon number tabsFor() gives the MESSAGES tab, because place() finds the tab for
// the badge by it.
constexpr int kMessagesIcon = 4;
constexpr quint32 kDeepText = 0x45346A;
// Of the four status colours only kNew is above this: 0.2126 + 0.7152 * 0.82 gives about 0.80,
// while kStarted and kImpending come to about 0.61.
constexpr double kLightStatus = 0.7;

// How light a colour looks, 0 to 1.
double luma(quint32 rgb)
{
    const QColor c = QColor::fromRgb(rgb);
    return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
}

QString tabSequence(int index)
{
    return QString::number(index) + TopTab::TAB_SUFFIX;
}

// An index past the end gives 0, as QJsonArray::at returns an undefined value there; a short list
// of icons or references is therefore padded with zeros.
int intAt(const QJsonArray& list, int i)
{
    return list.at(i).toInt();
}

} // namespace

int TopTabModel::total_options() const
{
    // drawArt() and place() use this count as the range of indices from 0, so the labelled tabs
    // must come first with no empty label between them.
    return int(std::count_if(labels.begin(), labels.end(), [](const QString& l) { return !l.isEmpty(); }));
}

// --- the tab rule ---

TopTabsFactory::Rule TopTabsFactory::tabsFor(const Ref<ProjectData>& project)
{
    const Tab about{LABEL_ABOUT, 1, ProjectTabs::ABOUT};
    const Tab missions{LABEL_MISSIONS, 2, ProjectTabs::MISSIONS};
    const Tab moments{LABEL_MOMENTS, 5, ProjectTabs::MOMENTS};
    const Tab messages{LABEL_MESSAGES, 4, ProjectTabs::MESSAGES};
    const Tab feed{LABEL_FEED, 3, ProjectTabs::FEED};
    const Tab leaderboard{LABEL_LEADERBOARD, 6, ProjectTabs::LEADERBOARD};
    Rule rule{{about, missions, moments, messages, feed, leaderboard}, kStarted};
    const auto drop
        = [&rule](int ref) { std::erase_if(rule.tabs, [ref](const Tab& tab) { return tab.ref == ref; }); };
    if (!project || !project->sharing_enabled || project->hide_moments_tab)
        drop(ProjectTabs::MOMENTS);
    const QString status = project ? project->status : QString();
    if (status == ProjectStatus::IMPENDING) {
        // Replaces the whole rule, tabs and colour alike, whatever was dropped before; the closed
        // case below only edits the full list.
        rule = {{about, messages}, kImpending};
    } else if (status == ProjectStatus::CLOSED) {
        drop(ProjectTabs::MISSIONS);
        rule.color = kClosed;
    } else if (status == ProjectStatus::NEW) {
        rule = {{about, messages}, kNew};
    }
    // Comes after the status cases, so the leaderboard is shown for no status. A started project
    // that shares moments ends with five tabs, and a closed one with four.
    drop(ProjectTabs::LEADERBOARD);
    return rule;
}

// --- the controller ---

Ref<TopTab> TopTabController::createView(const QJsonObject& values, const Ref<ProjectDashboardScreenVO>& vo,
    const Ref<ProjectData>& project, Select onSelect)
{
    const QJsonArray labels = values.value(QStringLiteral("labels")).toArray();
    const QJsonArray icons = values.value(QStringLiteral("icons")).toArray();
    const QJsonArray refs = values.value(QStringLiteral("explicit_references")).toArray();
    // Labels beyond kMaxOptions are ignored, which keeps each index inside the model's fixed
    // arrays.
    const int n = std::min(int(labels.size()), TopTabModel::kMaxOptions);
    std::vector<int> references;
    for (int i = 0; i < n; ++i) {
        model_.labels.at(i) = labels.at(i).toString();
        model_.icons.at(i) = intAt(icons, i);
        model_.refs.at(i) = intAt(refs, i);
        references.push_back(model_.refs.at(i));
    }
    model_.bg_color = quint32(values.value(QStringLiteral("bg_colour")).toInteger(kStarted));
    onSelect_ = std::move(onSelect);

    if (vo) {
        vo->total_tabs = n;
        vo->explicit_references = references;
        // A reference other than 0 outranks the stored position, because positions shift with the
        // set of tabs: when the wanted tab is now third in the list, current_tab becomes 3.
        const int ref = values.value(QStringLiteral("current_ref")).toInt(0);
        if (ref != 0) {
            const auto found = std::find(references.begin(), references.end(), ref);
            if (found != references.end()) {
                vo->current_tab = int(found - references.begin()) + 1;
            } else {
                // A tab this project does not offer: back to the first, ABOUT.
                vo->current_tab = 1;
                vo->current_ref = references.empty() ? ProjectTabs::ABOUT : references.front();
            }
        } else {
            // With no reference the position decides, and the reference is read from it; a
            // position outside the list gives 0.
            const int position = vo->current_tab;
            vo->current_ref = position >= 1 && position <= n ? references.at(position - 1) : 0;
        }
        // Copied before the view is made, since the view marks its selected tab from the model.
        model_.current_tab = vo->current_tab;
        vo_ = vo;
        vo->addEventListener(TopTabEvent::CHANGE, guarded(this, [this] { onChange(); }));
    }
    // The view holds the controller and refers to its model, while the controller holds the view
    // only weakly. So the model lives as long as the view, and the two do not keep each other
    // alive.
    auto view = make<TopTab>(model_, self<TopTabController>(), project);
    view_ = view;
    return view;
}

void TopTabController::onTabTouch(int position)
{
    const auto vo = vo_.lock();
    if (!vo)
        return;
    trace(QStringLiteral("TopTabController.onTabTouch - ID:") + QString::number(position));
    // The old selection is saved before it is overwritten, so listeners can compare both. Nothing
    // is redrawn here; that happens in onChange() when the event arrives.
    vo->last_tab = vo->current_tab;
    vo->last_ref = vo->current_ref;
    vo->current_tab = position;
    vo->current_ref
        = position >= 1 && position <= TopTabModel::kMaxOptions ? model_.refs.at(position - 1) : 0;
    vo->dispatchEvent(TopTabEvent());
}

void TopTabController::onChange()
{
    const auto vo = vo_.lock();
    if (!vo)
        return;
    model_.current_tab = vo->current_tab;
    if (const auto view = view_.lock())
        view->controlState();
    SwipeScrollControl::disableAll();
    if (onSelect_) {
        const int position = model_.current_tab;
        // The position is captured by value, so each change reports its own tab even if another
        // follows before the callback runs.
        BTween::callOnNextFrame(guarded(this, [this, position] {
            if (onSelect_)
                onSelect_(position);
        }));
    }
}

void TopTabController::release()
{
    if (const auto vo = vo_.lock())
        vo->removeEventListener(TopTabEvent::CHANGE, this);
    // From here on taps that still arrive find no value object and do nothing.
    vo_.reset();
}

// --- the view ---

TopTab::TopTab(const TopTabModel& model, Ref<TopTabController> controller, Ref<ProjectData> project)
    : model_(model)
    , controller_(std::move(controller))
    , project_(std::move(project))
{ }

void TopTab::construct()
{
    DisplayItem::construct();
    const int tabs = model_.total_options();
    // The order matters: place() needs the packed sequences and the badge anchors that drawArt()
    // leaves behind.
    drawArt(tabs);
    place(tabs);
    addEventListener(kRemovedFromStage, guarded(this, [this] { onRemove(); }));
}

void TopTab::drawArt(int tabs)
{
    if (tabs <= 0)
        return;
    auto* library = ArtLibrary::shared().get();
    const double s = getScaled(chrome::fontScale());
    // One more than an equal share: three tabs on a stage of 960 are 321 wide each. place() moves
    // each tab back by 1, so neighbours overlap instead of showing a seam.
    const double tabWidth = stage_width() / tabs + 1;
    const quint32 color = model_.bg_color;
    SpriteSheetHelper::Sequences sequences;
    for (int i = 0; i < tabs; ++i) {
        auto clip = library->create(ART);
        if (!clip)
            return;
        const auto outer = clip->group(QStringLiteral("bg"));
        const auto inner = outer ? outer->child(QStringLiteral("bg")) : nullptr;
        const auto icon = clip->clip(QStringLiteral("icon"));
        const auto label = clip->text(QStringLiteral("label"));
        if (!outer || !icon || !label)
            return;
        // Divided by s because the whole clip is scaled by s further down.
        outer->setWidth(tabWidth / s);
        if (inner)
            chrome::tint(*inner, color);
        const QRectF room = outer->bounds();
        icon->gotoFrame(model_.icons.at(i));
        chrome::placeLeft(*icon, room.center().x() - icon->width() / 2);

        const double inset = label->bounds().left() - room.left();
        label->setAutoSize(AutoSize::Left);
        label->setText(model_.labels.at(i));
        // The label's left inset is kept free on the right too. In a room of 100 with an inset of
        // 10, a label 100 wide is scaled by 0.8, then moved down by half the height it lost.
        const double fits = room.width() - 2 * inset;
        if (label->width() > fits) {
            const double before = label->height();
            label->setScale(label->scaleX() * fits / label->width());
            label->setY(label->y() + (before - label->height()) / 2);
            chrome::placeLeft(*label, room.left() + inset);
        } else {
            chrome::placeLeft(*label, room.center().x() - label->width() / 2);
        }

        // White reads poorly on a light status colour (a new project's yellow): there the
        // tabs at rest carry their icon and label in the deep brand colour.
        if (luma(color) > kLightStatus) {
            chrome::tint(*icon, kDeepText);
            chrome::tint(*label, kDeepText);
        }

        clip->setScale(s);
        // Rounding up to whole pixels changes the clip's scale slightly, so the anchors below are
        // taken with the scale after it.
        clip->setWidth(std::ceil(clip->width()));
        clip->setHeight(std::ceil(clip->height()));
        const QRectF iconBox = icon->bounds(clip.get());
        anchors_.emplace_back(iconBox.right() * clip->scaleX(), iconBox.top() * clip->scaleY());

        int frame = 0;
        sequences.push_back(
            chrome::draw(clip, tabSequence(i), 1, 3, detached([&frame, outer, icon, label, color] {
                ++frame;
                if (frame == 2) {
                    outer->setTint(QColor(Qt::white), 0.25);
                } else if (frame == 3) {
                    outer->setTint(QColor(Qt::white), 1);
                    chrome::tint(*icon, color);
                    chrome::tint(*label, color);
                }
            }),
                0));
    }
    optimizeSprites(sequences);
}

void TopTab::place(int tabs)
{
    auto row = addChild(make<Container>());
    for (int i = 0; i < tabs; ++i) {
        const auto pack = getTexturePackBySequence(tabSequence(i));
        if (!pack)
            continue;
        const int index = i;
        // Sequences and ids count from 0, the controller's positions from 1.
        auto button = make<OrvelButton>(
            pack, guarded(this, [this, index] { controller_->onTabTouch(index + 1); }), tabSequence(i));
        button->properties.insert(QStringLiteral("id"), index);
        button->delayOnState = true;
        const double right = row->numChildren() ? row->bounds(row.get()).right() : 0;
        button->setPosition(i == 0 ? 0 : right - 1, 0);
        row->addChild(button);
        buttons_.push_back(button);
        if (model_.icons.at(i) == kMessagesIcon && i < int(anchors_.size())) {
            badge_ = make<MessagesTopTabIndicator>(project_);
            badge_->setPosition(button->x() + anchors_.at(i).x(), button->y() + anchors_.at(i).y());
        }
    }
    // Added after all the buttons, so that the tab to its right does not cover it.
    if (badge_)
        row->addChild(badge_);
    const double s = getScaled(chrome::fontScale());
    addChild(make<Quad>(stage_width(), std::ceil(s * 3), kAccent));
    // Cuts off what the last tab reaches beyond the stage through its extra width.
    setMask(QRectF(0, 0, stage_width(), bounds(this).height()));
    controlState();
}

Ref<TopTab> TopTab::standalone()
{
    const auto rule = TopTabsFactory::tabsFor(nullptr);
    // The view keeps the new controller alive. With no value object the first tab stays selected
    // and taps change nothing.
    return make<TopTabController>()->createView(
        TopTabsFactory::valuesFor({}, rule, nullptr), nullptr, nullptr);
}

void TopTab::controlState()
{
    for (int i = 0; i < int(buttons_.size()); ++i) {
        const auto& button = buttons_.at(i);
        if (i + 1 != model_.current_tab) {
            // Only a button that was disabled goes back to its off frame; the others keep the
            // frame they show.
            const bool wasDisabled = button->isDisabled();
            button->enable();
            if (wasDisabled)
                button->setCurrentFrame(button->off_frame);
        } else {
            button->disable();
            button->setCurrentFrame(2);
        }
    }
}

void TopTab::disable()
{
    if (disabled_)
        return;
    for (const auto& button : buttons_) {
        // The frame is put back after disabling, so the strip stops taking taps without looking
        // different.
        const int shown = button->currentFrame();
        button->disable();
        button->setCurrentFrame(shown);
    }
    disabled_ = true;
}

void TopTab::enable()
{
    if (!disabled_)
        return;
    for (const auto& button : buttons_)
        button->enable();
    // The loop has also enabled the selected tab; this turns it off again.
    controlState();
    disabled_ = false;
}

void TopTab::onRemove()
{
    // Lets the teardown run once, even if kill() raises the removal event again.
    if (removed_)
        return;
    removed_ = true;
    controller_->release();
    kill();
}

// --- the component ---

TopTabsFactory::TopTabsFactory(const QJsonObject& values)
    : CustomComponent(values)
{ }

void TopTabsFactory::construct()
{
    CustomComponent::construct();
    // A value object of another type counts as none: the strip then gets the tabs of a started
    // project without a gallery.
    const auto vo = std::dynamic_pointer_cast<ProjectDashboardScreenVO>(value_object());
    const auto projects = AppStores::projectController();
    const auto project = vo && projects ? projects->getProjectById(vo->project_id) : nullptr;
    const Rule rule = tabsFor(project);

    tabValues_ = valuesFor(values(), rule, vo);
    controller_ = make<TopTabController>();
    view_ = controller_->createView(tabValues_, vo, project);
    addChild(view_);
}

QJsonObject TopTabsFactory::valuesFor(
    QJsonObject values, const Rule& rule, const Ref<ProjectDashboardScreenVO>& vo)
{
    // The three arrays run in parallel: the same index in each describes one tab, and createView()
    // reads them that way.
    QJsonArray icons, labels, refs;
    for (const Tab& tab : rule.tabs) {
        icons.append(tab.icon);
        labels.append(tab.label);
        refs.append(tab.ref);
    }
    values.insert(QStringLiteral("current_tab"), vo ? vo->current_tab : 1);
    values.insert(QStringLiteral("current_ref"), vo ? vo->current_ref : 0);
    values.insert(QStringLiteral("icons"), icons);
    values.insert(QStringLiteral("labels"), labels);
    values.insert(QStringLiteral("explicit_references"), refs);
    // Stored as a signed 64-bit number, which holds any quint32 and is what toInteger() reads
    // back.
    values.insert(QStringLiteral("bg_colour"), qint64(rule.color));
    return values;
}

void TopTabsFactory::enable()
{
    CustomComponent::enable();
    // The view is not reached through the base class, so the state is passed on by hand;
    // construct() must have made the view first.
    view_->enable();
    disabled_ = false;
}

void TopTabsFactory::disable()
{
    CustomComponent::disable();
    view_->disable();
    disabled_ = true;
}
