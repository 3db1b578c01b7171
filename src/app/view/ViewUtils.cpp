#include "app/view/ViewUtils.h"

#include <QRandomGenerator>

int ViewUtils::getAlphaFrame(const QString& name)
{
    const QString lower = name.toLower();
    if (lower == kOwnName)
        return kOwnFrame;
    for (const QChar c : lower)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            return c.unicode() - 'a' + 1;
    return 1 + int(QRandomGenerator::global()->bounded(26));
}
