/*
 * Draws a project's summary row from library art into a single packed texture and lays a live text
 * box for the time over it. construct() looks the project up once, then build() runs the steps in
 * order: drawPicture() sets out the row, packPicture() turns it into an image, placeTime() adds
 * the text, and a timer keeps that text current. The row is laid out in the art's own units while
 * the stage has its own, and clipScale_ converts between the two. Each build records its results
 * in drawn_.
 */
#include "app/view/projects/ProjectDashboardStatus.h"

#include <algorithm>
#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/controllers/ProjectController.h"
#include "app/data/Fonts.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/projects/ProjectIcon.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/data/globals/LayoutGlobals.h"
#include "framework/utils/DateUtils.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/ArtShape.h"
#include "platform/art/FontTable.h"
#include "platform/art/TextField.h"
#include "platform/base/Clock.h"
#include "platform/scene/Image.h"
#include "platform/scene/TextBox.h"

using namespace platform;

namespace {

// Gaps of the row, in the art's units.
constexpr double kIconGap = 10;
constexpr double kGroupGap = 30;
constexpr double kTrackGap = 30;
constexpr double kTrackInset = 8;
constexpr double kCountGap = 10;
constexpr double kNameGap = 30;
constexpr double kTimeSize = 30;

// Falls back to 0 when there is no layout or the gutter is not a number, because a NaN would carry
// through the row width and the time line's position.
double gutterRight()
{
    const auto& globals = OrvelGlobals::instance;
    if (!globals || !globals->layout)
        return 0;
    const double value = globals->layout->gutter_right;
    return std::isnan(value) ? 0 : value;
}

// Fits the text field's box to its text, keeping its left edge.
void fitToText(TextField& field)
{
    field.setWordWrap(false);
    field.setAutoSize(AutoSize::Left);
}

// A label and its icon just right of it, the pair ending at right.
void layOutGroup(ArtContainer& group, const QString& text, double right)
{
    const auto label = group.text(QStringLiteral("label"));
    const auto icon = group.find(QStringLiteral("icon"));
    if (label) {
        label->setText(text);
        fitToText(*label);
    }
    // The label has to be fitted to its text first, since its new right edge decides where the
    // icon goes.
    if (label && icon)
        chrome::placeLeft(*icon, label->bounds().right() + kIconGap);
    // Shifts the group by the distance between its present right edge and the wanted one: a group
    // spanning 100 to 180 with right at 500 gets its left edge at 420.
    chrome::placeLeft(group, group.bounds().left() + right - group.bounds().right());
}

} // namespace

ProjectDashboardStatus::ProjectDashboardStatus(const QJsonObject& values)
    : CustomComponent(values)
{ }

// Covers a strip destroyed while its timer still runs. After removeHandler() has run, the timer is
// already null and this does nothing.
ProjectDashboardStatus::~ProjectDashboardStatus()
{
    stopTimer();
}

// The project is held weakly, so the strip doesn't keep it alive and each use locks it again.
// Without the value object or the controller project_ stays empty and build() draws nothing.
void ProjectDashboardStatus::construct()
{
    CustomComponent::construct();
    const auto vo = std::dynamic_pointer_cast<ProjectDashboardScreenVO>(value_object());
    const auto projects = AppStores::projectController();
    if (vo && projects)
        project_ = projects->getProjectById(vo->project_id);
    build();
}

// Both references must be dropped along with the children: placeTime() makes a text box only when
// timeText_ is null, so a kept one would be updated without being on the strip. The old timer is
// stopped before build() may store a new one in timer_. The project itself is not looked up again.
void ProjectDashboardStatus::refresh()
{
    removeChildren();
    picture_.reset();
    timeText_.reset();
    deleteTexturePack();
    stopTimer();
    build();
}

void ProjectDashboardStatus::removeHandler()
{
    CustomComponent::removeHandler();
    stopTimer();
}

// drawn_ starts from its defaults because flags such as sharesShown and countOutside are only ever
// set to true while drawing. If the picture fails, there is no time line and no timer either.
// Projects that are not STARTED get the time text once, without a countdown.
void ProjectDashboardStatus::build()
{
    drawn_ = {};
    const auto project = project_.lock();
    if (!project || !drawPicture(*project))
        return;
    placeTime(*project);
    if (project->status == ProjectStatus::STARTED)
        timer_ = Clock::instance().every(kTickMs, guarded(this, [this] { tick(); }));
}

