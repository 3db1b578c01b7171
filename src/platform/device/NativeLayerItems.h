// Inside the desktop back ends only: the items they lay over the app in the window's native
// layer (dialogs, the camera's preview, the player), and the Back key for the topmost one.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>

class QQuickItem;

namespace platform {

using ItemEvent = std::function<void(const QString& name, const QVariant& a, const QVariant& b)>;

// A QML control of :/quillory/native/ made with the given properties and its event(name,
// a, b) relayed to onEvent. Covering fills the whole native layer, above the web view;
// otherwise it goes where the caller puts it. Null without a window.
enum class Cover
{
    Whole,
    None,
};
QQuickItem* showNativeItem(
    const QString& qmlFile, const QVariantMap& properties, ItemEvent onEvent, Cover cover = Cover::Whole);
// Deletes it on the next turn (it may be inside its own handler now).
void removeNativeItem(QQuickItem* item);

// Escape (the Back key) goes to the topmost item that asks for it, while it is on screen,
// before the app hears it. onBack returns nothing: the key is taken either way.
void takeBackKey(QQuickItem* item, std::function<void()> onBack);

// The focus goes to the item, or back to the scene once no taker is left.
void focusItem(QQuickItem* item);

} // namespace platform
