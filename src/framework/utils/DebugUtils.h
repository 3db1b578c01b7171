// The framework's debug log: every entry goes to the trace output and is kept, for the whole
// run, in one in-memory text that testers can read on the device. In debug mode a swipe out
// of the top-left corner (press within getScaled(400) of the corner, release further than
// that from both the corner and the press) sends a pulse across the screen and opens the
// viewer: the whole log over a dark backdrop, newest line at the bottom. A touch on it, or
// a new entry, closes it. One log per process, so everything is static.
//
//   DebugUtils::log(QStringLiteral("Loaded projects"), projects.size());
//
// What is never logged: passwords, the session token, the member's web-page token and the
// device's push token. Callers leave them out; as a second line of defence every entry is
// scrubbed here before it goes anywhere:
//   - a value registered with addSecret() is replaced by "***" wherever it appears;
//   - a JSON value is logged without any member whose key names a password or a token;
//   - a page address (a QUrl value, or an address with a query or fragment in a text) is
//     written by its scheme and host only.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <type_traits>

#include "platform/base/Callback.h"

class DebugUtils
{
public:
    static constexpr int kHeaderRuleLength = 53;
    static inline const QString VIEWER_NAME{QStringLiteral("log")};

    // Joins the text forms of the values with single blanks into one entry, appends it on a
    // line of its own, and closes the viewer if one is showing.
    template <class... V> static void log(const V&... values) { logEntry(QStringList{textOf(values)...}); }
    static void clearLog();
    static const QString& logText();

    // Watches the stage for the opening gesture and appends the header: the app's id,
    // " :: Version ", its version and a rule. Called once, in debug mode, before any entry.
    static void initLog();

    static bool isShowing();
    // Opens a viewer on the display root (another one on each call). Leaves native text
    // fields as they are; closing it by a touch shows them again.
    static void showLog();

    // --- what is never logged ---
    static void addSecret(const QString& value);
    static void removeSecret(const QString& value);
    // "https://example.org" of "https://example.org/page?token=...".
    static QString pageAddress(const QUrl& url);
    // The value without the members (at any depth) whose keys name a password or a token.
    static QJsonValue withoutSecrets(const QJsonValue& value);

    // Native text fields float above the scene, so the pulse hides them and closing the
    // viewer shows them again. The text field class sets these (detached: they are static).
    static inline platform::Action hideNativeTextFields;
    static inline platform::Action showNativeTextFields;

    // An empty log, no gesture watching, no viewer and no secrets (tests, restarts).
    static void reset();

private:
    template <class T> static QString textOf(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            return value ? QStringLiteral("true") : QStringLiteral("false");
        else if constexpr (std::is_arithmetic_v<T>)
            return numberText(double(value));
        else if constexpr (std::is_same_v<T, QUrl>)
            return pageAddress(value);
        else if constexpr (std::is_convertible_v<T, QJsonValue> && !std::is_convertible_v<T, QString>)
            return jsonText(QJsonValue(value));
        else if constexpr (std::is_convertible_v<T, QString>)
            return QString(value);
        else
            return value.toString();
    }
    static QString numberText(double value);
    static QString jsonText(const QJsonValue& value);
    static void logEntry(const QStringList& parts);
};
