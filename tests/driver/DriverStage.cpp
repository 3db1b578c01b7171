/*
 * Answers questions about the test scene's stage by walking its tree from parent to child, in one
 * of two ways. One walk leaves out hidden branches and feeds the searches for covers and for a
 * close button; the other keeps them and serves to rank two objects by drawing order. Positions
 * come from bounds taken against no parent and are compared with a stage rectangle starting at
 * (0,0). The object pointers handed out are borrowed from the tree, so they should be used before
 * the app runs on and changes it.
 */
#include "DriverStage.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "platform/scene/Container.h"
#include "support/TestScene.h"

using namespace platform;
using testing_support::scene;
using testing_support::TestScene;

namespace driver {

namespace {

// Stops at an object that is invisible or has no alpha, which drops its whole branch: a visible
// child of a hidden container is not listed.
void shown(const DisplayObject& object, std::vector<const DisplayObject*>& out)
{
    if (!object.visible() || object.alpha() <= 0)
        return;
    out.push_back(&object);
    if (const auto* box = dynamic_cast<const Container*>(&object))
        for (const auto& child : box->children())
            shown(*child, out);
}

// Every object of the tree in the order it is drawn, shown or not.
void drawOrder(const DisplayObject& object, std::vector<const DisplayObject*>& out)
{
    out.push_back(&object);
    if (const auto* box = dynamic_cast<const Container*>(&object))
        for (const auto& child : box->children())
            drawOrder(*child, out);
}

// Whether one object is drawn before (below) the other.
bool drawnBefore(const DisplayObject& one, const DisplayObject& other)
{
    std::vector<const DisplayObject*> order;
    drawOrder(scene().stage(), order);
    // An object outside the tree is found at end(). As the first argument it therefore gives
    // false, and as the second it counts as drawn after everything on the stage.
    const auto first = std::find(order.begin(), order.end(), &one);
    return first < std::find(order.begin(), order.end(), &other);
}

} // namespace

std::vector<const DisplayObject*> shownObjects()
{
    std::vector<const DisplayObject*> out;
    shown(scene().stage(), out);
    return out;
}

std::optional<QPointF> middleOf(const DisplayObject& object)
{
    const QRectF r = object.bounds(nullptr);
    const QRectF stage(0, 0, TestScene::kWidth, TestScene::kHeight);
    // Only the middle has to lie on the stage, so an object hanging partly over the edge still has
    // a point to tap.
    if (r.isEmpty() || !stage.contains(r.center()))
        return std::nullopt;
    return r.center();
}

QString at(QPointF p)
{
    // The casts cut towards zero: 12.9 prints as 12.
    return QStringLiteral("(%1,%2)").arg(int(p.x())).arg(int(p.y()));
}

QString lineage(const DisplayObject* object)
{
    QStringList names;
    // Five names at most, the object's own included; a shorter chain ends at the root, whose
    // parent is null.
    for (int i = 0; object && i < 5; ++i, object = object->parent()) {
        int status = 0;
        // The demangler allocates its result with malloc, hence free as the deleter. When it fails
        // the status is not 0 and the raw type name is used instead.
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status), &std::free);
        names << (status == 0 ? QString::fromLatin1(name.get())
                              : QString::fromLatin1(typeid(*object).name()));
    }
    return names.join(QStringLiteral(" < "));
}

QStringList covers()
{
    QStringList found;
    const double stage = double(TestScene::kWidth) * TestScene::kHeight;
    for (const DisplayObject* object : shownObjects()) {
        const QRectF r = object->bounds(nullptr);
        // Compares areas: on a 540 x 960 stage an object needs 414720 of the 518400 square units.
        // Containers are passed over, so what is named is the object inside them that does the
        // covering.
        if (r.width() * r.height() >= stage * 0.8 && !dynamic_cast<const Container*>(object))
            found << lineage(object)
                    + (object->name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(object->name));
    }
    return found;
}

QString coverOver(const DisplayObject& screen, const DisplayObject* overlay)
{
    const DisplayObject* touched
        = scene().stage().hitTest(QPointF(TestScene::kWidth, TestScene::kHeight) / 2);
    // A touch on a descendant belongs to the screen or overlay too, so the whole parent chain is
    // searched.
    for (const DisplayObject* above = touched; above; above = above->parent())
        if (above == &screen || (overlay && above == overlay))
            return {};
    // What lies below the screen (its background) takes a touch the screen lets through.
    if (!touched || drawnBefore(*touched, screen))
        return {};
    return lineage(touched)
        + (touched->name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(touched->name));
}

std::optional<QPointF> closeButtonOf(const DisplayObject& overlay)
{
    std::vector<const DisplayObject*> objects;
    shown(overlay, objects);
    std::optional<QPointF> best;
    for (const DisplayObject* object : objects) {
        // The overlay itself may listen for touches, but its middle is not a button.
        if (!object->touchable() || !object->hasEventListener(DisplayObject::kTouch) || object == &overlay)
            continue;
        const auto p = middleOf(*object);
        // Heights within 8 units count as one row, where the rightmost wins. With the best at
        // (50,100), a button at (400,105) replaces it, as does one at (20,91), but (20,93) does
        // not.
        if (p
            && (!best || p->y() < best->y() - 8 || (std::abs(p->y() - best->y()) <= 8 && p->x() > best->x())))
            best = p;
    }
    return best;
}

} // namespace driver
