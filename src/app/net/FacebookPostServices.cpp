/*
 * Fetches what a Facebook post is to show, opens the composer with it, and sends the finished
 * post. The ids from a step's input are stored first, and path and intent are then built from
 * those members, so a call can be built again without the input. Opening the composer or offering
 * a connection does not hold up the run, which proceeds straight after.
 */
#include "app/net/FacebookPostServices.h"

#include "app/net/ServiceArguments.h"
#include "app/net/SocialConnect.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/AppContainer.h"
#include "framework/display/DisplayServices.h"
#include "framework/extension/DialogBridge.h"
#include "framework/settings/Language.h"
#include "framework/sound/OrvelSound.h"
#include "framework/utils/DebugUtils.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

const QString kLogPrefix = QStringLiteral("com.norvane.quillory.net.FacebookPostServices :: ");
const QString kGlobal = QStringLiteral("global");
const QString kMissionScreen = QStringLiteral("MissionScreen");

QString seg(const QString& id)
{
    return RemoteService::pathSegment(id);
}

// The path a post goes to, by what it is about; empty for an intent of no known kind.
QString postPath(const FacebookShareIntent& intent)
{
    // A mission with parent 5 and item 9 gives missions/5/share/9. News has no item part, so
    // parent 5 gives news/5/share.
    if (intent.type == FacebookShareIntent::MISSION)
        return QStringLiteral("missions/") + seg(intent.parent_id) + QStringLiteral("/share/")
            + seg(intent.item_id);
    if (intent.type == FacebookShareIntent::NEWS)
        return QStringLiteral("news/") + seg(intent.parent_id) + QStringLiteral("/share");
    if (intent.type == FacebookShareIntent::PROJECT_FEED)
        return QStringLiteral("projects/") + seg(intent.parent_id) + QStringLiteral("/share/")
            + seg(intent.item_id);
    return {};
}

} // namespace

bool SendFacebookPostService::execute(const BuildArguments& values)
{
    const QString comment = service_args::text(values, 0);
    const auto intent = service_args::record<FacebookShareIntent>(values, 1);
    // A missing intent and one of an unknown type both leave the path empty, so the single check
    // below refuses either.
    path_ = intent ? postPath(*intent) : QString();
    if (path_.isEmpty()) {
        DebugUtils::log(kLogPrefix + QStringLiteral("A post needs to say what it is about"));
        return false;
    }
    // The "comment" field is present even when the member wrote nothing; it then holds JSON null
    // and not an empty text.
    payload = QJsonObject{
        {QStringLiteral("comment"), comment.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(comment)}};
    return callService();
}

bool SendFacebookPostService::callService()
{
    // The payload is read without a test, so execute must have filled it before this runs.
    return send(RemoteService::createCall(path_, QJsonValue(*payload), completion()),
        RemoteServiceCall::METHOD_POST, RemoteServiceBackgroundType::FOREGROUND, progressText());
}

void SendFacebookPostService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    if (call->success()) {
        removeLoadingOverlay();
        // The sound depends on the dialog bridge too: without it a sent post gives neither toast
        // nor sound.
        if (DialogBridge::initialized()) {
            DialogBridge::instance()->addToast(Language::getField(kGlobal, QStringLiteral("success")));
            OrvelSound::play(SOUND);
        }
    }
    proceed(call);
}

bool FacebookPostRequestService::callService()
{
    // This request has no body, so no form is left standing in the payload.
    payload.reset();
    // The path comes from the derived class, which must have stored its ids by now.
    return send(RemoteService::createCall(path(), {}, completion()), RemoteServiceCall::METHOD_GET,
        RemoteServiceBackgroundType::FOREGROUND, progressText());
}

void FacebookPostRequestService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    if (call->success()) {
        const QJsonObject reply = loose::object(call->response_data());
        // A successful call alone does not open the composer; the reply must also say that the
        // member's token is valid.
        if (loose::truth(reply.value(QStringLiteral("token_valid"))))
            openComposer(reply);
        else
            offerConnection();
    }
    proceed(call);
}

void FacebookPostRequestService::openComposer(const QJsonObject& reply)
{
    auto post = make<FacebookSharePayload>();
    post->thumbnail = loose::text(reply.value(QStringLiteral("thumbnail")));
    post->title = loose::text(reply.value(QStringLiteral("title")));
    post->url = loose::text(reply.value(QStringLiteral("url")));
    post->content = loose::text(reply.value(QStringLiteral("content")));
    // Carries the ids of this request in the form postPath reads, so a post sent with this intent
    // goes to the same item.
    post->intent = intent();
    post->cancellable = true;
    // No callbacks are given, and the result is not looked at: with no container or maker nothing
    // opens and the run still goes on.
    FacebookPostComposer::open(post);
}

void FacebookPostRequestService::offerConnection()
{
    removeLoadingOverlay();
    social_connect::offerReconnect(
        {Language::getField(kMissionScreen, QStringLiteral("facebook_connect_title")),
            Language::getField(kMissionScreen, QStringLiteral("facebook_connect_body")),
            Language::getField(kGlobal, QStringLiteral("ok")), DialogAlertConfig::STYLE_POSITIVE, true});
}

bool RequestSocialNewsService::execute(const BuildArguments& values)
{
    // Stored before the call, since path and intent both read it.
    news_id_ = service_args::text(values, 0);
    return callService();
}

QString RequestSocialNewsService::path() const
{
    // The same path that postPath gives for a news intent; here it is read with GET, there the
    // post goes to it with POST.
    return QStringLiteral("news/") + seg(news_id_) + QStringLiteral("/share");
}

Ref<FacebookShareIntent> RequestSocialNewsService::intent() const
{
    // The item id stays unset, as postPath does not use one for news.
    auto intent = make<FacebookShareIntent>(FacebookShareIntent::NEWS);
    intent->parent_id = news_id_;
    return intent;
}

bool RequestSocialProjectFeedService::execute(const BuildArguments& values)
{
    // The order of the arguments matters: project 3 and entry 8 ask for projects/3/share/8.
    project_id_ = service_args::text(values, 0);
    item_id_ = service_args::text(values, 1);
    return callService();
}

QString RequestSocialProjectFeedService::path() const
{
    return QStringLiteral("projects/") + seg(project_id_) + QStringLiteral("/share/") + seg(item_id_);
}

Ref<FacebookShareIntent> RequestSocialProjectFeedService::intent() const
{
    auto intent = make<FacebookShareIntent>(FacebookShareIntent::PROJECT_FEED);
    // The project is the parent and the entry the item; postPath puts them into the path in that
    // order.
    intent->parent_id = project_id_;
    intent->item_id = item_id_;
    return intent;
}
