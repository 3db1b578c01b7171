// Loads a JSON value; bare texts, numbers and literals are values too.
//
//   auto loader = platform::make<JSONLoader>();
//   loader->load(address, guarded(this, [](const QJsonValue& result) { ... }));
#pragma once

#include "framework/utils/TextLoader.h"
#include "platform/base/Callback.h"
#include <QJsonValue>

class JSONLoader : public TextLoader
{
public:
    using Done = platform::Callback<void(const QJsonValue&)>;

    JSONLoader();

    // The callback runs once, after load() returns: with the result, or with an undefined value on a
    // failure. A callback that takes no argument is called with none.
    void load(const QString& url, Done onComplete, int timeout = kDefaultTimeoutMs);

    QJsonValue data() const { return result_; }

protected:
    bool accept(const QByteArray& body) override;
    void callBack(bool success) override;

private:
    Done onComplete_;
    QJsonValue result_;
};
