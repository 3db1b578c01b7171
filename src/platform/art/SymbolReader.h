// The reader behind parseSymbol: one SVG document walked into a symbol's parsed form. Named
// and data- elements become nodes; runs of plain shapes between them become shared pieces.
// Its structure (groups, pieces, common attributes) is read in SymbolReader.cpp, the leaf
// kinds (text fields, icons, pictures) in SymbolReaderLeaves.cpp.
#pragma once

#include "platform/art/SymbolParser.h"

#include <QDomDocument>
#include <QHash>
#include <QList>
#include <QSizeF>

namespace platform {

class SymbolReader
{
public:
    static constexpr double kDesignWidth = 1242;
    static constexpr double kDesignHeight = 2208;

    explicit SymbolReader(QDomDocument& doc)
        : doc_(doc)
    { }

    ParseResult run(const QString& name);

private:
    // Presentation attributes of an element, including those written in its style.
    QHash<QString, QString> styleOf(const QDomElement& e) const;
    QString inherited(const QString& attribute, const QDomElement& e) const;
    bool structural(const QDomElement& e) const;
    bool skipped(const QDomElement& e) const;

    std::shared_ptr<NodeDef> group(const QDomElement& e, bool forcePieces);
    void children(const QDomElement& e, NodeDef& into, bool forcePieces);
    std::shared_ptr<NodeDef> element(const QDomElement& e);
    std::shared_ptr<NodeDef> piece(
        const QList<QDomElement>& run, const QDomElement& parent, bool ownNode = false);
    std::shared_ptr<NodeDef> text(const QDomElement& e);
    void readTextFormat(const QDomElement& e, TextFormat& f) const;
    static void readTextContent(const QDomElement& e, NodeDef& def);
    std::shared_ptr<NodeDef> icon(const QDomElement& e);
    std::shared_ptr<NodeDef> image(const QDomElement& e);
    void readCommon(const QDomElement& e, NodeDef& def);
    void collectResources(const QDomElement& e);
    void noteFrames(const NodeDef& def);
    // An element's x, y (and a picture's size) come before its transform, in every frame.
    static void placeWithin(NodeDef& def, const QTransform& place);

    QDomDocument& doc_;
    QSizeF canvas_{kDesignWidth, kDesignHeight};
    QString resources_; // gradients, styles and the like, copied into each piece
    QHash<QString, QDomElement> masks_; // <mask> and <clipPath> by id
    int lastFrame_ = 1;
    QString error_;
};

} // namespace platform
