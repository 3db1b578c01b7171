// Mirrors the display tree into scene-graph nodes, visiting only subtrees that changed.
// Private to the scene; runs inside the scene item's sync.
#pragma once

class QSGNode;

namespace platform {

class Container;
class DisplayObject;
struct SyncContext;

class SceneSync
{
public:
    // Returns true when the object's top node was made anew (its parent must re-link it).
    static bool sync(DisplayObject& object, SyncContext& ctx, int generation);
    // The object's top node, or nullptr before its first sync.
    static QSGNode* topNode(const DisplayObject& object);
    // How many pictures and rectangles the subtree draws.
    static int draws(const DisplayObject& object);
    // Deletes the nodes of the subtree and of every retired object.
    static void releaseAll(DisplayObject& object);
    static void deleteRetired();
    // Marks the whole subtree for a full sync.
    static void markAll(DisplayObject& object);

private:
    // The steps of sync(): a fresh object's transform and opacity nodes, its clip node made,
    // kept or dropped with its mask, and its children synced and, when one was made anew or
    // their order changed, linked again in order.
    static void makeNodes(DisplayObject& object, int generation);
    static void syncClip(DisplayObject& object);
    static void syncChildren(Container& container, SyncContext& ctx, int generation, bool reordered);
};

} // namespace platform
