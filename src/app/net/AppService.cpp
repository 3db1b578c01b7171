/*
 * Runs a service step from input to applied reply. The input is turned into a stored request once,
 * and sending reads only the stored members, so the call can be built again without the input.
 * When the call completes, a successful reply goes to the derived class before the run proceeds.
 */
#include "app/net/AppService.h"

#include <QtNumeric>
#include <limits>

#include "app/net/ServiceValues.h"
#include "framework/utils/DebugUtils.h"
#include "platform/base/Loose.h"

using platform::Ref;

bool AppService::execute(const BuildArguments& values)
{
    auto asked = request(values);
    if (!asked) {
        DebugUtils::log(className() + QStringLiteral(" :: nothing to ask the server for"));
        return false;
    }
    request_ = std::move(*asked);
    // callService takes the body from payload and not from request_.form, so a form changed after
    // this line does not reach the server.
    payload = request_.form;
    return callService();
}

QString AppService::textArg(const BuildArguments& values, std::size_t index, const QString& fallback)
{
    // Callers hand ids over as they hold them: as text, as a number or as a loose JSON value.
    QString text = values.value<QString>(index);
    // Only a null text moves on to the other types; an empty one that is not null is returned as
    // it is, without the fallback.
    if (!text.isNull())
        return text;
    if (const char* utf8 = values.value<const char*>(index, nullptr))
        return QString::fromUtf8(utf8);
    constexpr int kNoInt = std::numeric_limits<int>::min();
    // The lowest int stands for no number here, so 0 and -1 still count as real ids.
    if (const int number = values.value<int>(index, kNoInt); number != kNoInt)
        return QString::number(number);
    constexpr qint64 kNoLong = std::numeric_limits<qint64>::min();
    if (const qint64 number = values.value<qint64>(index, kNoLong); number != kNoLong)
        return QString::number(number);
    if (const double real = values.value<double>(index, qQNaN()); !qIsNaN(real))
        return platform::loose::text(real);
    return platform::loose::text(values.value<QJsonValue>(index), fallback);
}

bool AppService::flagArg(const BuildArguments& values, std::size_t index, bool fallback)
{
    if (!values.has(index))
        return fallback;
    // A truth value, a number or a text such as "true", as the caller holds it.
    return platform::loose::truth(service_values::json(values, index), fallback);
}

bool AppService::callService()
{
    const RemoteServiceCall::Data data
        = payload ? RemoteServiceCall::Data(QJsonValue(*payload)) : RemoteServiceCall::Data();
    const auto call = RemoteService::createCall(request_.path, data, completion());
    std::optional<QString> loading;
    if (request_.loading == ServiceRequest::Loading::Progress)
        loading = progressText();
    else if (request_.loading == ServiceRequest::Loading::Fixed)
        loading = LOADING_TEXT;
    return send(call, request_.method, request_.kind, loading);
}

void AppService::onComplete(const Ref<RemoteServiceCall>& call)
{
    BaseService::onComplete(call);
    if (call->success())
        apply(call->response_data());
    // A failed call skips apply but still gets here.
    proceed(call);
}
