// The texts the app shows, looked up by category and id in one language document.
//
// The current document is a copy cached in the storage directory, or the one built into
// the app (the configuration asset "language_file"), until setSource replaces it with a
// newer one; every setSource rewrites the cache. Wherever the current document has no
// non-empty text, the built-in one fills the gap, field by field. Placeholders in square
// brackets are filled and "|" becomes a line break. Static only.
#pragma once

#include <QDomDocument>
#include <QJsonObject>
#include <QString>

#include "platform/base/Object.h"

class OrvelConfigPayload;

class Language
{
public:
    static inline const QString LANGUAGE_VALUE{QStringLiteral("language")};
    static inline const QString LANGUAGE_FILE_ASSET{QStringLiteral("language_file")};
    static inline const QString DEFAULT_LANGUAGE{QStringLiteral("en")};

    // The text; the empty text when the field is there but empty; the null text when it is
    // in neither document. Names and ids compare without regard to case.
    static QString getField(
        const QString& category, const QString& id, const QJsonObject& replace_criteria = {});

    // Makes the document current and writes it to the cache file.
    static void setSource(const QDomDocument& xml);

    // The language code, decided once per run; the null text before the first use.
    static QString current_language();

    // The cache file of a language, below the storage directory: "en/lang_en.xml".
    static QString cachePath(const QString& language);

    // Where the configuration value "language" and the built-in document come from; the
    // framework's core sets it when the configuration step has called back.
    static void setConfiguration(const platform::Ref<OrvelConfigPayload>& payload);

    // Forgets the current document and the language code, as at the start of a run.
    static void reset();
};
