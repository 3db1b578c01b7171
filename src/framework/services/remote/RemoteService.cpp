/*
 * Keeps the gateway, token, time-out and running calls in one process-wide State that the static
 * methods share. A call is made by createCall(), admitted and registered by execute(), and stays
 * listed until removeCall() or reset() drops it. The token is held in memory with its scheme word
 * and mirrored in the protected store, from which it is read again whenever memory has none. Token
 * changes go through hold(), which keeps the log's list of secrets in step.
 */
#include "framework/services/remote/RemoteService.h"

#include <QUrl>
#include <algorithm>

#include "framework/utils/DebugUtils.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/storage/SecretStore.h"

using namespace platform;

namespace {

const QString kLogPrefix = QStringLiteral("com.norvane.services.remote.RemoteService :: ");
const QString kTokenItem = QStringLiteral("session_token");
const QString kScheme = QStringLiteral("Bearer ");

struct State
{
    std::vector<Ref<RemoteServiceCall>> calls;
    QString gateway;
    // Includes the scheme word; empty means that none is held in memory, though the store may
    // still have one.
    QString token;
    int timeout = RemoteService::kDefaultTimeoutMs;
};

State& state()
{
    static State s;
    return s;
}

// Only the scheme word is put right: a token may hold "bearer" anywhere in its own text.
QString withScheme(const QString& token)
{
    // "bearer  abc" and "abc" both become "Bearer abc". The prefix includes its space, so
    // "bearerabc" is taken as a bare token.
    const QString trimmed = token.trimmed();
    if (trimmed.startsWith(kScheme, Qt::CaseInsensitive))
        return kScheme + trimmed.mid(kScheme.size()).trimmed();
    return kScheme + trimmed;
}

// The secret part, which the debug log scrubs wherever it would appear.
QString secretOf(const QString& token)
{
    // Relies on the held text starting with kScheme, which withScheme() ensures.
    return token.mid(kScheme.size());
}

void hold(const QString& token)
{
    // The old secret is withdrawn before the new one is added. In the other order, holding the
    // same token twice could leave it unscrubbed.
    if (!state().token.isEmpty())
        DebugUtils::removeSecret(secretOf(state().token));
    state().token = token;
    if (!token.isEmpty())
        DebugUtils::addSecret(secretOf(token));
}

// A token left in the old plain file moves into the protected store. The file goes in any
// case: a token is never left readable on disk.
void moveLegacyToken()
{
    if (!LocalFileUtils::fileExists(RemoteService::LEGACY_TOKEN_FILE))
        return;
    const QString text = LocalFileUtils::loadString(RemoteService::LEGACY_TOKEN_FILE).trimmed();
    LocalFileUtils::deleteFile(RemoteService::LEGACY_TOKEN_FILE);
    if (text.isEmpty())
        return;
    const QString token = withScheme(text);
    // Held before the store is tried, so the session works for this run even if storing fails.
    hold(token);
    if (!SecretStore::app().set(kTokenItem, token))
        DebugUtils::log(
            kLogPrefix + QStringLiteral("The session token could not be moved to the protected store"));
}

QString loadToken()
{
    if (const auto stored = SecretStore::app().get(kTokenItem); stored && !stored->isEmpty()) {
        // An old file beside a stored token is stale; it must not stay readable.
        LocalFileUtils::deleteFile(RemoteService::LEGACY_TOKEN_FILE);
        hold(*stored);
        return *stored;
    }
    moveLegacyToken();
    // moveLegacyToken() returns nothing; what it finds arrives through hold().
    return state().token;
}

QString withoutQuery(const QString& call)
{
    // Keeps query values out of the log: "news?id=5" gives "news".
    return call.section(u'?', 0, 0);
}

} // namespace

void RemoteService::init(const QString& gateway)
{
    state().gateway = gateway;
    loadToken();
}

const QString& RemoteService::gateway()
{
    return state().gateway;
}

int RemoteService::request_timeout()
{
    return state().timeout;
}

void RemoteService::set_request_timeout(int milliseconds)
{
    state().timeout = std::max(milliseconds, kShortestTimeoutMs);
}