bool ProjectDashboardStatus::drawPicture(const ProjectData& project)
{
    const auto clip = ArtLibrary::shared()->create(ART);
    if (!clip)
        return false;
    const double fontScale = chrome::fontScale();
    const double gutter = chrome::gutterLeft();
    clipScale_ = getScaled(fontScale);
    // The room between the two gutters, converted to art units. With a stage of 1000, gutters of
    // 50 together once scaled, and a clip scale of 0.5, the row is 1900 units wide.
    const double usable = (stage_width() - getScaled(gutter + gutterRight())) / clipScale_;
    drawn_.usableWidth = usable;

    // Points and shares at the row's right end, the shares last.
    const auto points = clip->group(QStringLiteral("kv"));
    const auto shares = clip->group(QStringLiteral("share_points"));
    drawn_.points = Trig::formatNumber(project.project_points());
    drawn_.shares = Trig::formatNumber(project.share_data ? project.share_data->total_shares() : 0);
    double pointsRight = usable;
    if (shares) {
        // With sharing on, the points end kGroupGap before the shares. With it off, the shares
        // group is taken out and the points keep the row's right end.
        if (project.sharing_enabled) {
            layOutGroup(*shares, drawn_.shares, usable);
            drawn_.sharesShown = true;
            drawn_.sharesRight = shares->bounds().right();
            pointsRight = shares->bounds().left() - kGroupGap;
        } else {
            shares->removeFromParent();
        }
    }
    if (points) {
        layOutGroup(*points, drawn_.points, pointsRight);
        drawn_.pointsRight = points->bounds().right();
    }

    const auto name = clip->text(QStringLiteral("project_name"));
    if (name) {
        name->setHtmlText(project.name);
        fitToText(*name);
        drawn_.name = name->text();
    }

    // Runs after the points are placed, because the track is stretched to reach them.
    if (points)
        layOutMissionBar(*clip, *points, project);

    const auto icon = clip->clip(QStringLiteral("icon"));
    drawn_.iconFrame = ProjectIcon::statusFrame(project.status);
    if (icon)
        icon->gotoFrame(drawn_.iconFrame);

    // The time line is measured here and shown live beside the picture. A name too long for
    // the room before it shrinks, centred on its row.
    const auto remaining = clip->text(QStringLiteral("remaining"));
    if (remaining) {
        remaining->setText(project.getTimeRemainingCopy());
        fitToText(*remaining);
        chrome::placeLeft(*remaining, usable - remaining->width());
        // Hidden so that the packed picture doesn't contain a fixed copy of the text that
        // placeTime() shows live.
        remaining->visible = false;
    }
    if (name) {
        const double limit = (remaining ? remaining->bounds().left() : usable) - kNameGap;
        const double room = limit - name->bounds().left();
        // Width and height shrink together, and y moves down by half the lost height. A name 400
        // wide and 40 high with room for 300 gets scale 0.75, becomes 30 high and moves down by 5.
        // When there is no room at all the name keeps its size.
        if (room > 0 && name->width() > room) {
            const double height = name->height();
            const double scale = room / name->width();
            name->setScale(scale);
            name->setY(name->y() + (height - name->height()) / 2);
            drawn_.nameScale = scale;
        }
    }

    // The icon's height sets the height of the strip, and is converted here from art units because
    // packPicture() works at stage scale.
    return packPicture(clip, (icon ? icon->height() : 0) * clipScale_);
}

// Missions done, as a fill along the track up to the points, with the count at its end.
void ProjectDashboardStatus::layOutMissionBar(Clip& clip, const ArtNode& points, const ProjectData& project)
{
    const auto bar = clip.group(QStringLiteral("rocket_bar"));
    if (!bar)
        return;
    const auto track = bar->find(QStringLiteral("bg"));
    const auto fill = bar->find(QStringLiteral("bar"));
    const auto mask = bar->find(QStringLiteral("bar_mask"));
    const auto count = bar->text(QStringLiteral("label"));
    const auto circle = bar->find(QStringLiteral("circle"));
    const int total = project.total_missions();
    const int done = project.completed_missions();
    if (track && fill && count && circle) {
        // With the points at x 700, the bar at 200 and the track at 20 inside it, the track is 700
        // - 200 - 30 - 20 = 450 wide. It can't go below zero when the points crowd the bar.
        const double trackWidth = std::max(0.0, points.x() - bar->x() - kTrackGap - track->x());
        track->setWidth(trackWidth);
        const double room = std::max(0.0, trackWidth - kTrackInset);
        if (mask)
            mask->setWidth(room);
        // The share is held between 0 and 1, so more missions done than the total still fills no
        // more than the room. With 442 of room, 3 of 12 missions give 110.5. A total of zero gives
        // no fill and avoids the division.
        const double fillWidth = total > 0 ? room * Trig::lim(double(done) / total, 0, 1) : 0;
        const double fillLeft = fill->bounds().left();
        // An empty fill is hidden and keeps its old width. Its left edge was read beforehand, so
        // the count can still be placed from it.
        if (fillWidth > 0)
            fill->setWidth(fillWidth);
        fill->visible = fillWidth > 0;
        drawn_.trackWidth = trackWidth;
        drawn_.fillWidth = fillWidth;

        drawn_.count = QString::number(done) + u'/' + QString::number(total);
        count->setText(drawn_.count);
        fitToText(*count);
        const double fillEnd = fillLeft + fillWidth;
        chrome::placeLeft(*count, fillEnd - kCountGap - count->width());
        const double circleRight = circle->bounds().right();
        // The count normally ends kCountGap before the fill's end, unless that brings it too near
        // the circle. With the circle ending at 60 and a count 40 wide, a fill ending at 130 puts
        // the count at 80 and it stays inside; a fill ending at 100 would put it at 50, short of
        // the 70 needed, so it moves out to 110.
        if (count->bounds().left() < circleRight + kCountGap) {
            // No room inside the fill: the count sits just past it, on the dark track.
            chrome::tint(*count, kLabelOutside);
            chrome::placeLeft(*count, std::max(fillEnd + kCountGap, circleRight + kCountGap));
            drawn_.countOutside = true;
        }
        drawn_.countLeft = count->bounds().left();
    }
}

