// The one Qt Quick item that draws the display tree. Private to the scene.
//
// On each sync it mirrors what changed into scene-graph nodes, uploads new textures and
// frees the GPU copies of gone ones. Input on the item becomes touches on the stage.
// The engine makes it and places it into a window; Qt owns it as a child item.
#pragma once

#include <QHash>
#include <QPointer>
#include <QtQuick/QQuickItem>

#include "platform/scene/SceneNodes.h"

class QSGTexture;
class QSGTransformNode;

namespace platform {

class Engine;
class Stage;
class TouchProcessor;

class SceneItem : public QQuickItem
{
    Q_OBJECT
public:
    SceneItem(Engine& engine, QQuickItem* parent);
    ~SceneItem() override;

    // Stage pixels to item coordinates and back.
    QTransform stageToItem() const;

    QSGTexture* texture(const Texture& texture);
    QSGTexture* tintedCopy(const Texture& texture, quint32 tint, double brightness);
    void discard(QSGTexture* texture);
    int generation() const { return generation_; }
    int gpuTextureCount() const { return int(textures_.size()); }
    // Frees every GPU resource now, as a lost context would, and rebuilds at the next sync.
    void releaseGpu();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void releaseResources() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    void uploadTextures(SyncContext& ctx);
    void freeReleasedTextures();
    void readLimits();
    QPointF toStage(QPointF itemPoint) const;
    void updateCursor(QPointF stagePoint);

    Engine& engine_;
    struct CachedTexture
    {
        QSGTexture* texture = nullptr;
        int version = -1;
        quint64 rootId = 0;
    };
    QHash<quint64, CachedTexture> textures_;
    // Textures replaced during a sync, freed once it is over.
    std::vector<QSGTexture*> trash_;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection invalidated_;
    int generation_ = 0;
    bool built_ = false;
    bool limitsRead_ = false;
};

} // namespace platform
