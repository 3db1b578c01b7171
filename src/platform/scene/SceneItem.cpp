/*
 * Carries the display tree into Qt Quick's scene graph and Qt's input onto the stage. The order
 * within updatePaintNode() matters: copies of released textures leave the cache, the tree is
 * synchronised, remaining textures are uploaded, and only then is the trash deleted, because nodes
 * may show an old texture until the tree has been synchronised. The generation number ties this
 * together: releaseGpu() raises it once a scene was built, and textures compare their own number
 * with it to see whether they need uploading again. Input handlers map positions to stage
 * coordinates before passing them to the touch processor.
 */
#include "platform/scene/SceneItem.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGRendererInterface>
#include <QtQuick/QSGTexture>
#include <QtQuick/QSGTransformNode>

#include "platform/scene/CpuPainter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneSync.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Texture.h"
#include "platform/scene/TextureRegistry.h"
#include "platform/scene/TouchProcessor.h"

namespace platform {

SceneItem::SceneItem(Engine& engine, QQuickItem* parent)
    : QQuickItem(parent)
    , engine_(engine)
{
    setFlag(ItemHasContents);
    setFlag(ItemIsFocusScope);
    setActiveFocusOnTab(false);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(true);
}

SceneItem::~SceneItem()
{
    releaseGpu();
    // The engine's pointer is cleared only if it still names this item, so one that already names
    // another is left alone.
    if (engine_.item_ == this)
        engine_.item_ = nullptr;
}

// The left factor of a QTransform product applies first, so points are scaled and then moved. A
// stage 400 wide in a viewport 800 wide at x = 10 takes stage x 100 to 100 * 2 + 10 = 210. A stage
// side of 0 uses scale 1, which avoids the division.
QTransform SceneItem::stageToItem() const
{
    const QRectF vp = engine_.viewport();
    const Stage& stage = engine_.stage();
    const double sx = stage.stageWidth() > 0 ? vp.width() / stage.stageWidth() : 1;
    const double sy = stage.stageHeight() > 0 ? vp.height() / stage.stageHeight() : 1;
    return QTransform::fromScale(sx, sy) * QTransform::fromTranslate(vp.x(), vp.y());
}

QPointF SceneItem::toStage(QPointF itemPoint) const
{
    return stageToItem().inverted().map(itemPoint);
}

void SceneItem::releaseGpu()
{
    // Nodes first: the renderer may still look at the textures they show.
    SceneSync::releaseAll(engine_.stage());
    for (auto& cached : textures_)
        delete cached.texture;
    textures_.clear();
    for (QSGTexture* t : std::exchange(trash_, {}))
        delete t;
    // Textures upload again, and those without pixels ask their restore hooks.
    for (Texture* t : TextureRegistry::all())
        t->uploadedGeneration_ = -1;
    // Only a scene that was built counts as lost: calling this twice in a row raises the
    // generation once, and calling it before the first sync leaves it at 0.
    if (built_)
        ++generation_;
    built_ = false;
    limitsRead_ = false;
    engine_.requestDraw();
}

void SceneItem::releaseResources()
{
    releaseGpu();
}

void SceneItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange) {
        // What was made for the old window is freed on leaving it, and its signal is disconnected
        // first so that it can no longer reach this item.
        if (window_ && window_ != value.window) {
            QObject::disconnect(invalidated_);
            releaseGpu();
        }
        window_ = value.window;
        // Connected directly so that the resources are freed during the signal itself and not on a
        // later turn of the event loop.
        if (window_)
            invalidated_ = connect(
                window_, &QQuickWindow::sceneGraphInvalidated, this, [this] { releaseGpu(); },
                Qt::DirectConnection);
    }
    QQuickItem::itemChange(change, value);
}

void SceneItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    engine_.requestDraw();
    update();
}

void SceneItem::readLimits()
{
    limitsRead_ = true;
    auto* api = window()->rendererInterface();
    engine_.software_ = api->graphicsApi() == QSGRendererInterface::Software;
    engine_.contextAvailable_ = true;
    if (engine_.software_) {
        engine_.maxTextureSize_ = 4096;
        engine_.gpuProfile_ = QStringLiteral("software");
        return;
    }
    int size = 4096;
    // Called from updatePaintNode(), where Qt Quick has its OpenGL context current. Under another
    // graphics API there is none, and the size stays at 4096, which counts as "standard".
    if (auto* gl = QOpenGLContext::currentContext()) {
        GLint max = 0;
        gl->functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max);
        if (max > 0)
            size = int(max);
    }
    engine_.maxTextureSize_ = size;
    engine_.gpuProfile_ = size >= 4096 ? QStringLiteral("standard") : QStringLiteral("constrained");
}

