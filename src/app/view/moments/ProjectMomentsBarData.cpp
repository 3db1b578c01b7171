// The moments bar's data: the member's moments asked for, their thumbnails drawn as they
// arrive, and the empty bar's invitation.
#include "app/view/moments/ProjectMomentsBar.h"

#include <algorithm>
#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/data/Fonts.h"
#include "app/data/MomentEvent.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/SharePayloads.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ThumbnailGrid.h"
#include "app/view/moments/MomentsRefresh.h"
#include "framework/animation/BTween.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"
#include "platform/art/FontTable.h"
#include "platform/scene/TextBox.h"

using namespace platform;

namespace {

// Design size, passed through chrome::fontScale() and getScaled() before use. It is the ceiling:
// the fitting loop in showEmpty() only shrinks the text from there.
constexpr double kEmptyTextSize = 40;

} // namespace

// --- data ---

void ProjectMomentsBar::loadData()
{
    const auto p = project();
    if (!p)
        return;
    // The success handler receives no moments. It only raises an event on the dashboard's value
    // object, and onData() then reads the list from the project itself.
    ServiceFlow::executeFlow(ServiceFlowMap::GET_ALL_MOMENTS,
        guarded(this,
            [this] {
                if (const auto board = vo())
                    board->dispatchEvent(MomentEvent(MomentEvent::MOMENT_BAR_DATA_UPDATED));
            }),
        guarded(this, [this] { showEmpty(); }), BuildArguments::of(p->id, QStringLiteral("top")));
}

void ProjectMomentsBar::onData()
{
    if (gone_ || !stage())
        return;
    const auto p = project();
    if (!p)
        return;
    const int count = int(moments::barMoments(*p).size());
    if (count > 0) {
        // Everything but the add button goes; a full row of placeholders stands in.
        clearStrip();
        for (int i = strip_->numChildren() - 1; i >= 0; --i)
            if (strip_->children()[i] != addButton_)
                strip_->removeChildren(i, i);
        // The strip's own x doubles as the space after the add button: a button ending at 120 in a
        // strip at x 30 puts the first placeholder at 150.
        const double first = (addButton_ ? addButton_->bounds(strip_).right() : 0) + strip_->x();
        // Both conditions must be met before the loop ends: the row reaches its limit, and beside
        // the add button there is a placeholder for each moment. With 3 moments and room for 6 it
        // makes 6; with 12 moments it goes on to 12, past the edge.
        while (stripEnd() < rowLimit() || strip_->numChildren() < count + 1) {
            const bool firstOne = strip_->numChildren() <= (addButton_ ? 1 : 0);
            const auto image = addPlaceholder(firstOne ? first : stripEnd() + gap_);
            // Without a new placeholder the strip would not grow, and the loop would never end.
            if (!image)
                break;
            waiting_.push_back(image);
        }
        addDragArea();

        QStringList urls;
        // A null moment still adds an empty address, so that a position in urls stays the moment's
        // index and the index into waiting_.
        for (const auto& moment : moments::barMoments(*p))
            urls << (moment ? moment->thumb : QString());
        if (!batch_) {
            batch_ = make<ThumbnailBatch>();
            batch_->onThumb
                = guarded(this, [this](int index, const QImage& image) { onThumb(index, image); });
            batch_->onFinished = guarded(this, [this] { onBatchFinished(); });
        }
        // The batch opens its new generation before it lets go of the old loads, so that
        // nothing the old ones report counts towards this one.
        urls_ = urls;
        batch_->start(urls);
    } else {
        showEmpty();
    }
    // Runs for an empty bar too, as the wanted moment may be found in the full list alone.
    inspect();
}

