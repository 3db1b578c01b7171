#include "app/screens/ComponentStackScreen.h"

#include <algorithm>
#include <cmath>

#include "framework/animation/BTween.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/data/OrvelScreenModel.h"
#include "framework/display/components/CustomComponent.h"
#include "framework/display/components/InputTextField.h"
#include "framework/utils/DebugUtils.h"
#include "platform/base/Loose.h"
#include "platform/scene/Stage.h"

using platform::Container;
using platform::make;
using platform::Ref;

namespace {

const QString kContentHeader = QStringLiteral("content_header");
const QString kBody = QStringLiteral("body");
const QString kFooter = QStringLiteral("footer");

constexpr double kScrollSensitivity = 0.5;
constexpr double kScrollTriggerMm = 7;
// Keeps the listeners of the body's height apart from those the screen base adds.
const char kFollowKey = 0;

} // namespace

ComponentStackScreen::ComponentStackScreen(int manifest_id, const ComponentStackRules& rules)
    : OrvelScreen(manifest_id, &ComponentStackScreen::build)
    , rules_(rules)
{ }

double ComponentStackScreen::topGutter() const
{
    const auto& globals = OrvelGlobals::instance;
    const double gutter = globals && globals->layout ? globals->layout->gutter_top : 0;
    return std::isfinite(gutter) ? getScaled(gutter) : 0;
}

double ComponentStackScreen::verticalSpacing() const
{
    const auto& globals = OrvelGlobals::instance;
    const double spacing = globals && globals->layout ? globals->layout->vertical_spacing : 0;
    return std::isfinite(spacing) ? getScaled(spacing) : 0;
}

// --- building ---

void ComponentStackScreen::build()
{
    if (rules_.drawsPictures)
        drawPictures();
    placeCanvas();
    const bool content = buildsContent();
    switch (rules_.order) {
    case ComponentStackRules::Order::HeaderFooterBody:
        if (content)
            addContentHeader();
        addFooter();
        if (content)
            addBody();
        break;
    case ComponentStackRules::Order::HeaderBodyFooter:
        if (content) {
            addContentHeader();
            addBody();
        }
        addFooter();
        break;
    case ComponentStackRules::Order::BodyFooterByHand:
        if (content)
            addItemsByHand(kBody, body_);
        addItemsByHand(kFooter, footer_);
        break;
    }
    placeFooter();
    afterBuild();
    clipBodyToViewport();

    if (rules_.scrolls == ComponentStackRules::Scrolls::Always)
        startScrolling();
    else
        followBodyHeight();
}

void ComponentStackScreen::drawPictures()
{
    for (const QString& group : {kContentHeader, kBody, kFooter})
        createSimpleComponents(group, sprite_sequences);
    if (!sprite_sequences.empty())
        optimizeSprites(sprite_sequences);
}

void ComponentStackScreen::placeCanvas()
{
    canvas_ = getCanvas();
    canvas_->setMask(std::nullopt);
    if (!rules_.indentsBody)
        canvas_->setX(0);
    // A content header joins the screen header: in the top gutter between them the
    // scrolled body would show.
    if (rules_.order != ComponentStackRules::Order::BodyFooterByHand)
        canvas_->setY(canvas_->y() - topGutter());
    holder_ = canvas_->addChild(make<Container>());
    body_ = holder_->addChild(make<Container>());
    footer_ = addChild(make<Container>());
}

void ComponentStackScreen::addContentHeader()
{
    content_header_ = addChild(make<Container>());
    const double top = rules_.roundsContentHeaderTop ? std::floor(canvas_->y()) : canvas_->y();
    content_header_->setPosition(0, top);
    addComponents(kContentHeader, content_header_);
    // The body meets the group's bottom edge, not the unrounded top's.
    canvas_->setY(top + content_header_->height());
}

void ComponentStackScreen::addFooter()
{
    addComponents(kFooter, footer_);
}

void ComponentStackScreen::addBody()
{
    addComponents(kBody, body_);
}

// The help templates hand their components the value object alone: no group name, and no
// group that getComponentBounds would find.
void ComponentStackScreen::addItemsByHand(const QString& group_name, const Ref<Container>& target)
{
    if (!manifest())
        return;
    const auto model = getModel();
    const Ref<ValueObject> shared = model ? model->vo() : nullptr;
    for (const ComponentPreset& item : manifest()->presets.group(group_name)) {
        if (!item.asset.isClassPath()) {
            DebugUtils::log(QStringLiteral("ComponentStackScreen :: '") + item.asset.text
                + QStringLiteral("' in group '") + group_name
                + QStringLiteral("' is not a class path; skipped"));
            continue;
        }
        auto made = CustomComponent::createInGroup(item.asset.text, item.values, {}, shared);
        if (!made) {
            DebugUtils::log(QStringLiteral("ComponentStackScreen :: no component is registered as '")
                + item.asset.text + QStringLiteral("'; skipped"));
            continue;
        }
        made->setPosition(0, target->height());
        target->addChild(made);
    }
}