Ref<RemoteServiceCall> RemoteService::createCall(
    const QString& call, RemoteServiceCall::Data data, RemoteServiceDone callback)
{
    auto created = make<RemoteServiceCall>();
    // Gateway and time-out are copied now, so later changes to them do not reach a call that
    // already exists.
    created->gateway = state().gateway;
    created->timeout = state().timeout;
    created->call = call;
    created->data = std::move(data);
    created->callback = std::move(callback);
    return created;
}

bool RemoteService::execute(const Ref<RemoteServiceCall>& call, const QString& method,
    const QString& backgroundType, const QString& urlLoaderDataFormat, const QString& contentType)
{
    if (backgroundType == RemoteServiceBackgroundType::FOREGROUND && pengincall()) {
        DebugUtils::log(kLogPrefix
            + QStringLiteral("Call refused while another foreground call is in progress: ")
            + withoutQuery(call->call));
        return false;
    }
    if (backgroundType == RemoteServiceBackgroundType::BACKGROUND_OVERRIDE) {
        // The matches are collected as references first, because cancelling may change the
        // registry and shift the positions callExists() gave. A foreground call of the same path
        // is not among the kinds and stays.
        std::vector<Ref<RemoteServiceCall>> replaced;
        for (int index : callExists(call->call, method,
                 {RemoteServiceBackgroundType::BACKGROUND, RemoteServiceBackgroundType::BACKGROUND_OVERRIDE}))
            replaced.push_back(state().calls[size_t(index)]);
        for (const auto& old : replaced)
            old->cancel();
    }
    call->urlRequestMethod = method;
    call->backgroundType = backgroundType;
    call->urlLoaderDataFormat = urlLoaderDataFormat;
    call->urlContentType = contentType;
    // Registered with its kind already set, since pengincall() reads it, and before execute(), so
    // that a call finishing at once is already listed when it is removed.
    state().calls.push_back(call);
    call->execute();
    return true;
}

void RemoteService::removeCall(const RemoteServiceCall* call)
{
    auto& calls = state().calls;
    // Matched by address; a call that is not registered is ignored.
    const auto it
        = std::find_if(calls.begin(), calls.end(), [call](const auto& c) { return c.get() == call; });
    if (it != calls.end())
        calls.erase(it);
}

bool RemoteService::pengincall()
{
    return std::any_of(state().calls.begin(), state().calls.end(),
        [](const auto& c) { return c->backgroundType == RemoteServiceBackgroundType::FOREGROUND; });
}

std::vector<int> RemoteService::callExists(
    const QString& call, const QString& method, const QStringList& kinds)
{
    std::vector<int> found;
    const auto& calls = state().calls;
    for (size_t i = 0; i < calls.size(); ++i) {
        const auto& c = calls[i];
        // The path is compared whole, query included, so "news?page=1" and "news?page=2" are
        // different calls. Empty kinds match any kind.
        if (c->call == call && c->urlRequestMethod == method
            && (kinds.isEmpty() || kinds.contains(c->backgroundType)))
            found.push_back(int(i));
    }
    return found;
}

const std::vector<Ref<RemoteServiceCall>>& RemoteService::calls()
{
    return state().calls;
}

QString RemoteService::session_token()
{
    if (!state().token.isEmpty())
        return state().token;
    // Empty memory leads back to the store, so a token left there by reset() returns on the next
    // read.
    return loadToken();
}

void RemoteService::set_session_token(const QString& token)
{
    if (token.trimmed().isEmpty()) {
        // Memory, store and old file are cleared together, because session_token() would bring the
        // token back from whichever was left.
        hold(QString());
        SecretStore::app().remove(kTokenItem);
        LocalFileUtils::deleteFile(LEGACY_TOKEN_FILE);
        return;
    }
    const QString normalised = withScheme(token);
    hold(normalised);
    if (!SecretStore::app().set(kTokenItem, normalised))
        DebugUtils::log(
            kLogPrefix + QStringLiteral("The session token could not be kept for the next start"));
}

QString RemoteService::pathSegment(const QString& text)
{
    // For example, "a/b?c" becomes "a%2Fb%3Fc" and cannot add a segment or start a query.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

void RemoteService::reset()
{
    // A copy, as cancel() may take entries out of the registry while the loop runs.
    const auto calls = state().calls;
    for (const auto& call : calls)
        call->cancel();
    state().calls.clear();
    hold(QString());
    state().gateway.clear();
    state().timeout = kDefaultTimeoutMs;
}
