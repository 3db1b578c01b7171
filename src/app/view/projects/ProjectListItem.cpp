/*
 * Draws one project card and turns a tap on it into the opening of the dashboard. construct stacks
 * the picture and a text block rendered into a single image, then measures both into cardRect_,
 * which sizes the highlight and decides whether a release counts. A tap disables the card, waits a
 * few frames, and runs the mission and points requests one after the other before the screen is
 * added. pending_ holds the one delayed call of the moment, either the highlight or the opening,
 * so cancelling it stops whichever is waiting. Once the card leaves the stage, gone_ keeps late
 * answers from opening anything.
 */
#include "app/view/projects/ProjectListItem.h"

#include <cmath>

#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectStatus.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/chrome/TextCut.h"
#include "app/view/chrome/ViewMetrics.h"
#include "app/view/projects/ProjectIcon.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/TouchEvent.h"

using namespace platform;

namespace {

const QString kListCategory = QStringLiteral("ProjectListScreen");
// Counts on over all cards ever made, so a card rebuilt after a page turn gets a new number.
int cardNumber = 0;

double vgap()
{
    return view_metrics::spacing(&LayoutGlobals::vertical_spacing_in_group);
}

void fontScaled(TextField& field)
{
    if (const auto* scale = view_metrics::scaling())
        scale->applyFontScale(field);
}

// The badges in the order given, each its art with the copy, right-aligned from right on;
// gives where their row begins.
double addBadges(Clip& block, double right, double fontScale,
    const std::vector<std::pair<QString, QString>>& wanted, std::vector<Ref<Clip>>& badges)
{
    // Works from right to left: with right at 1000 and badges 150 and 100 wide, they stand at 850
    // and 730, and 710 is returned, already a gap clear of the last one. Art that cannot be
    // created takes no room. Only x is set; addHeading sets y once the heading's bottom is known.
    double left = right;
    for (const auto& [art, copy] : wanted) {
        auto clip = ArtLibrary::shared()->create(art);
        if (!clip)
            continue;
        const auto label = clip->text(QStringLiteral("label"));
        const auto mark = clip->find(QStringLiteral("icon"));
        if (label) {
            label->setText(copy);
            // The label is fitted to its copy before the icon is placed behind it, and both before
            // the clip's width is read below.
            label->setWidth(label->textWidth() + 4);
            if (mark)
                chrome::placeLeft(*mark, label->x() + label->width() + 10);
        }
        clip->setScale(fontScale);
        left -= clip->width();
        clip->setX(left);
        left -= ProjectListItem::kBadgeGap;
        badges.push_back(clip);
        block.addChild(clip);
    }
    return left;
}

// A body text below y across the content width (cut to two lines when asked), moving y
// past it; gives the text it shows.
QString addBody(
    Clip& block, double& y, double content, const QString& copy, bool cut, std::optional<quint32> tint)
{
    auto clip = ArtLibrary::shared()->create(ProjectListItem::BODY_ART);
    if (!clip)
        return {};
    const auto field = clip->text(QStringLiteral("label"));
    if (!field)
        return {};
    // The description comes as HTML from the server.
    field->setHtmlText(copy);
    fontScaled(*field);
    // The field is itself scaled, so its width is divided by that scale: 1200 at a scale of 1.5
    // gives 800, which shows as 1200. The lower bound avoids a division by zero. The width has to
    // be final before the cut, as it decides where lines break.
    field->setWidth(content / std::max(0.01, field->scaleX()));
    if (cut)
        text_cut::cutToLines(*field, 2);
    // The box holds the lines it shows, however many the text had before.
    field->setHeight(std::ceil(field->textHeight()) + 4);
    if (tint)
        chrome::tint(*field, *tint);
    clip->setY(y);
    y = clip->bounds().bottom() + vgap();
    block.addChild(clip);
    return field->text();
}

} // namespace

quint32 ProjectListItem::statusColor(const QString& status)
{
    if (status == ProjectStatus::CLOSED)
        return 0x000FD7;
    if (status == ProjectStatus::IMPENDING)
        return 0xFF8732;
    if (status == ProjectStatus::NEW)
        return 0xFFD200;
    // Started projects and any status not named above share this colour.
    return 0x49B969;
}

QString ProjectListItem::missionCopy(const ProjectData& project)
{
    if (project.status == ProjectStatus::IMPENDING)
        return {};
    if (project.status == ProjectStatus::NEW)
        return QString::number(project.total_missions());
    // With 3 of 8 missions done the badge reads 3/8; a new project, handled above, shows just 8.
    return QString::number(project.completed_missions()) + QLatin1Char('/')
        + QString::number(project.total_missions());
}

ProjectListItem::ProjectListItem(Ref<ProjectData> project_data)
    : DisplayItem(cardNumber++)
    , project_(std::move(project_data))
{ }

