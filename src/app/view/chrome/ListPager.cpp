#include "app/view/chrome/ListPager.h"

#include <cmath>

#include "app/view/ViewUtils.h"
#include "framework/animation/BTween.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/settings/Language.h"
#include "framework/textures/SpriteSequence.h"
#include "platform/scene/TextBox.h"

using namespace platform;

namespace {

QString label(const QString& id, const char* fallback)
{
    QString text = Language::getField(QStringLiteral("global"), id);
    if (text.isEmpty())
        text = QString::fromLatin1(fallback);
    return text.toUpper();
}

} // namespace

SpriteSheetHelper::Sequences ListPager::drawButtons(IComponentManager& factory)
{
    SpriteSheetHelper::Sequences drawn;
    if (auto last = factory.createButton(kButtonId, label(LAST_PAGE, "Prev"))) {
        last->sequence = LAST_PAGE;
        drawn.push_back(last);
    }
    if (auto next = factory.createButton(kButtonId, label(NEXT_PAGE, "Next"))) {
        next->sequence = NEXT_PAGE;
        drawn.push_back(next);
    }
    return drawn;
}

int ListPager::pageCount(int count, int per_page)
{
    per_page = std::max(1, per_page);
    return count <= 0 ? 0 : (count + per_page - 1) / per_page;
}

std::pair<int, int> ListPager::pageRange(int page, int count, int per_page)
{
    per_page = std::max(1, per_page);
    const qint64 first = std::max<qint64>(0, qint64(page) * per_page);
    const qint64 end = std::min<qint64>(count, first + per_page);
    return {int(std::min<qint64>(first, count)), int(std::max(end, std::min<qint64>(first, count)))};
}

ListPager::ListPager(const Ref<TexturePack>& last_pack, const Ref<TexturePack>& next_pack, int page,
    int pages, double spacing, Turn onTurn)
    : lastPack_(last_pack)
    , nextPack_(next_pack)
    , page_(page)
    , pages_(pages)
    , spacing_(spacing)
    , onTurn_(std::move(onTurn))
{ }

void ListPager::construct()
{
    Container::construct();
    if (lastPack_) {
        last_ = addChild(make<OrvelButton>(lastPack_, guarded(this, [this] { turn(+1); }), LAST_PAGE));
        last_->action = LAST_PAGE;
    }
    if (nextPack_) {
        next_ = addChild(make<OrvelButton>(nextPack_, guarded(this, [this] { turn(-1); }), NEXT_PAGE));
        next_->action = NEXT_PAGE;
        next_->setX(last_ ? last_->x() + last_->width() + spacing_ : 0);
    }
    if (last_ && page_ <= 0)
        last_->disable(true);
    if (next_ && page_ >= pages_ - 1)
        next_->disable(true);
}

void ListPager::fitAndCentre(double max_width, double line_width)
{
    const double w = width();
    if (w > max_width && w > 0)
        setScale(max_width / w);
    setX(std::floor((line_width - width()) / 2));
}

void ListPager::disable()
{
    for (const auto& button : {last_, next_})
        if (button)
            button->disable();
}

void ListPager::enable()
{
    if (last_ && page_ > 0)
        last_->enable();
    if (next_ && page_ < pages_ - 1)
        next_->enable();
}

void ListPager::turn(int direction)
{
    const int page = page_ - direction;
    if (page < 0 || page >= pages_ || !onTurn_)
        return;
    disable();
    onTurn_(page, direction);
}

void ListPager::slidePage(
    const Ref<Container>& list, int direction, double width, Action rebuild, Action done)
{
    if (!list)
        return;
    const double home = list->x();
    auto loading = ViewUtils::addLoadingText({}, list);
    loading->setX(-direction * width);
    BTween::removeTargetFromCue(list.get());
    auto out = BTween::create(list, kSlideFrames, BTween::EASE_IN);
    out->moveTo(direction * width, list->y());
    out->onComplete = guarded(list.get(),
        [list = Weak<Container>(list), loading = Weak<TextBox>(loading), direction, width, home,
            rebuild = std::move(rebuild), done = std::move(done)]() mutable {
            const auto shown = list.lock();
            if (!shown)
                return;
            shown->setX(-direction * width);
            if (const auto text = loading.lock(); text && text->parent())
                text->removeFromParent();
            rebuild();
            auto back = BTween::create(shown, kSlideFrames, BTween::EASE_OUT);
            back->moveTo(home, shown->y());
            back->onComplete = guarded(shown.get(), [done = std::move(done)]() mutable {
                if (done)
                    done();
            });
            back->start();
        });
    out->start();
}
