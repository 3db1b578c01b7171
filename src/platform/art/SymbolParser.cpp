/*
 * Parses the XML and hands the document to a SymbolReader made for this one call. A syntax error
 * becomes a message with its position and a null symbol.
 */
#include "platform/art/SymbolParser.h"

#include "platform/art/SymbolReader.h"

namespace platform {

ParseResult parseSymbol(const QString& name, const QByteArray& svg)
{
    QDomDocument doc;
    QString message;
    int line = 0, column = 0;
    if (!doc.setContent(svg, false, &message, &line, &column))
        return {nullptr, QStringLiteral("%1 at line %2, column %3").arg(message).arg(line).arg(column)};
    SymbolReader reader(doc);
    return reader.run(name);
}

} // namespace platform