void ProjectListItem::construct()
{
    DisplayItem::construct();
    const double content = stage_width() - getScaled(view_metrics::gutters());
    // Added first so that it lies behind the picture and the text. Its height of 1 is a
    // placeholder until the card has been measured.
    highlight_ = make<Quad>(stage_width(), 1, kHighlightColor);
    highlight_->setVisible(false);
    addChild(highlight_);
    double top = 0;
    if (project_ && !project_->image_url.isEmpty()) {
        picture_ = make<RemotePicture>(project_->image_url, QSizeF(content, getScaled(kImageHeight)));
        addChild(picture_);
        top = picture_->height();
    }
    drawText(top + getScaled(vgap()));
    // The highlight is left out because its own size is derived from this rectangle.
    for (const auto& child : children())
        if (child != highlight_)
            cardRect_ = cardRect_.united(child->bounds(this));
    // Without a picture the text begins a gap below 0; pulling the top up to 0 makes that strip
    // part of the card, so a release there counts.
    cardRect_.setTop(std::min(0.0, cardRect_.top()));
    // The highlight spans the stage from its left edge, a gap above and below the card.
    highlight_->setX(-x() - getScaled(chrome::gutterLeft()));
    // A card 800 high with a gap of 20 gets a highlight of 840, starting at -20.
    highlight_->setHeight(cardRect_.height() + 2 * getScaled(vgap()));
    highlight_->setY(-getScaled(vgap()));
    addEventListener(kTouch, guarded(this, [this](const TouchEvent& e) { onTouch(e); }));
    addEventListener(kRemovedFromStage, guarded(this, [this](const Event&) { leave(); }));
}

// Composes the block in unscaled units, 1242 wide less the gutters, and scales it as a whole just
// before it is rendered. The order matters: drawn_ is filled before addHeading reads its lines
// from it, and the badges are laid out first because their left edge limits the category line.
void ProjectListItem::drawText(double top)
{
    if (!project_)
        return;
    const double fontScale = chrome::fontScale();
    const double content = 1242 - view_metrics::gutters();
    const quint32 color = statusColor(project_->status);
    auto block = Clip::create();

    auto icon = make<ProjectIcon>(project_);
    auto iconArt = icon->create({}, color);
    double iconWidth = 0, iconHeight = 0;
    if (iconArt) {
        // The card writes its own texts beside the icon, so the icon's label is taken out before
        // the art is measured.
        if (const auto label = iconArt->find(QStringLiteral("label")))
            label->removeFromParent();
        iconArt->setScale(fontScale);
        iconWidth = iconArt->width();
        iconHeight = iconArt->height();
        block->addChild(iconArt);
    }

    drawn_.name = project_->name;
    drawn_.date = project_->getDateCopy();
    drawn_.category = project_->category;
    drawn_.dateColor = color;
    drawn_.points = Trig::formatNumber(project_->project_points());
    drawn_.missions = missionCopy(*project_);

    // The points come first and so stand at the right edge, with the missions to their left.
    std::vector<std::pair<QString, QString>> wanted{{POINTS_ART, drawn_.points}};
    if (!drawn_.missions.isEmpty())
        wanted.emplace_back(MISSIONS_ART, drawn_.missions);
    std::vector<Ref<Clip>> badges;
    const double badgesLeft = addBadges(*block, content, fontScale, wanted, badges);
    const double headingBottom = addHeading(*block, iconWidth, iconHeight, badgesLeft, color, badges);

    double y = headingBottom + vgap();
    // y is passed by reference: each body text moves it below itself, which puts the "see more"
    // line under the description however many lines that takes.
    drawn_.description = addBody(*block, y, content, project_->description, true, {});
    addBody(*block, y, content, Language::getField(kListCategory, QStringLiteral("see_more")), false,
        kSeeMoreColor);

    block->setScale(getScaled());
    optimizeSprites({chrome::draw(block, MAIN, 1, 1, {}, 0)});
    if (const auto pack = getTexturePackBySequence(MAIN))
        if (auto image = pack->getImage(MAIN)) {
            image->setY(top);
            addChild(image);
        }
    drawn_.textTop = top;
}

