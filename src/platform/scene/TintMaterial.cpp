#include "platform/scene/TintMaterial.h"

#include <QtQuick/QSGMaterialShader>
#include <QtQuick/QSGTexture>
#include <cstring>
#include <iterator>

namespace platform {

namespace {

class TintShader : public QSGMaterialShader
{
public:
    TintShader()
    {
        setShaderFileName(VertexStage, QStringLiteral(":/platform/scene/shaders/tint.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/platform/scene/shaders/tint.frag.qsb"));
    }

    bool updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial*) override
    {
        // The layout of the shaders' uniform block (std140).
        constexpr int kMatrix = 0, kOpacity = 64, kBrightness = 68, kTint = 80;
        QByteArray* buf = state.uniformData();
        auto* m = static_cast<TintMaterial*>(newMaterial);
        if (state.isMatrixDirty()) {
            const QMatrix4x4 matrix = state.combinedMatrix();
            std::memcpy(buf->data() + kMatrix, matrix.constData(), 64);
        }
        if (state.isOpacityDirty()) {
            const float opacity = state.opacity();
            std::memcpy(buf->data() + kOpacity, &opacity, 4);
        }
        std::memcpy(buf->data() + kBrightness, &m->brightness, 4);
        const float tint[4] = {m->tint[0], m->tint[1], m->tint[2], 1};
        std::memcpy(buf->data() + kTint, tint, 16);
        return true;
    }

    void updateSampledImage(RenderState& state, int binding, QSGTexture** texture, QSGMaterial* newMaterial,
        QSGMaterial*) override
    {
        if (binding != 1)
            return;
        auto* m = static_cast<TintMaterial*>(newMaterial);
        if (m->texture) {
            m->texture->setFiltering(m->smooth ? QSGTexture::Linear : QSGTexture::Nearest);
            m->texture->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
        }
        *texture = m->texture;
    }
};

} // namespace

TintMaterial::TintMaterial()
{
    setFlag(Blending);
}

QSGMaterialType* TintMaterial::type() const
{
    static QSGMaterialType type;
    return &type;
}

QSGMaterialShader* TintMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new TintShader;
}

int TintMaterial::compare(const QSGMaterial* other) const
{
    auto* o = static_cast<const TintMaterial*>(other);
    if (texture != o->texture)
        return texture < o->texture ? -1 : 1;
    for (std::size_t i = 0; i < std::size(tint); ++i)
        if (tint[i] != o->tint[i])
            return tint[i] < o->tint[i] ? -1 : 1;
    if (brightness != o->brightness)
        return brightness < o->brightness ? -1 : 1;
    return int(smooth) - int(o->smooth);
}

TintNode::TintNode()
    : geometry_(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4)
{
    setGeometry(&geometry_);
    setMaterial(&material_);
}

void TintNode::set(QSGTexture* texture, const QRectF& rect, const QRectF& region, quint32 tint,
    double brightness, bool smooth)
{
    // Small pictures may sit in Qt's own atlas: map the region into its part of it.
    const QSizeF size = texture->textureSize();
    const QRectF sub = texture->normalizedTextureSubRect();
    const QRectF source(sub.x() + region.x() / size.width() * sub.width(),
        sub.y() + region.y() / size.height() * sub.height(), region.width() / size.width() * sub.width(),
        region.height() / size.height() * sub.height());
    QSGGeometry::updateTexturedRectGeometry(&geometry_, rect, source);
    material_.texture = texture;
    material_.tint[0] = float((tint >> 16) & 0xFF) / 255.f;
    material_.tint[1] = float((tint >> 8) & 0xFF) / 255.f;
    material_.tint[2] = float(tint & 0xFF) / 255.f;
    material_.brightness = float(brightness);
    material_.smooth = smooth;
    markDirty(DirtyGeometry | DirtyMaterial);
}

} // namespace platform
