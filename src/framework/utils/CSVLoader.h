// Loads a plain comma-separated file: rows split on line feeds, fields on commas, no quoting.
//
//   auto loader = platform::make<CSVLoader>();
//   loader->load(address, guarded(this, [](const std::optional<CsvRows>& result) { ... }));
#pragma once

#include <QList>
#include <QStringList>
#include <optional>

#include "framework/utils/TextLoader.h"
#include "platform/base/Callback.h"

using CsvRows = QList<QStringList>;

class CSVLoader : public TextLoader
{
public:
    using Done = platform::Callback<void(const std::optional<CsvRows>&)>;

    // A carriage return before a line feed is dropped; nothing else is.
    static CsvRows parse(const QString& text);

    CSVLoader();

    // The callback runs once, after load() returns: with the result, or with nothing on a
    // failure. A callback that takes no argument is called with none.
    void load(const QString& url, Done onComplete, int timeout = kDefaultTimeoutMs);

    std::optional<CsvRows> data() const { return result_; }

protected:
    bool accept(const QByteArray& body) override;
    void callBack(bool success) override;

private:
    Done onComplete_;
    std::optional<CsvRows> result_;
};
