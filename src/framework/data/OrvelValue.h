// One named value of the configuration, typed from its text: a boolean, a number or a
// text, or nothing for an empty text. Fixed once made; held by the configuration payload.
#pragma once

#include <QJsonValue>
#include <QString>

class OrvelValue
{
public:
    OrvelValue(QString name, const QString& text);

    const QString& name() const { return name_; }
    // Null when the text was empty.
    const QJsonValue& value() const { return value_; }

    // "true" and "false" in lower case are booleans; a text that reads whole as a number
    // (decimal with fraction and exponent, "0x" hexadecimal, Infinity) is a number; anything
    // else stays text.
    static QJsonValue typed(const QString& text);

private:
    QString name_;
    QJsonValue value_;
};
