// Fixed texts for sample records and made-up people: two filler passages and lists of common
// English-language first names and surnames. Used by StringTools.
#pragma once

#include <QString>
#include <QStringList>

class PlaceholderTexts
{
public:
    static const QString& loremIpsum();
    static const QString& boganIpsum();
    // 80 each, no name in both.
    static const QStringList& maleFirstNames();
    static const QStringList& femaleFirstNames();
    // 100.
    static const QStringList& surnames();
};
