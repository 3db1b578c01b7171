// A one-column list picker for the dialog bridge.
#pragma once

#include <QString>
#include <QStringList>

struct DialogPickerConfig
{
    QString title = QStringLiteral("Please choose one of the following");
    QString cancelLabel = QStringLiteral("Cancel");
    QString acceptLabel = QStringLiteral("Done");
    QStringList options;

    void addOption(const QString& label) { options << label; }
};
