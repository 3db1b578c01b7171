// The named regions of one texture, read from an atlas description in which every
// element with a name and a rectangle is a region:
//   <atlas imagePath=""><frame name="btn_a" x="0" y="0" width="64" height="32"/></atlas>
// The atlas holds its texture; the regions it hands out hold it as well.
#pragma once

#include <QHash>
#include <QStringList>
#include <vector>

#include "platform/scene/Texture.h"

namespace platform {

class TextureAtlas : public Object
{
public:
    TextureAtlas(Ref<Texture> texture, const QString& atlasXml);

    // The region of that exact name, or nullptr.
    Ref<Texture> texture(const QString& name) const;
    // The regions whose names begin with prefix, ordered by name (frame order).
    std::vector<Ref<Texture>> textures(const QString& prefix = {}) const;
    QStringList names(const QString& prefix = {}) const;
    QRectF region(const QString& name) const { return regions_.value(name); }

    // Frees the base texture: every region of it draws nothing afterwards.
    void dispose();

private:
    Ref<Texture> texture_;
    QHash<QString, QRectF> regions_;
    mutable QHash<QString, Ref<Texture>> made_;
};

} // namespace platform
