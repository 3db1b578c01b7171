// What a configuration asset holds once loaded: an XML document, a JSON value, a text, the
// rows of a CSV file or a sound. A small value; readers ask for the kind they expect and
// get nothing when it holds another or none.
#pragma once

#include <QDomDocument>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include "platform/base/Object.h"

class LoadedSound;

// QDomDocument has no move constructor, so moving the variant copies it inside the library's
// try and rethrow; that copy only shares the data and cannot throw.
// NOLINTNEXTLINE(bugprone-exception-escape)
class AssetContent
{
public:
    using Rows = QList<QStringList>;

    AssetContent() = default;
    AssetContent(const QDomDocument& xml);
    AssetContent(QJsonValue json);
    AssetContent(QString text);
    AssetContent(Rows rows);
    AssetContent(platform::Ref<LoadedSound> sound);

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    // Present and true as a condition: a document, a non-empty text, a sound, any rows, and
    // JSON other than false, null, 0 and the empty text.
    bool truthy() const;

    std::optional<QDomDocument> xml() const;
    std::optional<QJsonValue> json() const;
    std::optional<QString> text() const;
    std::optional<Rows> rows() const;
    platform::Ref<LoadedSound> sound() const;

private:
    std::variant<std::monostate, QDomDocument, QJsonValue, QString, Rows, platform::Ref<LoadedSound>> value_;
};
