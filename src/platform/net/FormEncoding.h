// Encodes fields as an application/x-www-form-urlencoded body.
//
// Every byte but the unreserved ones is percent-encoded, "+" and "&" included, so a value
// arrives as it was sent (a plain query encoder leaves "+" alone, which a form decoder then
// reads as a blank). Text is sent as UTF-8.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace platform {

using FormFields = QList<QPair<QString, QString>>;

QByteArray encodeForm(const FormFields& fields);

inline constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

} // namespace platform
