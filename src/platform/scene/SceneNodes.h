// The GPU side of one display object, private to the scene: the scene-graph nodes that
// mirror it. Only the scene item makes, changes and deletes these nodes.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QtQuick/QSGNode>

class QQuickWindow;
class QSGClipNode;
class QSGOpacityNode;
class QSGTexture;
class QSGTransformNode;

namespace platform {

class Texture;

struct SceneNodes
{
    QSGTransformNode* transform = nullptr;
    QSGOpacityNode* opacity = nullptr;
    QSGClipNode* clip = nullptr;
    // What a leaf draws (an image or a rectangle), below the clip or the opacity.
    QSGNode* content = nullptr;
    // Generation of the scene graph the nodes were made in; older ones are rebuilt.
    int generation = -1;
    // A tinted copy of what a leaf shows, where no shader can tint (the software back end),
    // and what it was made from.
    QSGTexture* ownTexture = nullptr;
    QString ownKey;
    // Content nodes drawn in this subtree, kept for subtrees that a sync skips.
    int draws = 0;

    // The node that content and children hang from.
    QSGNode* holder() const;
    // Replaces what a leaf draws (nullptr: nothing); the old node is deleted.
    void setContent(QSGNode* node);
    ~SceneNodes();
};

// Hands the nodes of a dying object to the scene item, which deletes them at its next sync.
void retireSceneNodes(SceneNodes* nodes);

// What a display object needs while it builds its content nodes.
struct SyncContext
{
    QQuickWindow* window = nullptr;
    bool software = false;
    // The GPU copy of a texture's root, uploaded on first use; nullptr when there is none.
    QSGTexture* texture(const Texture& texture);
    // A new GPU texture of the texture's region with tint and brightness applied, owned by
    // the caller; nullptr when the pixels are gone.
    QSGTexture* tintedCopy(const Texture& texture, quint32 tint, double brightness);
    // Frees a texture once this sync is over, when no node shows it any more.
    void discard(QSGTexture* texture);
    class SceneItem* item = nullptr;
    // The nodes of the object being synchronised.
    SceneNodes* nodes = nullptr;
};

class DisplayObject;
// Shows a texture (or nothing, when it is missing or disposed) over rect.
void syncTexturedContent(
    SyncContext& ctx, const Texture* texture, const QRectF& rect, const DisplayObject& object, bool smooth);

// A colour with the object's tint and brightness applied.
QColor tinted(quint32 rgb, quint32 tint, double brightness, double alpha = 1.0);

} // namespace platform
