// Loads a text file as UTF-8; an empty file gives the empty text.
//
//   auto loader = platform::make<TXTLoader>();
//   loader->load(address, guarded(this, [](const QString& result) { ... }));
#pragma once

#include "framework/utils/TextLoader.h"
#include "platform/base/Callback.h"
#include <QString>

class TXTLoader : public TextLoader
{
public:
    using Done = platform::Callback<void(const QString&)>;

    TXTLoader();

    // The callback runs once, after load() returns: with the result, or with the null text on a
    // failure. A callback that takes no argument is called with none.
    void load(const QString& url, Done onComplete, int timeout = kDefaultTimeoutMs);

    QString data() const { return result_; }

protected:
    bool accept(const QByteArray& body) override;
    void callBack(bool success) override;

private:
    Done onComplete_;
    QString result_;
};
