// Reads one symbol's SVG text into its shared parsed form. The element rules are in
// docs/art.md: ids name children, data-* attributes give frames, keyed transforms,
// nested symbols, icons, text fields, tints, filters and masks. Pictures are taken only
// from data: addresses and decoded as PNG or JPEG; nothing outside the file is read.
#pragma once

#include "platform/art/SymbolDef.h"

#include <QByteArray>
#include <QString>

namespace platform {

struct ParseResult
{
    std::shared_ptr<const SymbolDef> symbol; // null on failure
    QString error;
};

ParseResult parseSymbol(const QString& name, const QByteArray& svg);

} // namespace platform
