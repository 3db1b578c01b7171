/*
 * Turns a list of messages into buttons one page at a time, in two passes: buildRows() fills the
 * row art and draws it into texture packs, then layout() looks the packs up by sequence name and
 * stacks a button for each. page_ picks the slice for both passes, so it must not change between
 * them. turnTo() changes it, then clears the old rows and runs both passes again when the slide
 * calls back. disabled_ outlives such a rebuild, and a tap sets it so that no second row opens
 * while the first is on its way.
 */
#include "app/view/projects/ProjectMessageList.h"

#include <cmath>
#include <utility>

#include "app/data/MessageData.h"
#include "app/data/ProjectMessageScreenVO.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ListPager.h"
#include "app/view/chrome/NoContentWidget.h"
#include "app/view/chrome/TextCut.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/utils/StringTools.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"

using namespace platform;

namespace {

const QString kData = QStringLiteral("data");
int listNumber = 0;

// A row is named by its index in the whole list, not by its place on the page: message 25 is
// "25_item". buildRows() draws under this name and layout() searches by it, so both must use this
// function.
QString rowSequence(int index)
{
    return QString::number(index) + QStringLiteral("_item");
}

void fontScaled(TextField& field)
{
    if (const auto* scale = view_metrics::scaling())
        scale->applyFontScale(field);
}

} // namespace

ProjectMessageList::ProjectMessageList(std::optional<QList<Ref<MessageData>>> messages)
    : DisplayItem(listNumber++)
    , messages_(std::move(messages).value_or(QList<Ref<MessageData>>{}))
{ }

void ProjectMessageList::construct()
{
    DisplayItem::construct();
    // The listener goes in before anything is built, so a removal at any later moment reaches
    // leave().
    addEventListener(kRemovedFromStage, guarded(this, [this] { leave(); }));
    buildOnce();
    buildRows();
    layout();
}

int ProjectMessageList::pages() const
{
    return ListPager::pageCount(int(messages_.size()), kPageSize);
}

// Draws what survives page changes. These packs are made without ROW_SUFFIX, so clearRows(), which
// deletes by that suffix, leaves them for the next layout().
void ProjectMessageList::buildOnce()
{
    SpriteSheetHelper::Sequences sprites;
    if (const auto factory = components())
        sprites = ListPager::drawButtons(*factory);
    empty_ = make<NoContentWidget>(NoContentWidget::MESSAGES);
    if (auto panel = empty_->create())
        sprites.push_back(panel);
    if (!sprites.empty())
        optimizeSprites(sprites);
}

void ProjectMessageList::clearRows()
{
    // Packs are numbered from 0 and the loop stops at the first number that has none.
    for (int n = 0; getTexturePack(QString::number(n) + ROW_SUFFIX); ++n)
        deleteTexturePack(QString::number(n) + ROW_SUFFIX);
    rows_.clear();
    drawn_.clear();
    pager_.reset();
    // Takes off the pager, or the empty panel, along with the rows. The panel itself lives on in
    // empty_.
    while (!children().empty())
        children().back()->removeFromParent();
}

void ProjectMessageList::buildRows()
{
    const auto [first, end] = ListPager::pageRange(page_, int(messages_.size()), kPageSize);
    const double fontScale = chrome::fontScale();
    SpriteSheetHelper::Sequences sprites;
    for (int i = first; i < end; ++i) {
        const auto& message = messages_[i];
        auto clip = ArtLibrary::shared()->create(ART);
        // A row skipped here has no sequence, so layout() finds no pack for it and closes the gap.
        if (!clip || !message)
            continue;
        Drawn drawn;
        const auto texts = clip->clip(QStringLiteral("tf"));
        const auto heading = texts ? texts->text(QStringLiteral("heading")) : nullptr;
        const auto body = texts ? texts->text(QStringLiteral("body")) : nullptr;
        const auto date = texts ? texts->text(QStringLiteral("date")) : nullptr;
        if (!texts || !heading || !body || !date)
            continue;
        drawn.textFrame = message->read() ? 2 : 1;
        texts->gotoFrame(drawn.textFrame);

        // Read before the text changes: the date is later moved back to this right edge. If it
        // ended at 600 and the new text ends at 580, it moves 20 to the right.
        const double dateRight = date->bounds().right();
        heading->setText(message->subject);
        // The message is styled text in paragraphs: the row shows its words in one run, on two
        // lines at most, its breaks and paragraphs as spaces.
        body->setHtmlText(message->body);
        body->setText(body->text().simplified());
        date->setText(message->getDateText());
        for (const auto& field : {heading, body, date})
            fontScaled(*field);
        text_cut::cutToLines(*body, 2);
        body->setHeight(std::ceil(body->textHeight()) + 4);
        // Larger type makes the heading taller, so the body starts lower in proportion: at a font
        // scale of 1.2 a y of 40 becomes 48.
        body->setY(body->y() * fontScale);

        date->setX(date->x() + dateRight - date->bounds().right());
        const QRectF head = heading->bounds();
        date->setY(date->y() + head.center().y() - date->bounds().center().y());
        heading->setAutoSize(AutoSize::Left);
        // The heading gets what the date leaves, so the date must already have its text and place.
        // With the date starting at 500 and the heading at 20, the heading may be 500 - 10 - 20 =
        // 470 wide.
        StringTools::shortenTextField(*heading, date->bounds().left() - kDateGap - head.left());

        // As much room above the texts as below them.
        if (const auto bg = clip->find(QStringLiteral("bg")))
            bg->setHeight(2 * texts->y() + texts->height());
        // Lines up the two bottom edges, which works only after the background has its new height:
        // a background ending at 160 and a divider ending at 140 move the divider down by 20.
        if (const auto bg = clip->find(QStringLiteral("bg")); bg)
            if (const auto div = clip->find(QStringLiteral("div")))
                div->setY(div->y() + bg->bounds().bottom() - div->bounds().bottom());

        drawn.heading = heading->text();
        drawn.body = body->text();
        drawn.date = date->text();
        drawn_.push_back(drawn);

        // All the measures above, kDateGap included, are in the art's own units; the scale goes on
        // the whole clip just before it is drawn.
        clip->setScale(getScaled());
        sprites.push_back(chrome::draw(clip, rowSequence(i), 1, 2, {}, 0));
    }
    if (!sprites.empty())
        optimizeSprites(sprites, ROW_SUFFIX);
}

