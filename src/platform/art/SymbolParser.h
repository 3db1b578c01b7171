// Reads one symbol's SVG text into its shared parsed form: ids name children, and data-*
// attributes give the frame count (data-frame-count on the root), the frames a child
// shows on (data-frames="1-3,5"), keyed transforms (data-transform-2="translate(50,0)"),
// nested symbols (data-symbol, data-frame), icons (data-icon), text fields (<text> or
// <rect data-text|data-html> with data-width, data-height, data-align, data-wrap,
// data-autosize, data-leading, data-font, data-color), tints (data-tint="#fff 0.5"),
// filters (data-adjust, data-glow, data-shadow) and masks (data-mask="sibling", or
// SVG's mask and clip-path). Pictures are taken only from data: addresses and decoded as
// PNG or JPEG; nothing outside the file is read.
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
