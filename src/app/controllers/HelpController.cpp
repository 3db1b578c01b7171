/*
 * Fills a list of help topics from the list reply, completes a held topic from an item reply, and
 * opens a topic by its tag. navigate() runs in up to three passes: without a list it fetches the
 * list, without a text it fetches the topic, and each fetch calls it again with a flag that says
 * what was already tried. topics_ stays unset until a list is imported or made up, which is how
 * "not loaded" differs from "loaded but empty".
 */
#include "app/controllers/HelpController.h"

#include <QJsonArray>

#include "app/controllers/AppReach.h"
#include "app/data/HelpItemVO.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/StringTools.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {
constexpr int kPlaceholderHeadingLength = 30;
constexpr int kPlaceholderSummaryLength = 90;
constexpr int kPlaceholderParagraphLength = 300;
} // namespace

void HelpController::importItemFromAPI(const QJsonObject& reply)
{
    // The reply is written into the topic already held, so screens that share that Ref see the
    // text too. An id that is not in the list is dropped, so the list has to be imported first.
    if (const auto topic = getHelpDataById(loose::text(reply.value(QStringLiteral("id")))))
        topic->importItem(reply);
}

void HelpController::importListFromAPI(const QJsonValue& reply)
{
    std::vector<Ref<HelpData>> topics;
    for (const auto& item : loose::array(reply)) {
        auto topic = make<HelpData>();
        topic->importFromObject(loose::object(item));
        topics.push_back(topic);
    }
    // Even an empty reply sets topics_, and navigate() then counts the list as loaded.
    topics_ = std::move(topics);
}

Ref<HelpData> HelpController::getHelpDataById(const QString& id) const
{
    if (topics_)
        for (const auto& topic : *topics_)
            if (topic->id == id)
                return topic;
    return nullptr;
}

Ref<HelpData> HelpController::getHelpDataByIndex(int index) const
{
    // length() is 0 while there is no list, so this test also guards the dereference of topics_
    // below.
    if (index < 0 || index >= length())
        return nullptr;
    return (*topics_)[size_t(index)];
}

Ref<HelpData> HelpController::getHelpDataByTag(const QString& tag) const
{
    return getHelpDataByIndex(getHelpIndexByTag(tag));
}

int HelpController::getHelpIndexByTag(const QString& tag) const
{
    // A null QString equals an empty one, so without the isNull() test a topic with no tag would
    // answer to an empty tag.
    for (int i = 0; i < length(); ++i)
        if (!(*topics_)[size_t(i)]->tag.isNull() && (*topics_)[size_t(i)]->tag == tag)
            return i;
    return -1;
}

void HelpController::navToHelpTopic(const QString& tag)
{
    navigate(tag, false, false);
}

void HelpController::navigate(const QString& tag, bool listFetched, bool itemFetched)
{
    if (!topics_) {
        if (!listFetched)
            ServiceFlow::executeFlow(
                HELP_LIST_FLOW, guarded(this, [this, tag] { navigate(tag, true, false); }));
        return;
    }
    const int index = getHelpIndexByTag(tag);
    if (index < 0)
        return;
    const auto topic = (*topics_)[size_t(index)];
    if (topic->body.isEmpty() && !itemFetched) {
        // The callback carries the tag and not the index, since the list may have been replaced by
        // the time the reply arrives.
        ServiceFlow::executeFlow(HELP_ITEM_FLOW, guarded(this, [this, tag] { navigate(tag, true, true); }),
            {}, BuildArguments::of(topic->id));
        return;
    }
    auto values = make<HelpItemVO>();
    values->help_index = index;
    const auto screens = AppReach::screens();
    if (screens->currentScreenName() == HELP_ITEM_SCREEN)
        screens->reloadCurrentScreen(values);
    else
        screens->openScreen(HELP_ITEM_SCREEN, values);
}

void HelpController::randomize()
{
    std::vector<Ref<HelpData>> topics;
    for (int i = 0; i < kPlaceholderTopics; ++i) {
        auto topic = make<HelpData>();
        topic->id = QString::number(i);
        topic->heading = StringTools::generateLoremIpsum(kPlaceholderHeadingLength);
        topic->set_summary(StringTools::generateLoremIpsum(kPlaceholderSummaryLength));
        QStringList paragraphs;
        for (int p = 0; p < kPlaceholderParagraphs; ++p)
            paragraphs << QStringLiteral("<p>") + StringTools::generateLoremIpsum(kPlaceholderParagraphLength)
                    + QStringLiteral("</p>");
        topic->body = paragraphs.join(QString());
        topics.push_back(topic);
    }
    topics_ = std::move(topics);
}
