// Loads an XML document: the configuration, the language file, a country list.
//
//   auto loader = platform::make<XMLLoader>();
//   loader->load(address, guarded(this, [](const QDomDocument& result) { ... }));
#pragma once

#include "framework/utils/TextLoader.h"
#include "platform/base/Callback.h"
#include <QDomDocument>

class XMLLoader : public TextLoader
{
public:
    using Done = platform::Callback<void(const QDomDocument&)>;

    XMLLoader();

    // The callback runs once, after load() returns: with the result, or with a null document on a
    // failure. A callback that takes no argument is called with none.
    void load(const QString& url, Done onComplete, int timeout = kDefaultTimeoutMs);

    QDomDocument xml() const { return result_; }

protected:
    bool accept(const QByteArray& body) override;
    void callBack(bool success) override;

private:
    Done onComplete_;
    QDomDocument result_;
};
