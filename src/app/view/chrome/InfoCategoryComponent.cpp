#include "app/view/chrome/InfoCategoryComponent.h"

#include <QJsonArray>
#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectStatus.h"
#include "app/view/chrome/CategoryChangeEvent.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/settings/ColorPreset.h"
#include "framework/settings/Language.h"
#include "platform/scene/Image.h"

using namespace platform;

namespace {

bool onProjectList()
{
    const auto manager = DisplayServices::screen_manager.lock();
    return manager && manager->getCurrentScreenName() == project_categories::LIST_SCREEN;
}

} // namespace

InfoCategoryComponent::InfoCategoryComponent(const QJsonObject& values)
    : CategoryTabBar(values)
{ }

void InfoCategoryComponent::construct()
{
    CategoryTabBar::construct();
    chooseStartingTab();
    readLabels();
    if (const auto color = ColorPreset::parseColor(values().value(QStringLiteral("color"))))
        color_ = *color & 0xFFFFFF;
    drawTabs(labels_, {color_, kPressedColor, TabWidth::Label});
    place();
    applySelection();
    listen(true);
}

void InfoCategoryComponent::readLabels()
{
    const QJsonArray given = values().value(QStringLiteral("labels")).toArray();
    if (given.isEmpty()) {
        for (const char* id : {"cat1", "cat2", "cat5"})
            labels_ << Language::getField(QStringLiteral("InfoScreen"), QString::fromLatin1(id));
        return;
    }
    if (given.first().isString()) {
        for (const QJsonValue label : given)
            labels_ << label.toString();
        return;
    }
    for (const QJsonValue label : given) {
        const QJsonObject ref = label.toObject();
        labels_ << Language::getField(ref.value(QStringLiteral("language_cat")).toString(),
            ref.value(QStringLiteral("language_id")).toString());
    }
}

void InfoCategoryComponent::chooseStartingTab()
{
    const auto& vo = value_object();
    const bool projectList = onProjectList();
    const std::optional<int> given = vo ? CategoryChangeEvent::categoryOf(*vo) : std::nullopt;
    if (given && !projectList) {
        category_ = *given;
        return;
    }
    if (given && projectList) {
        const int position = project_categories::positionOf(*given);
        if (position >= 0) {
            category_ = position;
            return;
        }
    }
    if (projectList) {
        category_ = firstFilledTab();
        if (vo)
            CategoryChangeEvent::setCategory(*vo, project_categories::CATEGORY_ORDER[std::size_t(category_)]);
        return;
    }
    category_ = 0;
    if (vo)
        CategoryChangeEvent::setCategory(*vo, 0);
}

// The tab of the first of new, started, impending and closed that has projects; new when
// none has, or the store holds no list.
int InfoCategoryComponent::firstFilledTab() const
{
    const auto projects = AppStores::projectController();
    const QString statuses[]
        = {ProjectStatus::NEW, ProjectStatus::STARTED, ProjectStatus::IMPENDING, ProjectStatus::CLOSED};
    for (int category = 0; category < 4; ++category) {
        const auto list = projects ? projects->getProjectsByStatus(statuses[category]) : std::nullopt;
        if (list && !list->isEmpty())
            return project_categories::positionOf(category);
    }
    return project_categories::positionOf(0);
}

void InfoCategoryComponent::place()
{
    if (auto bar = strip())
        addChild(bar);
    row_ = addChild(make<Container>());
    double x = 0;
    for (int i = 0; i < labels_.size(); ++i) {
        const auto tab = makeTab(i);
        if (!tab)
            break;
        const QRectF own = tab->bounds(row_.get());
        tab->setX(x - own.x());
        tab->setY(-own.y());
        x += own.width();
        row_->addChild(tab);
    }
    // A row wider than the stage overhangs both edges alike.
    row_->setX(std::floor((stage_width() - x) / 2));
}

void InfoCategoryComponent::onTab(int position)
{
    if (!select(position))
        return;
    const auto vo = value_object();
    if (!vo)
        return;
    // The bar does not hear its own change.
    listen(false);
    CategoryChangeEvent::setCategory(*vo, position);
    vo->dispatchEvent(CategoryChangeEvent(position));
    listen(true);
}

void InfoCategoryComponent::onChange(const CategoryChangeEvent& event)
{
    category_ = event.category_index >= 0 ? event.category_index : event.category;
    if (!isDisabled())
        applySelection();
}

void InfoCategoryComponent::listen(bool on)
{
    const auto& vo = value_object();
    if (!vo)
        return;
    if (on)
        vo->addEventListener(CategoryChangeEvent::CHANGE,
            guarded(this, [this](const CategoryChangeEvent& e) { onChange(e); }));
    else
        vo->removeEventListener(CategoryChangeEvent::CHANGE, this);
}

void InfoCategoryComponent::removeHandler()
{
    CategoryTabBar::removeHandler();
    listen(false);
}
