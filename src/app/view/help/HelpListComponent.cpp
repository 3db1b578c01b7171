/*
 * Fills the help list from the help store and opens the topic behind a tapped row. Construction
 * builds at once from a filled store, or runs the list request first and builds when it succeeds.
 * The store index ties the steps together: it names the row's sprite, comes back through onRow()
 * and travels to the article screen in the value object, so it has to mean the same topic at each
 * stage.
 */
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
#include "framework/services/remote/ServiceFlow.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"

using namespace platform;

HelpListComponent::HelpListComponent(const QJsonObject& values)
    : InfoRowList(values)
{ }

void HelpListComponent::construct()
{
    InfoRowList::construct();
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
    // The second test keeps a repeated call from stacking the rows twice.
    if (!store || hasRows())
        return;
    SpriteSheetHelper::Sequences sprites;
    for (int index = 0; index < store->length(); ++index) {
        const auto topic = store->getHelpDataByIndex(index);
        const auto art = topic ? rowArt(topic->heading) : std::nullopt;
        if (!art || !art->body)
            continue;
        const auto& heading = art->heading;
        const auto& body = art->body;
        body->setHtmlText(topic->summary());
        if (const auto* scale = view_metrics::scaling())
            scale->applyFontScale(*body);
        // The font scale has to be on the text before the cut, since lines are counted at the size
        // they are drawn; the height read below is then that of the shortened text.
        text_cut::cutToLines(*body, 2);
        body->setAutoSize(AutoSize::Left);
        const double overlap = kBodyOverlap * chrome::fontScale();
        const auto& bg = art->bg;
        // Heading and body are centred as one block. With a background 100 high from 0, a heading
        // of 30, a body of 40 and an overlap of 10, top is floor((100 - 30 - 30) / 2) = 20: the
        // heading covers 20 to 50 and the body 40 to 80.
        const double top = std::floor((bg->height() - heading->height() - (body->height() - overlap)) / 2)
            + bg->bounds().top();
        chrome::placeTop(*heading, top);
        chrome::placeTop(*body, heading->bounds().bottom() - overlap);
        addRow(*art, index, sprites);
    }
    stackRows(sprites);
}

void HelpListComponent::onRow(int index)
{
    if (isDisabled() || index >= int(rows().size()))
        return;
    const auto store = AppStores::helpController();
    const auto topic = store ? store->getHelpDataByIndex(index) : nullptr;
    if (!topic)
        return;
    lightRow(index);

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
