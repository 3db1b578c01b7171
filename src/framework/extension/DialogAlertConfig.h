// An alert for the dialog bridge: a title, a message and its buttons in the order added,
// each with one of the dialog extension's action styles.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct DialogAlertConfig
{
    // The dialog extension's action styles.
    static constexpr int STYLE_DEFAULT = 0;
    static constexpr int STYLE_POSITIVE = 1;
    static constexpr int STYLE_CANCEL = 2;
    static constexpr int STYLE_DESTRUCTIVE = 3;

    QString title;
    QString message;
    QStringList options;
    QList<int> styles; // parallel to options

    void addOption(const QString& label, int style = STYLE_DEFAULT)
    {
        options << label;
        styles << style;
    }
};
