/*
 * Finds the system name for a manufacturer text by the words it contains, and keeps one such text
 * for the process, "Desktop" until it is replaced.
 */
#include "framework/data/DeviceOperatingSystem.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace {

QString& manufacturerText()
{
    static QString text = QStringLiteral("Desktop");
    return text;
}

} // namespace

QString DeviceOperatingSystem::fromManufacturer(const QString& manufacturer)
{
    // The order matters, as the first system with a matching word wins. Text with "linux" in it
    // gives ANDROID, and the initial "Desktop" matches nothing and gives UNKNOWN.
    static const std::vector<std::pair<QString, QStringList>> systems{
        {ANDROID, {QStringLiteral("android"), QStringLiteral("linux")}},
        {IOS,
            {QStringLiteral("ios"), QStringLiteral("ipad"), QStringLiteral("ipod"),
                QStringLiteral("iphone")}},
        {WINDOWS, {QStringLiteral("windows")}},
        {MACINTOSH, {QStringLiteral("macintosh")}},
    };
    const QString lower = manufacturer.toLower();
    for (const auto& [system, words] : systems)
        for (const auto& word : words)
            if (lower.contains(word))
                return system;
    return UNKNOWN;
}

const QString& DeviceOperatingSystem::manufacturer()
{
    return manufacturerText();
}

void DeviceOperatingSystem::setManufacturer(const QString& text)
{
    manufacturerText() = text;
}
