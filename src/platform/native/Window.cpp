#include "platform/native/Window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QScreen>

#include "platform/base/Trace.h"
#include "platform/native/AppLifecycle.h"
#include "platform/native/Device.h"
#include "platform/native/NativeControls.h"

namespace platform {

namespace {

Window* currentWindow = nullptr;

// Leaves room for the desktop's panels and the window frame.
constexpr double kScreenShare = 0.9;

// The scene's stand-in parent: a press that no scene object takes lands here and takes
// the focus away from the text fields, as a tap beside a field does on a phone.
class SceneLayer : public QQuickItem
{
public:
    explicit SceneLayer(QQuickItem* parent)
        : QQuickItem(parent)
    {
        setAcceptedMouseButtons(Qt::AllButtons);
        setAcceptTouchEvents(true);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        forceActiveFocus(Qt::MouseFocusReason);
        event->accept();
    }
    void touchEvent(QTouchEvent* event) override
    {
        if (event->isBeginEvent())
            forceActiveFocus(Qt::MouseFocusReason);
        event->accept();
    }
};

} // namespace

struct Window::Private : QObject
{
    std::unique_ptr<QQuickView> view;
    QQuickItem* sceneLayer = nullptr;
    QQuickItem* nativeLayer = nullptr;
    QQuickItem* placeholder = nullptr;
    QSize logical;
    double ratio = 1;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == view.get() && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape || key == Qt::Key_Back) {
                // As on a phone, where Back first puts the keyboard away: while a text field
                // is being typed in, the key only takes the focus from it.
                if (typing()) {
                    sceneLayer->forceActiveFocus(Qt::OtherFocusReason);
                    return true;
                }
                // Back leaves the app unless the app handles it; on the desktop leaving
                // is going to the task bar.
                if (!AppLifecycle::instance().pressBack())
                    view->showMinimized();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

    // The focus is in a text field of the native layer.
    bool typing() const
    {
        const QQuickItem* focused = view ? view->activeFocusItem() : nullptr;
        if (!focused || !(focused->inherits("QQuickTextInput") || focused->inherits("QQuickTextEdit")))
            return false;
        for (const QQuickItem* item = focused; item; item = item->parentItem())
            if (item == nativeLayer)
                return true;
        return false;
    }
};

QSize Window::fittingSize(QSize available)
{
    int height = int(available.height() * kScreenShare);
    int width = height * 9 / 16;
    if (width > available.width() * kScreenShare) {
        width = int(available.width() * kScreenShare);
        height = width * 16 / 9;
    }
    return {width, height};
}

Window::Window()
    : Window(Options{})
{ }

Window::Window(const Options& options)
    : d_(std::make_unique<Private>())
{
    // Text entry and dialogs look like the light Material of the design. The style can be
    // set only before the first controls load, so a later window leaves it as it is.
    static bool styled = false;
    if (!styled && !qEnvironmentVariableIsSet("QT_QUICK_CONTROLS_STYLE"))
        QQuickStyle::setStyle(QStringLiteral("Material"));
    styled = true;
    if (!qEnvironmentVariableIsSet("QT_QUICK_CONTROLS_MATERIAL_THEME"))
        qputenv("QT_QUICK_CONTROLS_MATERIAL_THEME", "Light");

    QScreen* screen = QGuiApplication::primaryScreen();
    d_->logical = options.logicalSize.isEmpty() && screen ? fittingSize(screen->availableSize())
                                                          : options.logicalSize;
    if (d_->logical.isEmpty())
        d_->logical = {405, 720};
    d_->ratio = options.scenePixelRatio > 0 ? options.scenePixelRatio
        : screen                            ? screen->devicePixelRatio()
                                            : 1.0;

    d_->view = std::make_unique<QQuickView>();
    d_->view->setTitle(options.title);
    d_->view->setColor(Qt::black);
    // A phone does not change its size; a fixed window keeps the stage and its DPI put.
    d_->view->setMinimumSize(d_->logical);
    d_->view->setMaximumSize(d_->logical);
    d_->view->resize(d_->logical);

    QQuickItem* root = d_->view->contentItem();
    d_->sceneLayer = new SceneLayer(root); // owned by the window's item tree
    d_->sceneLayer->setTransformOrigin(QQuickItem::TopLeft);
    d_->sceneLayer->setScale(1.0 / d_->ratio);
    d_->sceneLayer->setSize(sceneSize());
    d_->nativeLayer = new QQuickItem(root);
    d_->nativeLayer->setZ(1);
    d_->nativeLayer->setSize(d_->logical);

    d_->view->installEventFilter(d_.get());
    QObject::connect(d_->view.get(), &QWindow::windowStateChanged, d_.get(), [](Qt::WindowState state) {
        AppLifecycle::instance().windowMinimized(state == Qt::WindowMinimized);
    });
    QObject::connect(d_->view.get(), &QWindow::activeChanged, d_.get(),
        [view = d_->view.get()] { AppLifecycle::instance().windowFocused(view->isActive()); });

    // The scene holds the focus until a text field takes it.
    d_->sceneLayer->forceActiveFocus();
    Device::instance().setFullScreenSize(sceneSize());
    currentWindow = this;
}

Window::~Window()
{
    if (currentWindow == this)
        currentWindow = nullptr;
    delete d_->placeholder;
    d_->view->removeEventFilter(d_.get());
}

Window* Window::current()
{
    return currentWindow;
}

void Window::show()
{
    d_->view->show();
}

void Window::bringToFront()
{
    if (d_->view->windowState() == Qt::WindowMinimized)
        d_->view->showNormal();
    d_->view->show();
    d_->view->raise();
    d_->view->requestActivate();
}

void Window::close()
{
    d_->view->close();
}

QSize Window::logicalSize() const
{
    return d_->logical;
}

QSize Window::sceneSize() const
{
    return {int(std::lround(d_->logical.width() * d_->ratio)),
        int(std::lround(d_->logical.height() * d_->ratio))};
}

double Window::scenePixelRatio() const
{
    return d_->ratio;
}

QRectF Window::sceneToWindow(const QRectF& r) const
{
    const double k = 1.0 / d_->ratio;
    return {r.x() * k, r.y() * k, r.width() * k, r.height() * k};
}

QQuickItem* Window::sceneLayer() const
{
    return d_->sceneLayer;
}

QQuickItem* Window::nativeLayer() const
{
    return d_->nativeLayer;
}

QQuickWindow* Window::quickWindow() const
{
    return d_->view.get();
}

void Window::showPlaceholderScene()
{
    if (d_->placeholder)
        return;
    d_->placeholder = createNativeControl(*this, QStringLiteral("ScenePlaceholder.qml"));
    if (!d_->placeholder)
        return;
    d_->placeholder->setParentItem(d_->sceneLayer);
    d_->placeholder->setSize(sceneSize());
}

} // namespace platform
