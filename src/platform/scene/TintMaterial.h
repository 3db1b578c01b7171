// Draws a texture region multiplied by a tint and moved towards white or black, on the
// GPU. Private to the scene; the software back end, which runs no shaders, draws a tinted
// copy of the pixels instead.
#pragma once

#include <QRectF>
#include <QtQuick/QSGGeometryNode>
#include <QtQuick/QSGMaterial>

class QSGTexture;

namespace platform {

class TintMaterial : public QSGMaterial
{
public:
    TintMaterial();
    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    int compare(const QSGMaterial* other) const override;

    QSGTexture* texture = nullptr;
    float tint[3] = {1, 1, 1};
    float brightness = 0;
    bool smooth = true;
};

// A rectangle that shows part of a texture through a TintMaterial.
class TintNode : public QSGGeometryNode
{
public:
    TintNode();
    // region is in the texture's pixels.
    void set(QSGTexture* texture, const QRectF& rect, const QRectF& region, quint32 tint, double brightness,
        bool smooth);

private:
    QSGGeometry geometry_;
    TintMaterial material_;
};

} // namespace platform