void ComponentStackScreen::placeFooter()
{
    const double free = stage_width() - footer_->width();
    if (rules_.footer == ComponentStackRules::Footer::WholePixels)
        footer_->setPosition(
            std::max(0.0, std::floor(free / 2)), std::ceil(stage_height() - footer_->height()));
    else
        footer_->setPosition(free / 2, stage_height() - footer_->height());
}

// --- scrolling ---

double ComponentStackScreen::viewportHeight() const
{
    if (!footer_ || !canvas_)
        return 0;
    const double room = footer_->y() - canvas_->y();
    return rules_.spacingAboveFooter ? room - verticalSpacing() : room;
}

// The scrolled body is drawn (and hit) only within its room: never above it, under or beside
// the fixed groups, nor below it over the footer. Sideways the clip spans the stage, so that
// the scroll head beside an indented body stays visible.
void ComponentStackScreen::clipBodyToViewport()
{
    if (!canvas_)
        return;
    canvas_->setMask(QRectF(-canvas_->x(), 0, stage_width(), std::max(0.0, viewportHeight())));
}

bool ComponentStackScreen::bodyIsTallerThanViewport() const
{
    return body_ && body_->height() > viewportHeight();
}

// A body that fits gets no scroll control; one that grows past its room later (a longer
// page, a header that shrank) gets it then, and one that shrinks to fit again goes back to
// its top.
void ComponentStackScreen::followBodyHeight()
{
    if (!stage())
        return;
    fitBodyToViewport();
    stage()->addEventListener(kEnterFrame, guarded(this, [this] { fitBodyToViewport(); }), &kFollowKey);
    addEventListener(kRemovedFromStage,
        guarded(this,
            [this] {
                if (stage())
                    stage()->removeEventListener(kEnterFrame, this, &kFollowKey);
            }),
        &kFollowKey);
}

void ComponentStackScreen::fitBodyToViewport()
{
    if (bodyIsTallerThanViewport()) {
        if (!ssc_)
            startScrolling();
    } else if (body_->y() != 0 && !(ssc_ && ssc_->touching())) {
        body_->setY(0);
    }
}

void ComponentStackScreen::startScrolling()
{
    ssc_ = make<SwipeScrollControl>(
        kScrollSensitivity, getMetricPixels(kScrollTriggerMm), SwipeScrollControl::SCROLL_CONTROL_TYPE);
    const double width = rules_.indentsBody ? getCanvasArea().width() : stage_width();
    ssc_->init(body_, QRectF(0, 0, width, viewportHeight()));
    ssc_->footer_padding = footerPadding();
    ssc_->scroll_head_position = rules_.scrollHeadPosition;
    ssc_->onScroll = guarded(this, [this] { onScroll(); });
    ssc_->onScrollRelease = guarded(this, [this] { onScrollRelease(); });
}

double ComponentStackScreen::footerPadding() const
{
    switch (rules_.padding) {
    case ComponentStackRules::Padding::PresetElseSpacing: {
        const QJsonValue preset = getPreset(QStringLiteral("scroll.footer_padding"));
        if (const auto padding = platform::loose::maybeNumber(preset))
            return getScaled(*padding);
        return verticalSpacing();
    }
    case ComponentStackRules::Padding::Spacing:
        return verticalSpacing();
    case ComponentStackRules::Padding::None:
        return 0;
    }
    return 0;
}

void ComponentStackScreen::onScroll()
{
    // A body that fits its room (a page that became shorter) stays at its top and leaves
    // its components alone.
    if (rules_.scrolls == ComponentStackRules::Scrolls::WhileTaller && !bodyIsTallerThanViewport()) {
        body_->setY(0);
        return;
    }
    if (ssc_->touching())
        lockComponents(true);
    else if (rules_.locks == ComponentStackRules::Locks::AllGroupsEnabledWhileGliding)
        lockComponents(false);
    clampBody();
    afterClamp();
    if (rules_.hidesNativeFields)
        BTween::callOnNextFrame(guarded(this, [this] { syncNativeFields(); }));
}

void ComponentStackScreen::onScrollRelease()
{
    lockComponents(false);
}

// The limit is taken from the heights of this frame: a content header that grew, or a body
// that got longer, moves the end of the body with it.
void ComponentStackScreen::clampBody()
{
    const double room = viewportHeight();
    ssc_->viewPort.setHeight(room);
    clipBodyToViewport();
    const double limit = room - body_->height() - ssc_->footer_padding;
    const bool elastic = rules_.clamp == ComponentStackRules::Clamp::ElasticPerPreset
        && platform::loose::truth(getPreset(QStringLiteral("scroll.elastic")));
    const double y = body_->y();
    body_->setY(elastic ? std::max(std::min(0.0, limit), y) : std::min(0.0, std::max(limit, y)));
}

void ComponentStackScreen::lockComponents(bool locked)
{
    std::vector<Ref<Container>> groups{body_, footer_};
    if (rules_.locks != ComponentStackRules::Locks::BodyAndFooter)
        groups.push_back(content_header_);
    for (const auto& group : groups) {
        if (locked)
            disableComponents(group);
        else
            enableComponents(group);
    }
}

void ComponentStackScreen::syncNativeFields()
{
    if (ssc_ && ssc_->scrolling())
        InputTextField::hideAllInstances();
    else
        InputTextField::showAllInstances();
}
