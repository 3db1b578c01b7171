/*
 * Answers text lookups from one process-wide state: the current document, the language code and a
 * weak link to the configuration. The first lookup settles the language, then loads the cached
 * document or, failing that, the built-in one. Later lookups reuse it and turn to the built-in
 * document for texts it does not have. A null text means no such field and an empty one a field
 * without content, so the helpers keep the two apart.
 */
#include "framework/settings/Language.h"

#include <QTextStream>

#include "framework/data/OrvelConfigPayload.h"
#include "framework/utils/LocalFileUtils.h"
#include "framework/utils/StringTools.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

struct State
{
    QDomDocument current;
    QString language;
    // Weak, so the texts do not keep the configuration alive; once it is gone there is no built-in
    // document and no configured language.
    Weak<OrvelConfigPayload> configuration;
};

State& state()
{
    static State s;
    return s;
}

QDomDocument builtIn()
{
    const auto payload = state().configuration.lock();
    if (!payload)
        return {};
    return payload->getAsset(Language::LANGUAGE_FILE_ASSET).xml().value_or(QDomDocument());
}

void decideLanguage()
{
    // Null marks an undecided language. The first decision stands until reset(), even when it was
    // made before a configuration was set and so fell to the default.
    if (!state().language.isNull())
        return;
    QString code;
    if (const auto payload = state().configuration.lock()) {
        const QJsonValue value = payload->getValue(Language::LANGUAGE_VALUE);
        if (value.isString())
            code = value.toString();
    }
    state().language = code.isEmpty() ? Language::DEFAULT_LANGUAGE : code;
}

// The field's text as written: character data with entities decoded, and the markup of
// any child elements, CDATA sections unchanged.
QString textOf(const QDomElement& field)
{
    QString text;
    for (QDomNode child = field.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isCDATASection()) {
            text += child.toCDATASection().data();
        } else if (child.isText()) {
            text += child.toText().data();
        } else if (child.isElement()) {
            QString markup;
            QTextStream stream(&markup);
            child.save(stream, -1);
            text += markup;
        }
    }
    return text.trimmed();
}

QString lookUp(const QDomDocument& document, const QString& category, const QString& id)
{
    QString found;
    const QDomElement root = document.documentElement();
    for (QDomElement c = root.firstChildElement(QStringLiteral("category")); !c.isNull();
         c = c.nextSiblingElement(QStringLiteral("category"))) {
        if (c.attribute(QStringLiteral("name")).compare(category, Qt::CaseInsensitive) != 0)
            continue;
        for (QDomElement f = c.firstChildElement(QStringLiteral("field")); !f.isNull();
             f = f.nextSiblingElement(QStringLiteral("field"))) {
            if (f.attribute(QStringLiteral("id")).compare(id, Qt::CaseInsensitive) == 0) {
                found = textOf(f);
                // A field without content can read as null, which would pass for a missing field;
                // the empty text records that the field exists.
                if (found.isNull())
                    found = QLatin1String("");
                break;
            }
        }
        // An empty text counts as not found, so a later category of the name may hold it.
        if (!found.isEmpty())
            return found;
    }
    return found;
}

QString filled(QString text, const QJsonObject& replace_criteria)
{
    if (text.isEmpty())
        return text;
    // Placeholders are filled before the bars are replaced, so a bar inside a filled-in value also
    // breaks the line: "Hi [name]|Bye" with name "Ann|Bo" gives the three lines "Hi Ann", "Bo" and
    // "Bye".
    for (auto it = replace_criteria.begin(); it != replace_criteria.end(); ++it)
        text
            = StringTools::replaceAll(text, u'[' + it.key() + u']', platform::detail::printValue(it.value()));
    return StringTools::replaceAll(text, QStringLiteral("|"), QStringLiteral("\n"));
}

void firstUse()
{
    if (!state().current.isNull())
        return;
    decideLanguage();
    // A missing or unparsable cache falls to the built-in document. If that is null too, current
    // stays null and the next lookup tries again.
    const QString cached = LocalFileUtils::loadString(Language::cachePath(state().language));
    QDomDocument document;
    if (!cached.isEmpty() && document.setContent(cached))
        state().current = document;
    else
        state().current = builtIn();
}

} // namespace

QString Language::getField(const QString& category, const QString& id, const QJsonObject& replace_criteria)
{
    firstUse();
    if (!state().current.isNull()) {
        const QString text = lookUp(state().current, category, id);
        if (!text.isEmpty())
            return filled(text, replace_criteria);
    }
    const QDomDocument fallback = builtIn();
    if (fallback.isNull())
        return {};
    return filled(lookUp(fallback, category, id), replace_criteria);
}

void Language::setSource(const QDomDocument& xml)
{
    // The cache path contains the code, so the language must be decided before the document is
    // written.
    decideLanguage();
    state().current = xml;
    LocalFileUtils::saveString(cachePath(state().language), xml.toString(2));
}

QString Language::current_language()
{
    return state().language;
}

QString Language::cachePath(const QString& language)
{
    return language + QStringLiteral("/lang_") + language + QStringLiteral(".xml");
}

void Language::setConfiguration(const Ref<OrvelConfigPayload>& payload)
{
    state().configuration = payload;
}

void Language::reset()
{
    // The configuration link stays, so the next lookup can decide the language and load a document
    // again.
    state().current = QDomDocument();
    state().language = QString();
}