QSGTexture* SceneItem::texture(const Texture& t)
{
    const Texture* root = t.root();
    if (root->disposed_)
        return nullptr;
    // The cache is keyed by the root, so the regions of one atlas share a single upload. When the
    // root has pixels of a newer version, a new copy takes over the entry and the old one goes to
    // the trash, since nodes not yet synchronised may still show it.
    auto it = textures_.find(root->id_);
    // Pixels given up after the upload: the picture shows as it was uploaded.
    if (it != textures_.end() && (it->version == root->version_ || root->bitmap_.isNull()))
        return it->texture;
    if (root->bitmap_.isNull())
        return nullptr;
    QSGTexture* gpu
        = window()->createTextureFromImage(root->bitmap_.image(), QQuickWindow::TextureHasAlphaChannel);
    if (it != textures_.end()) {
        discard(it->texture);
        *it = {gpu, root->version_, root->id_};
    } else {
        textures_.insert(root->id_, {gpu, root->version_, root->id_});
    }
    return gpu;
}

QSGTexture* SceneItem::tintedCopy(const Texture& t, quint32 tint, double brightness)
{
    const Bitmap* pixels = t.bitmap();
    if (!pixels)
        return nullptr;
    // Only the region is copied and tinted, not the whole atlas. toAlignedRect() rounds outwards:
    // a region from x = 0.5 to 1.5 takes the pixels from 0 to 2.
    const QImage region = pixels->image().copy(t.regionInRoot().toAlignedRect());
    return window()->createTextureFromImage(
        CpuPainter::tinted(region, tint, brightness), QQuickWindow::TextureHasAlphaChannel);
}

void SceneItem::discard(QSGTexture* texture)
{
    if (texture)
        trash_.push_back(texture);
}