void ProjectMomentsBar::inspect()
{
    const auto board = vo();
    const auto p = project();
    if (!board || !p || board->inspect_id.isEmpty())
        return;
    const QString id = board->inspect_id;
    // Cleared before the search, so that the request is used up once and a later reload does not
    // open the viewer again.
    board->inspect_id.clear();
    auto find = [&id](const auto& list) {
        for (int i = 0; i < int(list.size()); ++i)
            if (list[i] && list[i]->id == id)
                return i;
        return -1;
    };
    // The index only has meaning together with its context, which tells the viewer which of the
    // two lists it counts in. The bar's list is tried first.
    int index = find(moments::barMoments(*p));
    QString context = MomentOverlayContext::MOMENTS_BAR;
    if (index < 0) {
        index = find(moments::allMoments(*p));
        context = MomentOverlayContext::MOMENTS_GALLERY;
    }
    if (index < 0)
        return;
    BTween::callOnFrame(
        kOpenDelayFrames, guarded(this, [this, index, context] { openViewer(index, context); }));
}

void ProjectMomentsBar::onThumb(int index, const QImage& image)
{
    if (gone_ || index < 0 || index >= int(waiting_.size()))
        return;
    const auto placeholder = waiting_[index].lock();
    const QString name = QString::number(index) + THUMB_SUFFIX;
    // Names are built from the index alone, so an earlier load may have left a pack under this
    // one.
    deleteTexturePack(name);
    const auto sequences = thumbSequence(index, image);
    if (sequences.empty())
        return;
    TexturePack::createFromHelper(sequences, section(), name);
    // If the placeholder is already gone, the thumbnail is appended at the end of the strip.
    const double x = placeholder ? placeholder->x() : stripEnd() + gap_;
    // The placeholder goes only once a button has taken its place; otherwise the grey square
    // stays.
    if (addThumbButton(index, x) && placeholder)
        placeholder->removeFromParent();
    adjust();
    setMask(QRectF(0, 0, stage_width(), height()));
}

void ProjectMomentsBar::onBatchFinished()
{
    if (gone_ || !stage())
        return;
    // Every picture of the batch is in the cache now: one drawing packs them all.
    ++rebuilds_;
    deleteTexturePack();
    build();
}

void ProjectMomentsBar::showEmpty()
{
    if (gone_ || !strip_)
        return;
    clearStrip();
    // Stops the loads under way, so that no thumbnail joins the invitation.
    if (batch_)
        batch_->cancel();
    // Emptying the strip does not destroy the add button, since addButton_ still holds it.
    strip_->removeChildren();
    if (addButton_)
        strip_->addChild(addButton_);
    // With no add button, an empty rectangle of thumbnail height stands in, so the text starts at
    // the left margin.
    const QRectF button = addButton_ ? addButton_->bounds(strip_) : QRectF(0, 0, 0, thumb_);
    const double left = strip_->x();
    // On a stage 1000 wide, with a gutter of 40, the strip at x 40 and the button ending at 200,
    // the text gets 1000 - 40 - 80 - 200 = 680.
    const double width
        = std::max(1.0, stage_width() - getScaled(chrome::gutterLeft()) - 2 * left - button.right());
    emptyText_ = make<TextBox>(width, std::max(1.0, button.height()), EMPTY_COPY,
        getScaled(kEmptyTextSize * chrome::fontScale()), kEmptyTextColor);
    emptyText_->setFontFamily(mapFontFamily(Fonts::WORK_SANS_REGULAR).family);
    emptyText_->setHAlign(TextBox::HAlign::Left);
    emptyText_->setVAlign(TextBox::VAlign::Center);
    // Shrunk until the whole text fits its box.
    for (int step = 0; step < 40; ++step) {
        const QRectF text = emptyText_->textBounds();
        // The half unit of slack keeps a rounding difference from costing another step.
        if (text.width() <= width + 0.5 && text.height() <= button.height() + 0.5)
            break;
        // Forty steps of 0.92 leave under 4% of the starting size, so the loop ends even if the
        // text never fits.
        emptyText_->setFontSize(emptyText_->fontSize() * 0.92);
    }
    emptyText_->setPosition(button.right() + left, button.top());
    emptyText_->setTouchable(false);
    strip_->addChild(emptyText_);
    addDragArea();
}
