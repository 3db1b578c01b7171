#include "platform/net/HttpReply.h"

namespace platform {

namespace {
QByteArray firstHeader(const HttpHeaders& headers, const QByteArray& name)
{
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}
} // namespace

QByteArray HttpReply::header(const QByteArray& name) const
{
    return firstHeader(headers, name);
}

QString toString(HttpFailure failure)
{
    switch (failure) {
    case HttpFailure::None:
        return QStringLiteral("none");
    case HttpFailure::Transport:
        return QStringLiteral("transport");
    case HttpFailure::Timeout:
        return QStringLiteral("timeout");
    case HttpFailure::Security:
        return QStringLiteral("security");
    case HttpFailure::Aborted:
        return QStringLiteral("aborted");
    }
    return {};
}

} // namespace platform