void SceneItem::freeReleasedTextures()
{
    const auto gone = TextureRegistry::takeReleased();
    if (gone.empty())
        return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (std::find(gone.begin(), gone.end(), it->rootId) != gone.end()) {
            discard(it->texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void SceneItem::uploadTextures(SyncContext& ctx)
{
    // Held weakly because the queued call runs later, when a texture may already be gone; such
    // entries are skipped there.
    std::vector<Weak<Object>> uploadedNow, restore;
    for (Texture* t : TextureRegistry::all()) {
        if (t->disposed_ || t->uploadedGeneration_ == generation_ || !t->alive())
            continue;
        if (t->bitmap_.isNull()) {
            // Each texture is asked at most once per generation, however many syncs pass before
            // its pixels arrive. In generation 0 nothing has been lost, so no hook is called.
            if (t->restoreHook_ && t->restoreRequested_ != generation_ && generation_ > 0) {
                t->restoreRequested_ = generation_;
                restore.push_back(t->weak_from_this());
            }
            // The texture is not marked as uploaded here, so a later sync picks it up once it has
            // pixels.
            continue;
        }
        // If the tree's sync has just uploaded this version, the cached copy is returned and
        // nothing is uploaded twice.
        ctx.texture(*t);
        t->uploadedGeneration_ = generation_;
        uploadedNow.push_back(t->weak_from_this());
        // Pictures that restore themselves give their pixels up once they are on the GPU.
        if (t->keep_ == KeepPixels::No)
            t->dropPixels();
    }
    // Listeners may change the tree: they run after the sync, on the GUI thread.
    if (!uploadedNow.empty() || !restore.empty())
        QMetaObject::invokeMethod(
            this,
            [uploadedNow, restore] {
                for (const auto& w : uploadedNow)
                    if (auto t = std::static_pointer_cast<Texture>(w.lock()))
                        t->uploaded.emit();
                for (const auto& w : restore)
                    if (auto t = std::static_pointer_cast<Texture>(w.lock()))
                        t->restoreHook_();
            },
            Qt::QueuedConnection);
}

QSGNode* SceneItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* rootNode = static_cast<QSGTransformNode*>(old);
    if (!rootNode) {
        // A new scene graph: whatever we built for the old one is gone with it.
        if (built_) {
            releaseGpu();
        }
        rootNode = new QSGTransformNode;
    }
    // releaseGpu() clears the flag, so the limits are read again for each rebuilt scene, before
    // the sync uses the software setting.
    if (!limitsRead_)
        readLimits();
    SceneSync::deleteRetired();
    // Copies of disposed textures leave the cache now and are freed after the tree has
    // let go of them; a texture given new pixels since is uploaded afresh.
    freeReleasedTextures();

    SyncContext ctx;
    ctx.window = window();
    ctx.software = engine_.software_;
    ctx.item = this;

    rootNode->setMatrix(QMatrix4x4(stageToItem()));
    Stage& stage = engine_.stage();
    SceneSync::sync(stage, ctx, generation_);
    // After the tree, so that tinted copies are made while the pixels are still there,
    // and so that no node shows a texture by the time it is freed.
    uploadTextures(ctx);
    for (QSGTexture* t : std::exchange(trash_, {}))
        delete t;
    QSGNode* top = SceneSync::topNode(stage);
    // True for a new root or a new top node. A scene-graph node can have only one parent, so it is
    // taken from the old one before being appended.
    if (top && top->parent() != rootNode) {
        if (top->parent())
            top->parent()->removeChildNode(top);
        rootNode->removeAllChildNodes();
        rootNode->appendChildNode(top);
    }
    // Must be read before built_ is set: not built with a generation above 0 means that an earlier
    // scene was released and this pass rebuilt it. The first scene, at generation 0, raises no
    // signal. The signal is queued after the call made by uploadTextures(), so listeners to
    // uploads and restore hooks run first.
    const bool restored = !built_ && generation_ > 0;
    built_ = true;
    engine_.drawn(SceneSync::draws(stage), generation_);
    if (restored)
        QMetaObject::invokeMethod(
            this, [this] { engine_.contextRestored.emit(); }, Qt::QueuedConnection);
    return rootNode;
}

void SceneItem::mousePressEvent(QMouseEvent* event)
{
    // A press on the scene ends text entry in native fields laid over it.
    forceActiveFocus(Qt::MouseFocusReason);
    engine_.touches().mousePress(toStage(event->position()), event->modifiers() & Qt::ControlModifier);
    event->accept();
}

void SceneItem::mouseMoveEvent(QMouseEvent* event)
{
    engine_.touches().mouseMove(toStage(event->position()), event->modifiers() & Qt::ControlModifier);
    event->accept();
}

void SceneItem::mouseReleaseEvent(QMouseEvent* event)
{
    engine_.touches().mouseRelease(toStage(event->position()));
    event->accept();
}

void SceneItem::hoverMoveEvent(QHoverEvent* event)
{
    const QPointF at = toStage(event->position());
    engine_.touches().hover(at);
    updateCursor(at);
    event->accept();
}

void SceneItem::updateCursor(QPointF stagePoint)
{
    bool hand = false;
    // Climbs from the object hit through its parents until one asks for the hand, so a label
    // inside a button shows the button's cursor.
    for (DisplayObject* o = engine_.stage().hitTest(stagePoint); o && !hand; o = o->parent())
        hand = o->handCursor;
    if (hand)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void SceneItem::wheelEvent(QWheelEvent* event)
{
    QPointF delta = event->pixelDelta();
    // Without a pixel delta the wheel's angle is used, where 120 is one notch: 240 gives two wheel
    // steps. A pixel delta is a distance, so the mapped origin is subtracted to cancel the
    // viewport's offset: at scale 2 and offset 10, a delta of 6 maps to -2 and the origin to -5,
    // which leaves 3.
    if (delta.isNull())
        delta = QPointF(event->angleDelta()) / 120.0 * TouchProcessor::wheelStep(engine_.stage());
    else
        delta = stageToItem().inverted().map(delta) - stageToItem().inverted().map(QPointF(0, 0));
    engine_.touches().wheel(toStage(event->position()), delta);
    event->accept();
}

void SceneItem::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchBegin)
        forceActiveFocus(Qt::MouseFocusReason);
    // One event can carry several fingers in different states; those that have not moved fall to
    // the default case and are not passed on.
    for (const auto& point : event->points()) {
        const QPointF at = toStage(point.position());
        switch (point.state()) {
        case QEventPoint::Pressed:
            engine_.touches().fingerDown(point.id(), at);
            break;
        case QEventPoint::Updated:
            engine_.touches().fingerMove(point.id(), at);
            break;
        case QEventPoint::Released:
            engine_.touches().fingerUp(point.id(), at);
            break;
        default:
            break;
        }
    }
    // Called once per event, after the loop has handed over its points, not once per finger.
    engine_.touches().flush();
    event->accept();
}

} // namespace platform
