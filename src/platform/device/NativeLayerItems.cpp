/*
 * Shows QML controls on the window's native layer, takes them off again, and routes Escape or Back
 * to the one that asked for it last. A caller gets its item from showNativeItem and registers it
 * with takeBackKey when it wants the key. The takers stand in one list, in order of registration,
 * shared for the whole run. Removal hides and unparents the item, which drops it from that list
 * and lets the focus pass to the taker beneath.
 */
#include "platform/device/NativeLayerItems.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <vector>

#include "platform/native/NativeControls.h"
#include "platform/native/Window.h"

namespace platform {

namespace {

// Above the web view, which lies above every other native control.
constexpr double kCoverZ = 200;

class BackKeyFilter : public QObject
{
public:
    struct Taker
    {
        QPointer<QQuickItem> item;
        std::function<void()> onBack;
    };

    static BackKeyFilter& instance()
    {
        static auto* filter = new BackKeyFilter; // lives for the run, like the window's own
        return *filter;
    }

    void add(QQuickItem* item, std::function<void()> onBack)
    {
        prune();
        takers_.push_back({item, std::move(onBack)});
        // The window hears Escape in its own filter; the one installed last is asked first.
        if (Window* window = Window::current()) {
            // Taken off the former window, so that one window at a time is watched.
            if (installedOn_)
                installedOn_->removeEventFilter(this);
            installedOn_ = window->quickWindow();
            installedOn_->installEventFilter(this);
        }
    }

    // The topmost taker, or null.
    QQuickItem* top()
    {
        prune();
        return takers_.empty() ? nullptr : takers_.back().item.data();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Escape && key != Qt::Key_Back)
            return QObject::eventFilter(watched, event);
        prune();
        if (takers_.empty())
            return QObject::eventFilter(watched, event);
        // Copied, because onBack may add or remove takers and so move the stored function while it
        // runs.
        const auto onBack = takers_.back().onBack;
        if (onBack)
            onBack();
        return true;
    }

private:
    void prune()
    {
        // Items that are deleted, hidden or without a parent leave the list. With A, B and C
        // registered and C hidden, B becomes the top; C must be added again to get the key back.
        std::erase_if(
            takers_, [](const Taker& t) { return !t.item || !t.item->isVisible() || !t.item->parentItem(); });
    }
    std::vector<Taker> takers_;
    QPointer<QQuickWindow> installedOn_;
};

} // namespace

QQuickItem* showNativeItem(
    const QString& qmlFile, const QVariantMap& properties, ItemEvent onEvent, Cover cover)
{
    Window* window = Window::current();
    if (!window)
        return nullptr;
    QQuickItem* item = createNativeControl(*window, qmlFile);
    if (!item)
        return nullptr;
    // The result is not looked at: a key that the control does not declare becomes a dynamic
    // property, so the keys must match the QML.
    for (auto it = properties.begin(); it != properties.end(); ++it)
        item->setProperty(it.key().toUtf8().constData(), it.value());
    new ControlEvents(item, std::move(onEvent));
    QQuickItem* layer = window->nativeLayer();
    item->setParentItem(layer);
    if (cover == Cover::Whole) {
        item->setZ(kCoverZ);
        item->setSize(layer->size());
    }
    return item;
}

void removeNativeItem(QQuickItem* item)
{
    if (!item)
        return;
    // Read before the item is hidden and unparented, after which its window and focus are lost.
    QQuickWindow* window = item->window();
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    const bool hadFocus = focused && (focused == item || item->isAncestorOf(focused));
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
    if (!hadFocus)
        return;
    // The focus goes to the dialog beneath, or back to the scene.
    if (QQuickItem* next = BackKeyFilter::instance().top())
        focusItem(next);
    else if (Window* current = Window::current())
        current->sceneLayer()->forceActiveFocus();
}

void takeBackKey(QQuickItem* item, std::function<void()> onBack)
{
    BackKeyFilter::instance().add(item, std::move(onBack));
}

void focusItem(QQuickItem* item)
{
    // Called by name, so the control needs a focusFirst function; without one the focus stays
    // where it is.
    if (item)
        QMetaObject::invokeMethod(item, "focusFirst");
}

} // namespace platform