double ProjectListItem::addHeading(Clip& block, double iconWidth, double iconHeight, double badgesLeft,
    quint32 color, const std::vector<Ref<Clip>>& badges)
{
    auto heading = ArtLibrary::shared()->create(HEADING_ART);
    // Without the heading art the icon alone decides where the description starts.
    if (!heading)
        return iconHeight;
    const double fontScale = chrome::fontScale();
    const double left = iconWidth + kHeadingGap;
    const double room = 1242 - view_metrics::gutters() - left;
    const QString lines[] = {drawn_.name, drawn_.date, drawn_.category};
    for (int i = 0; i < 3; ++i) {
        const auto field = heading->text(QStringLiteral("label%1").arg(i + 1));
        if (!field)
            continue;
        // The lines move apart by the same factor as their text grows, so larger type does not
        // overlap.
        field->setY(field->y() * fontScale);
        field->setText(lines[i]);
        fontScaled(*field);
        field->setWidth(room / std::max(0.01, field->scaleX()));
        if (i == 1)
            chrome::tint(*field, color);
        if (i == 2) {
            // Only the category shares its line with the badges, so it alone is shortened. The
            // limit is in the field's own units: badges from 900, a left edge of 200 and a scale
            // of 1.4 leave 500. One character goes at a time from text, which never holds the
            // ellipsis, so the marks do not pile up; at worst the ellipsis alone remains.
            const double limit = (badgesLeft - left) / std::max(0.01, field->scaleX());
            QString text = lines[i];
            while (!text.isEmpty() && field->textWidth() > limit) {
                text = text_cut::safeLeft(text, int(text.size()) - 1);
                field->setText(text + text_cut::kEllipsis);
            }
            drawn_.category = field->text();
        }
    }
    heading->setX(left);
    // Centred on the icon: an icon 160 high and a heading of 120 give a y of 20. The heading then
    // ends at 140, and the method returns 160, the lower of the two edges.
    heading->setY(std::floor((iconHeight - heading->height()) / 2));
    block.addChild(heading);
    for (const auto& clip : badges)
        clip->setY(heading->bounds().bottom() - clip->height());
    return std::max(iconHeight, heading->bounds().bottom());
}

void ProjectListItem::onTouch(const TouchEvent& event)
{
    if (event.touch(this, Touch::Phase::Began)) {
        if (disabled_)
            return;
        // The highlight waits, so a touch released within those frames never lights the card up on
        // its own account.
        pending_ = BTween::callOnFrame(kHighlightDelayFrames, guarded(this, [this] { showHighlight(); }));
        return;
    }
    const Touch* up = event.touch(this, Touch::Phase::Ended);
    if (!up)
        return;
    if (pending_) {
        BTween::removeFromCue(pending_);
        pending_.reset();
    }
    // A release outside the card cancels the tap. A disabled card ignores the release altogether,
    // which leaves the highlight of an opening in progress alone.
    if (disabled_ || !cardRect_.contains(up->location(this))) {
        if (!disabled_)
            dropHighlight();
        return;
    }
    // disable() hides the highlight and cancels pending_, so it has to come before both lines
    // below. From here a second tap is ignored while the requests run.
    disable();
    showHighlight();
    pending_ = BTween::callOnFrame(kOpenDelayFrames, guarded(this, [this] { open(); }));
}

void ProjectListItem::showHighlight()
{
    if (highlight_)
        highlight_->setVisible(true);
}

void ProjectListItem::dropHighlight()
{
    // Cancels a waiting opening as well as a waiting highlight, so disabling the list within those
    // few frames calls the tap off.
    if (pending_) {
        BTween::removeFromCue(pending_);
        pending_.reset();
    }
    if (highlight_)
        highlight_->setVisible(false);
}

void ProjectListItem::open()
{
    // The delayed call has just fired, so the handle is only let go, not taken off the queue.
    pending_.reset();
    if (!project_ || gone_)
        return;
    const QString id = project_->id;
    // A flow that is refused at its start never calls back: the card is ready again at once.
    const auto missions = ServiceFlow::executeFlow(ServiceFlowMap::GET_MISSION_LIST,
        guarded(this,
            [this, id] {
                // The points are requested only after the missions have arrived, and the dashboard
                // opens only after both. A failure at either step ends in refused(); on success
                // the card stays disabled.
                const auto points = ServiceFlow::executeFlow(ServiceFlowMap::GET_PROJECT_POINTS,
                    guarded(this,
                        [this, id] {
                            // The card may have left the stage while the request was running, and
                            // the screen must not open then.
                            if (gone_)
                                return;
                            auto vo = make<ProjectDashboardScreenVO>();
                            vo->current_tab = 1;
                            vo->project_id = id;
                            if (const auto manager = screen_manager())
                                manager->addScreenByName(
                                    QStringLiteral("ProjectDashboardScreen"), std::nullopt, vo);
                        }),
                    guarded(this, [this] { refused(); }), BuildArguments::of(id));
                if (!points)
                    refused();
            }),
        guarded(this, [this] { refused(); }), BuildArguments::of(id));
    if (!missions)
        refused();
}

void ProjectListItem::refused()
{
    // The member stays on the list with the card ready for another tap.
    dropHighlight();
    disabled_ = false;
}

void ProjectListItem::disable()
{
    disabled_ = true;
    dropHighlight();
}

void ProjectListItem::enable()
{
    disabled_ = false;
}

void ProjectListItem::leave()
{
    if (gone_)
        return;
    // Set before anything else, so a repeated removal event returns early and open() does nothing
    // from now on.
    gone_ = true;
    dropHighlight();
    kill();
    ImageLoader::killCue();
}
