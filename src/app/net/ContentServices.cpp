/*
 * Gives AppService the requests for content and hands the replies to the stores. A request that
 * gives none refuses the step before anything is sent. Stores are looked up when the reply arrives
 * and tested for null, so a reply without a store changes nothing. Where the reply itself is not
 * read, the service remembers from its request what to change in the store.
 */
#include "app/net/ContentServices.h"

#include <QJsonArray>

#include "app/controllers/AppStores.h"
#include "app/data/MessageData.h"
#include "framework/utils/DebugUtils.h"
#include "platform/base/Loose.h"

using platform::Ref;
using Kind = RemoteServiceBackgroundType;
namespace loose = platform::loose;

namespace {

const QString kData = QStringLiteral("data");

// The list under "data"; none when the reply holds none, so that an unreadable reply
// never empties a store.
std::optional<QJsonArray> listIn(const QString& service, const QJsonValue& reply)
{
    // A reply that is not an object turns into an empty object here, so a bare array also ends in
    // the log line. An empty array under "data" does count as a list and is passed on.
    const QJsonValue list = reply.toObject().value(kData);
    if (list.isArray())
        return list.toArray();
    DebugUtils::log(service + QStringLiteral(" :: the reply held no list; the store keeps what it had"));
    return std::nullopt;
}

} // namespace

std::optional<ServiceRequest> NewsListService::request(const BuildArguments&)
{
    return ServiceRequest::get(QStringLiteral("news"));
}

void NewsListService::apply(const QJsonValue& reply)
{
    const auto news = AppStores::newsController();
    if (const auto list = listIn(CLASS_NAME, reply); list && news)
        news->importFromArray(*list);
}

std::optional<ServiceRequest> MessageListService::request(const BuildArguments& values)
{
    // The default "0" applies when the input holds no id. No input gives messages?project=0, 12
    // gives messages?project=12, and -1 gives plain messages.
    const int project = loose::int32(QJsonValue(textArg(values, 0, QStringLiteral("0"))));
    if (project < 0)
        return ServiceRequest::get(QStringLiteral("messages"));
    return ServiceRequest::get(QStringLiteral("messages?project=") + QString::number(project));
}

void MessageListService::apply(const QJsonValue& reply)
{
    const auto messages = AppStores::messageController();
    if (const auto list = listIn(CLASS_NAME, reply); list && messages)
        messages->importFromArray(*list);
}

std::optional<ServiceRequest> MessageActionService::request(const BuildArguments& values)
{
    const auto message = values.value<Ref<MessageData>>(0);
    // Without an id there is no path to address, so the step is refused.
    if (!message || message->id.isEmpty())
        return std::nullopt;
    const bool deletion = flagArg(values, 1);
    // With the second argument left out the status is READ. The service has no apply of its own,
    // so a successful reply changes no store here.
    return ServiceRequest::put(QStringLiteral("messages/") + RemoteService::pathSegment(message->id),
        QJsonObject{{QStringLiteral("status"), deletion ? QStringLiteral("DELETE") : QStringLiteral("READ")}})
        .in(Kind::BACKGROUND_OVERRIDE);
}

std::optional<ServiceRequest> HelpListService::request(const BuildArguments&)
{
    return ServiceRequest::get(QStringLiteral("help"));
}

// Reads the reply itself as the list, where news and messages look under "data". The two forms are
// not interchangeable.
void HelpListService::apply(const QJsonValue& reply)
{
    // The topics come as a list; anything else (an unreadable reply arrives as an empty
    // object) would leave the member with no help at all.
    if (!reply.isArray()) {
        DebugUtils::log(
            CLASS_NAME + QStringLiteral(" :: the reply held no list; the store keeps what it had"));
        return;
    }
    if (const auto help = AppStores::helpController())
        help->importListFromAPI(reply);
}

std::optional<ServiceRequest> HelpItemService::request(const BuildArguments& values)
{
    const QString id = textArg(values, 0);
    // An empty id would leave the bare path help/, which names no article.
    if (id.isEmpty())
        return std::nullopt;
    return ServiceRequest::get(QStringLiteral("help/") + RemoteService::pathSegment(id));
}

void HelpItemService::apply(const QJsonValue& reply)
{
    const auto help = AppStores::helpController();
    // A reply that is not an object is dropped without a log line, and the store is left alone.
    if (help && reply.isObject())
        help->importItemFromAPI(reply.toObject());
}

