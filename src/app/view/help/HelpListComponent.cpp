#include "app/view/help/HelpListComponent.h"

#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/data/HelpItemVO.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/TextCut.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/scene/Quad.h"

using namespace platform;

HelpListComponent::HelpListComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

void HelpListComponent::construct()
{
    CustomComponent::construct();
    const auto store = AppStores::helpController();
    if (store && store->length() > 0) {
        build();
        return;
    }
    ServiceFlow::executeFlow(
        ServiceFlowMap::HELP_LIST, guarded(this, [this] { build(); }), guarded(this, [this] {
            if (const auto manager = screen_manager())
                manager->addLastScreen();
        }));
}

void HelpListComponent::build()
{
    const auto store = AppStores::helpController();
    if (!store || !rows_.empty())
        return;
    const double f = chrome::fontScale();
    SpriteSheetHelper::Sequences sprites;
    for (int index = 0; index < store->length(); ++index) {
        const auto topic = store->getHelpDataByIndex(index);
        auto clip = ArtLibrary::shared()->create(ART);
        if (!topic || !clip)
            continue;
        const auto heading = clip->text(QStringLiteral("heading"));
        const auto body = clip->text(QStringLiteral("body"));
        const auto bg = clip->find(QStringLiteral("bg"));
        const auto div = clip->find(QStringLiteral("div"));
        const auto arrow = clip->find(QStringLiteral("arrow"));
        if (!heading || !body || !bg || !div || !arrow)
            continue;
        heading->setHtmlText(topic->heading);
        body->setHtmlText(topic->summary());
        if (const auto* scale = view_metrics::scaling()) {
            scale->applyFontScale(*heading);
            scale->applyFontScale(*body);
        }
        text_cut::cutToLines(*body, 2);
        body->setAutoSize(AutoSize::Left);
        bg->setHeight(bg->height() * f);
        chrome::placeTop(*div, bg->bounds().bottom() - div->height());
        const double overlap = kBodyOverlap * f;
        const double top = std::floor((bg->height() - heading->height() - (body->height() - overlap)) / 2)
            + bg->bounds().top();
        chrome::placeTop(*heading, top);
        chrome::placeTop(*body, heading->bounds().bottom() - overlap);
        chrome::placeTop(*arrow, std::floor(bg->bounds().center().y() - arrow->height() / 2));
        clip->setScale(getScaled());
        sprites.push_back(chrome::draw(clip, sequenceOf(index), 0, 0, {}, 0));
    }
    optimizeSprites(sprites);

    double y = 0;
    const double gap = std::ceil(getScaled(kRowGap));
    for (int index = 0;; ++index) {
        const auto pack = getTexturePackBySequence(sequenceOf(index));
        if (!pack)
            break;
        auto row = make<OrvelButton>(pack, guarded(this, [this, index] { onRow(index); }), sequenceOf(index));
        row->delayOnState = true;
        row->setY(index == 0 ? 0 : y + gap);
        y = row->y() + row->height();
        addChild(row);
        rows_.push_back(row);
        if (disabled_)
            row->disable();
    }
}

void HelpListComponent::onRow(int index)
{
    if (disabled_ || index >= int(rows_.size()))
        return;
    const auto store = AppStores::helpController();
    const auto topic = store ? store->getHelpDataByIndex(index) : nullptr;
    if (!topic)
        return;
    const auto& row = rows_[std::size_t(index)];
    clearHighlight();
    row->setBrightness(1);
    lit_ = row;
    disable();
    highlight_ = make<Quad>(row->width(), row->height(), kHighlightColor);
    highlight_->setPosition(row->x(), row->y());
    highlight_->setTouchable(false);
    addChildAt(highlight_, 0);

    if (!topic->body.isEmpty()) {
        BTween::callOnFrame(kOpenDelayFrames, guarded(this, [this, index] { openTopic(index); }));
        return;
    }
    // A failed load leaves the row lit and the list ready again.
    const auto flow = ServiceFlow::executeFlow(ServiceFlowMap::HELP_ITEM,
        guarded(this, [this, index] { openTopic(index); }), guarded(this, [this] { enable(); }),
        BuildArguments::of(topic->id));
    if (!flow) {
        // Not sent at all (another request runs): nothing happened, so nothing stays lit.
        clearHighlight();
        enable();
    }
}

void HelpListComponent::openTopic(int index)
{
    const auto manager = screen_manager();
    if (!manager)
        return;
    auto vo = make<HelpItemVO>();
    vo->help_index = index;
    manager->addScreenByName(ITEM_SCREEN, std::nullopt, vo);
}

void HelpListComponent::clearHighlight()
{
    if (const auto row = lit_.lock())
        row->setBrightness(0);
    lit_.reset();
    if (highlight_)
        highlight_->removeFromParent();
    highlight_.reset();
}

void HelpListComponent::enable()
{
    CustomComponent::enable();
    disabled_ = false;
    for (const auto& row : rows_)
        row->enable();
}

void HelpListComponent::disable()
{
    CustomComponent::disable();
    disabled_ = true;
    for (const auto& row : rows_)
        row->disable();
}

void HelpListComponent::removeHandler()
{
    CustomComponent::removeHandler();
    for (const auto& row : rows_)
        row->setBrightness(0);
}
