#include "framework/utils/TXTLoader.h"

TXTLoader::TXTLoader()
    : TextLoader(QStringLiteral("TXTLoader"), QStringLiteral("TXT"))
{ }

void TXTLoader::load(const QString& url, Done onComplete, int timeout)
{
    onComplete_ = std::move(onComplete);
    result_ = QString();
    begin(url, timeout);
}

bool TXTLoader::accept(const QByteArray& body)
{
    result_ = QString::fromUtf8(body);
    if (result_.isNull())
        result_ = QLatin1String("");
    return true;
}

void TXTLoader::callBack(bool success)
{
    if (!success)
        result_ = QString();
    onComplete_.fireOnce(result_);
}