void ProjectMessageList::layout()
{
    const auto [first, end] = ListPager::pageRange(page_, int(messages_.size()), kPageSize);
    double y = 0;
    for (int i = first; i < end; ++i) {
        const auto pack = getTexturePackBySequence(rowSequence(i), ROW_SUFFIX);
        if (!pack)
            continue;
        auto row = make<OrvelButton>(pack, OrvelButton::TouchCallback{}, rowSequence(i));
        row->action = ACTION;
        row->delayOnState = true;
        row->properties[QStringLiteral("id")] = i;
        row->properties[kData] = messages_[i];
        // The button owns this callback, so it holds itself weakly; a strong reference would keep
        // the button alive for ever.
        row->onRelease = guarded(this, [this, weak = Weak<OrvelButton>(row)] {
            if (const auto tapped = weak.lock())
                onRow(tapped);
        });
        row->setY(y);
        y += row->height();
        addChild(row);
        rows_.push_back(row);
    }
    if (messages_.isEmpty()) {
        if (empty_) {
            // The panel has to be constructed before its width can centre it.
            empty_->construct(getTexturePackBySequence(NoContentWidget::SEQUENCE));
            addChild(empty_);
            empty_->setX(std::floor((stage_width() - empty_->width()) / 2));
            placeEmpty();
            // The screen stands its groups after it has built them.
            BTween::callOnNextFrame(guarded(this, [this] { placeEmpty(); }));
        }
    } else if (pages() > 1) {
        const double spacing = getScaled(view_metrics::spacing(&LayoutGlobals::horizontal_spacing));
        pager_ = make<ListPager>(getTexturePackBySequence(ListPager::LAST_PAGE),
            getTexturePackBySequence(ListPager::NEXT_PAGE), page_, pages(), spacing,
            guarded(this, [this](int page, int direction) { turnTo(page, direction); }));
        addChild(pager_);
        pager_->fitAndCentre(stage_width() - getScaled(view_metrics::gutters()), stage_width());
        pager_->setY(y + spacing * pager_->scaleY());
    }
    // Rows and pager are new after a page change, so a list disabled meanwhile has to pass its
    // state on to them.
    if (disabled_)
        disable();
}

void ProjectMessageList::placeEmpty()
{
    // The call put off to the next frame may find the panel already taken off this list.
    if (empty_ && empty_->parent() == this)
        empty_->centreBetweenGroups(0);
}

void ProjectMessageList::onRow(const Ref<OrvelButton>& row)
{
    if (disabled_)
        return;
    // Blocks further taps during the delay below. Nothing here enables the list again; that is
    // left to its user.
    disable();
    row->setCurrentFrame(row->on_frame);
    auto vo = make<ProjectMessageScreenVO>();
    vo->message = std::any_cast<Ref<MessageData>>(row->properties.value(kData));
    BTween::callOnFrame(kOpenDelayFrames, guarded(this, [this, vo] {
        const auto manager = screen_manager();
        if (!manager)
            return;
        // The screen is chosen when the delay ends, by the name of the screen showing at that
        // moment.
        const QString& screen
            = manager->getCurrentScreenName() == INBOX_SCREEN ? MESSAGE_SCREEN : PROJECT_MESSAGE_SCREEN;
        manager->addScreenByName(screen, std::nullopt, vo);
    }));
}

void ProjectMessageList::turnTo(int page, int direction)
{
    // Set at once, though the old rows stay until the slide calls back; page() therefore already
    // gives the new page during the slide.
    page_ = page;
    ListPager::slidePage(self<Container>(), direction, stage_width(), guarded(this, [this] {
        // The hosting screen's body goes back to its top.
        if (auto* holder = parent())
            if (auto* body = holder->parent())
                body->setY(0);
        clearRows();
        buildRows();
        layout();
    }));
}

void ProjectMessageList::disable()
{
    disabled_ = true;
    for (const auto& row : rows_)
        row->disable();
    if (pager_)
        pager_->disable();
}

void ProjectMessageList::enable()
{
    disabled_ = false;
    for (const auto& row : rows_)
        row->enable();
    if (pager_)
        pager_->enable();
}

void ProjectMessageList::leave()
{
    if (gone_)
        return;
    // Set before kill(), so that a removal event raised during it or later does nothing.
    gone_ = true;
    kill();
}
