/*
 * Reads named rectangles from XML into a table and cuts a region from the base texture when a name
 * is first asked for.
 */
#include "platform/scene/TextureAtlas.h"

#include <QXmlStreamReader>

namespace platform {

TextureAtlas::TextureAtlas(Ref<Texture> texture, const QString& atlasXml)
    : texture_(std::move(texture))
{
    QXmlStreamReader xml(atlasXml);
    while (!xml.atEnd()) {
        // Elements without a name, such as the enclosing one, are passed over. Malformed XML ends
        // the loop, and the regions read so far stay.
        if (xml.readNext() != QXmlStreamReader::StartElement
            || xml.attributes().value(QStringLiteral("name")).isNull())
            continue;
        const auto a = xml.attributes();
        regions_.insert(a.value(QStringLiteral("name")).toString(),
            QRectF(a.value(QStringLiteral("x")).toDouble(), a.value(QStringLiteral("y")).toDouble(),
                a.value(QStringLiteral("width")).toDouble(), a.value(QStringLiteral("height")).toDouble()));
    }
}

Ref<Texture> TextureAtlas::texture(const QString& name) const
{
    auto it = regions_.constFind(name);
    if (it == regions_.constEnd() || !texture_)
        return nullptr;
    // Regions are cached, so asking for a name again returns the same object.
    Ref<Texture>& made = made_[name];
    if (!made)
        made = Texture::region(texture_, *it);
    return made;
}

QStringList TextureAtlas::names(const QString& prefix) const
{
    QStringList out;
    for (auto it = regions_.constBegin(); it != regions_.constEnd(); ++it)
        if (it.key().startsWith(prefix))
            out.append(it.key());
    // A QHash has no fixed order, so names are sorted as plain strings: "run_10" comes before
    // "run_2", while "run_02" comes before "run_10".
    out.sort();
    return out;
}

std::vector<Ref<Texture>> TextureAtlas::textures(const QString& prefix) const
{
    std::vector<Ref<Texture>> out;
    for (const QString& name : names(prefix))
        out.push_back(texture(name));
    return out;
}

void TextureAtlas::dispose()
{
    if (texture_)
        texture_->dispose();
}

} // namespace platform
