/*
 * Turns a link into a map of parameters, keeps it as the one waiting payload and performs it at
 * once or later. processEvent() parses and stores, then either calls triggerAction() or raises
 * DATA_RECEIVED for a listener to decide. triggerAction() takes the payload out, checks its origin
 * and the time since the last one, and hands it to doNavigate(), which picks an opener by the
 * screen parameter. The project, message and mission openers fetch first and show their screen
 * from the success callback, so true means started, not shown.
 */
#include "app/controllers/InvokeController.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "app/controllers/ApplicationController.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectListScreenVO.h"
#include "app/data/ProjectMessageScreenVO.h"
#include "app/net/ServiceFlowMap.h"
#include "framework/extension/BaseBridge.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/DebugUtils.h"
#include "platform/base/Clock.h"

using namespace platform;

namespace {

const QString kAction = QStringLiteral("action");
const QString kScreen = QStringLiteral("screen");
const QString kOrigin = QStringLiteral("origin");
const QString kNavTo = QStringLiteral("navto");

const QString kProjectDashboard = QStringLiteral("ProjectDashboardScreen");
const QString kProjectList = QStringLiteral("ProjectListScreen");
const QString kMessageList = QStringLiteral("MessageListScreen");
const QString kMessage = QStringLiteral("MessageScreen");
const QString kMission = QStringLiteral("MissionScreen");

constexpr int kDefaultTab = 1;

// A whole number read from the start of the text (a sign and digits); 0 when it begins
// with none, the fallback when the text is absent or empty.
int leadingNumber(const std::optional<QString>& text, int fallback)
{
    if (!text || text->isEmpty())
        return fallback;
    int end = 0;
    if (end < text->size() && (text->at(end) == u'-' || text->at(end) == u'+'))
        ++end;
    while (end < text->size() && text->at(end).isDigit())
        ++end;
    // No digits, a lone sign or a number too long for 64 bits all fail here and give 0, not the
    // fallback: "12ab" gives 12, "-2" gives -2, "ab" gives 0.
    bool ok = false;
    const qint64 value = text->left(end).toLongLong(&ok);
    if (!ok)
        return 0;
    // Clamped before the cast so that a large number keeps its sign: 3000000000 becomes
    // 2147483647.
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Tells a key that is absent from one that is there without a value, which value() would not.
// openMessage() relies on the difference.
std::optional<QString> valueOf(const InvokeController::Payload& payload, const QString& key)
{
    const auto it = payload.constFind(key);
    return it == payload.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

// The refresh flow takes the project id as a number; a text that is none goes as it is.
BuildArguments numberOrText(const QString& id)
{
    bool number = false;
    const qint64 value = id.toLongLong(&number);
    return number ? BuildArguments::of(value) : BuildArguments::of(id);
}

// Without an application controller the app counts as being in front.
bool inBackground()
{
    const auto app = ApplicationController::instance();
    return app && app->inBackground();
}

// Opens the screen, or reloads it when it is the one shown already (with its stored value
// object when none is given).
void reopen(const QString& name, const Ref<ValueObject>& valueObject = {})
{
    const auto screens = AppReach::screens();
    if (screens->currentScreenName() == name)
        screens->reloadCurrentScreen(valueObject);
    else
        screens->openScreen(name, valueObject);
}

} // namespace

InvokeController::Payload InvokeController::parse(const QString& link)
{
    // "quillory?action=navTo&screen=project&project_id=7" gives those three parameters plus the
    // default origin. A text without a question mark is read as a query from its start, and of a
    // repeated key the last value stays.
    Payload payload;
    const int question = link.indexOf(u'?');
    QString query = question < 0 ? link : link.mid(question + 1);
    query.remove(u'?');
    for (const QString& pair : query.split(u'&')) {
        // Split at the first equals sign only, so "a=b=c" gives the value "b=c".
        const int equals = pair.indexOf(u'=');
        if (equals < 0)
            payload.insert(pair, QString());
        else
            payload.insert(pair.left(equals), pair.mid(equals + 1));
    }
    // An empty origin is replaced as well as an absent one; triggerAction() drops a payload whose
    // origin it does not know.
    if (payload.value(kOrigin).isEmpty())
        payload.insert(kOrigin, ORIGIN_EXTERNAL);
    return payload;
}

void InvokeController::processEvent(const QStringList& arguments, const QString&)
{
    DebugUtils::log(QStringLiteral("InvokeController.processEvent"));
    payload_.reset();
    if (arguments.isEmpty())
        return;
    payload_ = parse(arguments.first());

    const QString origin = payload_->value(kOrigin);
    const bool fromInside = origin == ORIGIN_PUSH || origin == ORIGIN_MISSION;
    // Push and mission links run at once while the app is in front; on Android a push link does so
    // from the background too. All others wait behind the event.
    if ((fromInside && !inBackground()) || (BaseBridge::onAndroid() && origin == ORIGIN_PUSH)) {
        triggerAction();
        return;
    }
    dispatchEvent(BrennInvokeEvent(BrennInvokeEvent::DATA_RECEIVED));
}

bool InvokeController::triggerAction()
{
    const qint64 now = Clock::instance().wallClock().toMSecsSinceEpoch();
    const QString origin = payload_ ? payload_->value(kOrigin) : QString();
    const bool knownOrigin = origin == ORIGIN_PUSH || origin == ORIGIN_MISSION || origin == ORIGIN_EXTERNAL;
    // The gap has to exceed the limit: after a link admitted at 10000 ms, one at 13000 is dropped
    // and one at 13001 passes. Only an admitted link moves last_trigger_, so dropped ones do not
    // lengthen the wait.
    if (payload_ && knownOrigin && now - last_trigger_ > kDebounceMs) {
        DebugUtils::log(QStringLiteral("InvokeController.triggerAction: true!"));
        last_trigger_ = now;
        // The member is emptied before navigation starts, so the same payload cannot be performed
        // twice.
        const Payload payload = *std::exchange(payload_, std::nullopt);
        if (payload.value(kAction).compare(kNavTo, Qt::CaseInsensitive) == 0)
            return doNavigate(payload);
        // An admitted link with another action has still used up the interval.
        return false;
    }
    payload_.reset();
    DebugUtils::log(QStringLiteral("InvokeController.triggerAction: false"));
    return false;
}

QString InvokeController::toString() const
{
    if (!payload_)
        return QStringLiteral("null");
    QJsonObject object;
    for (auto it = payload_->constBegin(); it != payload_->constEnd(); ++it)
        object.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

bool InvokeController::doNavigate(const Payload& payload)
{
    const QString screen = payload.value(kScreen).toLower();
    // The test is on the screen shown now, not the one asked for. triggerAction() has already
    // taken the payload out, so a link refused here does not wait for a later screen.
    if (blacklist_screens.contains(AppReach::screens()->currentScreenName()))
        return false;
    if (screen == QLatin1String("project"))
        return openProject(payload);
    if (screen == QLatin1String("projects"))
        return openProjectList(payload);
    if (screen == QLatin1String("messages")) {
        reopen(kMessageList);
        return true;
    }
    if (screen == QLatin1String("message"))
        return openMessage(payload);
    if (screen == QLatin1String("mission"))
        return openMission(payload);
    return false;
}

bool InvokeController::openProject(const Payload& payload)
{
    auto valueObject = make<ProjectDashboardScreenVO>();
    valueObject->project_id = payload.value(QStringLiteral("project_id"));
    // An absent tab_id gives tab 1, while one that does not begin with a number gives 0.
    valueObject->current_tab = leadingNumber(valueOf(payload, QStringLiteral("tab_id")), kDefaultTab);
    valueObject->current_ref = leadingNumber(valueOf(payload, QStringLiteral("tab_ref")), ProjectTabs::ABOUT);
    // The value object is complete before the fetch starts and is shared with the callback, which
    // is the only place that opens the dashboard.
    ServiceFlow::executeFlow(ServiceFlowMap::GET_MISSION_LIST,
        detached([valueObject] { reopen(kProjectDashboard, valueObject); }), {},
        BuildArguments::of(valueObject->project_id));
    return true;
}

bool InvokeController::openProjectList(const Payload& payload)
{
    auto valueObject = make<ProjectListScreenVO>();
    // An absent category gives 4, the top of the range; "9" is brought down to 4 and "-1" up to 0.
    valueObject->category
        = std::clamp(leadingNumber(valueOf(payload, QStringLiteral("tab_id")), kProjectListCategories), 0,
            kProjectListCategories);
    reopen(kProjectList, valueObject);
    return true;
}

bool InvokeController::openMessage(const Payload& payload)
{
    const auto messageId = valueOf(payload, QStringLiteral("message_id"));
    if (!messageId)
        return false;
    ServiceFlow::executeFlow(ServiceFlowMap::GET_MESSAGE_LIST, detached([id = *messageId] {
        // Looked up only after the fetch, because an import replaces the message objects. A
        // message that is no longer there leads to the list instead.
        const auto messages = AppStores::messageController();
        const auto message = messages ? messages->getMessageById(id) : nullptr;
        if (!message) {
            reopen(kMessageList);
            return;
        }
        auto valueObject = make<ProjectMessageScreenVO>();
        valueObject->message = message;
        reopen(kMessage, valueObject);
    }));
    return true;
}

bool InvokeController::openMission(const Payload& payload)
{
    const QString projectId = payload.value(QStringLiteral("project_id"));
    const QString missionId = payload.value(QStringLiteral("mission_id"));
    ServiceFlow::executeFlow(ServiceFlowMap::REFRESH_DATA, detached([projectId, missionId] {
        const auto projects = AppStores::projectController();
        const auto project = projects ? projects->getProjectById(projectId) : nullptr;
        const auto mission = project ? project->getMissionByID(missionId) : nullptr;
        // Checked against the refreshed data. A mission that is gone or not viewable opens
        // nothing, although triggerAction() has already returned true.
        if (!mission || !mission->viewable())
            return;
        auto valueObject = make<ValueObject>();
        valueObject->set(QStringLiteral("mission_data"), mission);
        valueObject->set(QStringLiteral("project_data"), project);
        reopen(kMission, valueObject);
    }),
        {}, numberOrText(projectId));
    return true;
}