// White behind the art, an accent line under it, packed and shown as the picture.
bool ProjectDashboardStatus::packPicture(const Ref<Clip>& clip, double iconHeight)
{
    const double fontScale = chrome::fontScale();
    const double gutter = chrome::gutterLeft();
    const double width = stage_width();
    // One gutter above the icon and one below, rounded up to a whole number so that the accent
    // line starts on one.
    const double height = std::ceil(getScaled(gutter * 2 * fontScale) + iconHeight);
    const double line = std::ceil(getScaled(fontScale * 3));
    auto holder = Clip::create();
    holder->addChild(ArtShape::rect(0, 0, width, height, QColor(Qt::white)));
    holder->addChild(ArtShape::rect(0, height, width, line, QColor::fromRgb(kLineColor)));
    clip->setScale(clipScale_);
    clip->moveTo(getScaled(gutter), getScaled(gutter * fontScale));
    holder->addChild(clip);
    drawn_.pictureHeight = int(height + line);

    // A sequence of one frame, with its rectangle given outright to take in the background and the
    // line as well as the art. It must go through optimizeSprites() before its texture pack can be
    // looked up by name.
    auto sequence = SpriteSequence::create(holder, 1, 1, QRectF(0, 0, width, height + line), 0);
    sequence->sequence = SEQUENCE;
    optimizeSprites({sequence});
    const auto pack = getTexturePackBySequence(SEQUENCE);
    picture_ = pack ? pack->getImage(SEQUENCE) : nullptr;
    if (!picture_)
        return false;
    addChild(picture_);
    picture_->setPosition(std::floor((width - picture_->width()) / 2), 0);
    return true;
}

void ProjectDashboardStatus::placeTime(const ProjectData& project)
{
    const double gutter = chrome::gutterLeft();
    // Made on the first call after a build and reused by each tick, which only changes its text,
    // box and position.
    if (!timeText_) {
        const double size = kTimeSize * clipScale_;
        timeText_ = make<TextBox>(stage_width(), std::ceil(size * 2), QString(), size, kTimeColor);
        timeText_->setFontFamily(mapFontFamily(Fonts::WORK_SANS_REGULAR).family);
        timeText_->setHAlign(TextBox::HAlign::Right);
        timeText_->setVAlign(TextBox::VAlign::Bottom);
        addChild(timeText_);
    }
    // Measured in a box as wide as the stage, then fitted, so that it never wraps.
    timeText_->setBox(QSizeF(stage_width(), timeText_->box().height()));
    timeText_->setText(project.getTimeRemainingCopy());
    const QRectF text = timeText_->textBounds();
    // The extra unit leaves slack for rounding, and the minimum of 1 keeps an empty text from
    // giving a box without width. A text 83.2 wide gets a box of 85.
    timeText_->setBox(QSizeF(std::max(1.0, std::ceil(text.width()) + 1), std::ceil(text.height()) + 1));
    const double top = (picture_ ? picture_->y() : 0) + getScaled(gutter * chrome::fontScale());
    // Placed by its right edge, so the line stays against the right gutter as its width changes
    // from tick to tick.
    timeText_->setPosition(stage_width() - getScaled(gutterRight()) - timeText_->width(), top);
}

// While the strip is off the stage a tick does nothing, but the timer keeps running. It stops for
// good once the project is gone, or once the end date is past or invalid. The text is placed
// before the date is checked, so the last tick still shows the final wording.
void ProjectDashboardStatus::tick()
{
    if (!stage())
        return;
    try {
        const auto project = project_.lock();
        if (!project) {
            stopTimer();
            return;
        }
        placeTime(*project);
        if (!project->end_date.isValid() || project->end_date <= DateUtils::now())
            stopTimer();
    } catch (...) {
        // A tick that fails leaves the last text standing; the next one tries again.
    }
}

// Can be called repeatedly: the reference is cleared after the cancel, which also makes ticking()
// report false.
void ProjectDashboardStatus::stopTimer()
{
    if (timer_)
        timer_->cancel();
    timer_.reset();
}
