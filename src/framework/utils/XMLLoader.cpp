/*
 * Parses the fetched body into a DOM document, using the shared loader for the transfer, the
 * time-out and the single callback.
 */
#include "framework/utils/XMLLoader.h"

#include "platform/base/Trace.h"

XMLLoader::XMLLoader()
    : TextLoader(QStringLiteral("XMLLoader"), QStringLiteral("XML"))
{ }

void XMLLoader::load(const QString& url, Done onComplete, int timeout)
{
    onComplete_ = std::move(onComplete);
    // Cleared so that xml() does not show an earlier load's document while this one runs.
    result_ = QDomDocument();
    begin(url, timeout);
}

bool XMLLoader::accept(const QByteArray& body)
{
    QDomDocument document;
    if (!document.setContent(body)) {
        traceLine(QStringLiteral("Error parsing XML object located at ") + url());
        return false;
    }
    // Stored only after a full parse.
    result_ = document;
    return true;
}

void XMLLoader::callBack(bool success)
{
    if (!success)
        result_ = QDomDocument();
    onComplete_.fireOnce(result_);
}