std::optional<ServiceRequest> GetHelpOverlaysService::request(const BuildArguments&)
{
    auto asked = ServiceRequest::get(QStringLiteral("help/overlay"));
    // Shows LOADING_TEXT in place of the progress text that get leaves as the default.
    asked.loading = ServiceRequest::Loading::Fixed;
    return asked;
}

void GetHelpOverlaysService::apply(const QJsonValue& reply)
{
    const auto onboarding = AppStores::onboardingController();
    // The reply is a bare array while the store imports an object, so the array is wrapped under
    // "data" first.
    if (onboarding && reply.isArray())
        onboarding->importFromObject(QJsonObject{{kData, reply}});
}

void GetHelpOverlaysService::onFailure(const Ref<RemoteServiceCall>& call)
{
    // A failure counts as one in OWN_FLOW and also when no flow is set; in any other flow it is
    // passed on as a success. The reply is not applied on that route, because apply runs only for
    // a call that succeeded.
    if (flow && flow->name != OWN_FLOW)
        onSuccess(call);
    else
        AppService::onFailure(call);
}

std::optional<ServiceRequest> HelpOverlayReadService::request(const BuildArguments& values)
{
    // Kept for apply, which gets a reply that does not tell it which collection was meant.
    id_ = textArg(values, 0);
    return ServiceRequest::post(QStringLiteral("help/overlay"), QJsonObject{{QStringLiteral("id"), id_}})
        .in(Kind::BACKGROUND);
}

void HelpOverlayReadService::apply(const QJsonValue&)
{
    const auto onboarding = AppStores::onboardingController();
    // The collection is null when there is no store or the store finds none for the id; then
    // nothing is marked locally.
    if (const auto collection = onboarding ? onboarding->getCollectionById(id_) : nullptr)
        collection->set_user_viewed(true);
}

std::optional<ServiceRequest> HelpOverlayGlobalActionService::request(const BuildArguments& values)
{
    // Remembered so that apply makes the same change in the store once the server has accepted it.
    markAsViewed_ = flagArg(values, 0);
    // The form carries the words "true" and "false" as text, not as JSON truth values. The two
    // fields are opposites: marking as viewed sends viewed "true" and unviewed "false".
    const auto text = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    return ServiceRequest::put(QStringLiteral("help/overlays"),
        QJsonObject{{QStringLiteral("viewed"), text(markAsViewed_)},
            {QStringLiteral("unviewed"), text(!markAsViewed_)}})
        .in(Kind::BACKGROUND_OVERRIDE);
}

void HelpOverlayGlobalActionService::apply(const QJsonValue&)
{
    const auto onboarding = AppStores::onboardingController();
    if (!onboarding)
        return;
    if (markAsViewed_)
        onboarding->markAsRead();
    else
        onboarding->markAsUnread();
}

std::optional<ServiceRequest> AchievementListService::request(const BuildArguments& values)
{
    auto asked = ServiceRequest::get(QStringLiteral("achievements?sort=all"));
    // The move is required, since in can only be called on a temporary or moved request. It also
    // turns the loading text off, so a background refresh shows none.
    if (flagArg(values, 0))
        return std::move(asked).in(Kind::BACKGROUND_OVERRIDE);
    return asked;
}

void AchievementListService::apply(const QJsonValue& reply)
{
    const auto achievements = AppStores::achievementController();
    if (const auto list = listIn(CLASS_NAME, reply); list && achievements)
        achievements->importFromArray(*list);
}

std::optional<ServiceRequest> RecentAchievementListService::request(const BuildArguments&)
{
    auto asked = ServiceRequest::get(QStringLiteral("achievements?sort=latest"));
    // The flow's name decides here, not an argument as in AchievementListService. Without a flow
    // the request stays in the foreground with its progress text.
    if (flow && flow->name == BACKGROUND_FLOW)
        return std::move(asked).in(Kind::BACKGROUND_OVERRIDE);
    return asked;
}

void RecentAchievementListService::apply(const QJsonValue& reply)
{
    const auto achievements = AppStores::achievementController();
    if (const auto list = listIn(CLASS_NAME, reply); list && achievements)
        achievements->importHistoryFromArray(*list);
}
