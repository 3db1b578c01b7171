/*
 * Shows a project's missions as a column of buttons. drawRows() draws a ProjectMissionHead for
 * each mission, adds a pressed frame made from the same pixels, has all of them packed into
 * textures, and only then builds the buttons from the packs. A button carries its mission and its
 * locked flag as properties, which onRow() reads back to open the mission screen. Without a
 * project or its missions the list stays empty.
 */
#include "app/view/projects/ProjectMissionList.h"

#include <QPainter>

#include "app/controllers/AppStores.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"
#include "app/view/projects/ProjectMissionHead.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/OrvelButton.h"
#include "platform/art/ArtRenderer.h"
#include "platform/art/ArtShape.h"

using namespace platform;

namespace {

const QString kLocked = QStringLiteral("locked");
const QString kMission = QStringLiteral("mission");

// The link between the two loops of drawRows(): the first names a drawn row with it, the second
// finds the row's pack by it.
QString rowSequence(int index)
{
    return QString::number(index) + QStringLiteral("_item");
}

// Pressed, the head in white over the green band, which stops short of the divider so that
// the divider still parts the rows. A white tint at full strength keeps each pixel's alpha
// alone, so the head at rest recoloured is the head drawn white.
Bitmap pressedFrame(const ProjectMissionHead& head, double width, const Bitmap& rest)
{
    Bitmap pressed(rest.width(), rest.height());
    const auto band = ArtShape::rect(
        0, 0, width, head.heightAboveDivider(), QColor::fromRgb(ProjectMissionList::kPressedColor));
    drawArt(pressed, *band, QTransform());
    // A QImage copy shares its pixels until one side is written to, so the tint below recolours
    // this copy and leaves the frame at rest as it was.
    QImage white = rest.image();
    ColorTransform::tint(Qt::white, 1).applyTo(white);
    {
        QPainter painter(&pressed.image());
        painter.drawImage(0, 0, white);
    }
    // The white head whitens its divider too: the divider is drawn again as at rest.
    const auto divider = ArtShape::rect(0, head.heightAboveDivider(), width,
        head.fullHeight() - head.heightAboveDivider(),
        QColor::fromRgb(head.locked() ? ProjectMissionHead::kLockedTint : ProjectMissionHead::kDividerColor));
    drawArt(pressed, *divider, QTransform());
    // Painting the image carries over pixels only, so the text entries are copied one by one to
    // give both frames the same texts.
    for (const auto& text : rest.texts())
        pressed.addText(text);
    return pressed;
}

} // namespace

ProjectMissionList::ProjectMissionList(const QJsonObject& values)
    : CustomComponent(values)
{ }

void ProjectMissionList::construct()
{
    CustomComponent::construct();
    // The id comes from the component's values or the screen's value object. Without a store
    // project_ stays null, and drawRows() returns at once.
    if (const auto store = AppStores::projectController())
        project_ = store->getProjectById(ProjectDashboardScreenVO::projectIdOf(values(), value_object()));
    drawRows();
}

void ProjectMissionList::drawRows()
{
    if (!project_ || !project_->missions)
        return;
    const auto& missions = *project_->missions;
    SpriteSheetHelper::Sequences sprites;
    // The heads are let go as the first loop runs, so what the buttons need later, the mission and
    // whether it is locked, is kept here under the same index as the row's name.
    std::vector<std::pair<Ref<ProjectMissionData>, bool>> drawn;
    for (int i = 0; i < int(missions.size()); ++i) {
        const auto& mission = missions[i];
        auto head = make<ProjectMissionHead>(mission, ProjectMissionHead::Form::List);
        auto sequence = drawRow(*head, stage_width());
        sequence->sequence = rowSequence(i);
        sprites.push_back(sequence);
        drawn.emplace_back(mission, head->locked());
    }
    if (sprites.empty())
        return;
    // Must run between the two loops: the packs that the second one asks for are made from these
    // sprites.
    optimizeSprites(sprites);
    double y = 0;
    for (int i = 0; i < int(drawn.size()); ++i) {
        const auto pack = getTexturePackBySequence(rowSequence(i));
        // A row without a pack is left out, and as y has not moved, the next row takes its place.
        if (!pack)
            continue;
        auto button = make<OrvelButton>(pack, OrvelButton::TouchCallback{}, rowSequence(i));
        button->action = ACTION;
        button->delayOnState = true;
        button->properties[kMission] = drawn[std::size_t(i)].first;
        button->properties[kLocked] = drawn[std::size_t(i)].second;
        // A weak reference, because the button owns this callback and would otherwise keep itself
        // alive.
        button->onRelease = guarded(this, [this, weak = Weak<OrvelButton>(button)] {
            if (const auto row = weak.lock())
                onRow(row);
        });
        button->setY(y);
        y += button->height();
        addChild(button);
        rows_.push_back(button);
        // Covers a list that was disabled before its rows existed.
        if (disabled_)
            button->disable();
    }
}

Ref<SpriteSequence> ProjectMissionList::drawRow(const ProjectMissionHead& head, double width)
{
    // The head is drawn once, at rest; the pressed frame is made from those pixels.
    auto row = Clip::create(1);
    row->addChild(head.art());
    // Covers the full height, divider included, so stacked buttons are parted by their own
    // dividers and need no gap.
    auto sequence = SpriteSequence::create(row, 1, 1, QRectF(0, 0, width, head.fullHeight()), 0);
    if (!sequence->sprites.empty()) {
        // The second cell is added by hand after the sequence was made with one frame, so
        // total_cells has to be set again to match.
        sequence->sprites.push_back(pressedFrame(head, width, sequence->sprites.front()));
        sequence->total_cells = int(sequence->sprites.size());
    }
    return sequence;
}

void ProjectMissionList::onRow(const Ref<OrvelButton>& row)
{
    // A locked row is a button like the others; its tap is dropped here.
    if (disabled_ || std::any_cast<bool>(row->properties.value(kLocked)))
        return;
    // Keeps a second tap from opening another screen during the delay. The list stays disabled
    // until its user calls enable().
    disable();
    row->setCurrentFrame(row->on_frame);
    const auto mission = std::any_cast<Ref<ProjectMissionData>>(row->properties.value(kMission));
    // The mission is captured by itself, so the callback does not depend on the row.
    BTween::callOnFrame(kOpenDelayFrames, guarded(this, [this, mission] {
        const auto manager = screen_manager();
        if (!manager)
            return;
        auto vo = make<ValueObject>();
        vo->set(QStringLiteral("mission_data"), mission);
        vo->set(QStringLiteral("project_data"), project_);
        manager->addScreenByName(MISSION_SCREEN, std::nullopt, vo);
    }));
}

void ProjectMissionList::disable()
{
    disabled_ = true;
    for (const auto& row : rows_)
        row->disable();
}

void ProjectMissionList::enable()
{
    disabled_ = false;
    // Locked rows are enabled too; onRow() still turns their taps away.
    for (const auto& row : rows_)
        row->enable();
}
