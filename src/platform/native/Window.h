// The app's one window: a phone screen, portrait, 9:16 unless a size is given, that fits
// the screen and is sharp on HiDPI.
//
// It holds two layers: the scene, drawn by the scene graph in scene pixels (one scene
// pixel is one device pixel), and above it the native layer for text fields, the web view
// and dialogs. main() owns the window for the whole run; native controls find it through
// current().
#pragma once

#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

class QQuickItem;
class QQuickWindow;

namespace platform {

class Window
{
public:
    struct Options
    {
        QSize logicalSize; // empty: fit the screen at 9:16
        double scenePixelRatio = 0; // scene pixels per logical pixel; 0: the screen's
        QString title = QStringLiteral("Quillory");
    };

    Window();
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The window made last, or null.
    static Window* current();

    void show();
    // Restores, raises and activates the window (a second start of the program asked).
    void bringToFront();
    void close();

    QSize logicalSize() const;
    // The stage: the window's size in scene pixels.
    QSize sceneSize() const;
    double scenePixelRatio() const;
    // A rectangle in scene pixels as logical window coordinates, where native controls go.
    QRectF sceneToWindow(const QRectF& sceneRect) const;

    // The scene layer is sized and scaled so that its children work in scene pixels; the
    // scene engine attaches its item here. A press on it takes the focus away from text
    // fields.
    QQuickItem* sceneLayer() const;
    QQuickItem* nativeLayer() const;
    QQuickWindow* quickWindow() const;

    // A purple stage with a white card, for as long as no scene is attached.
    void showPlaceholderScene();

    // The largest 9:16 portrait size that fits comfortably into the available area.
    static QSize fittingSize(QSize available);

    struct Private;
    Private* d() const { return d_.get(); }

private:
    std::unique_ptr<Private> d_;
};

} // namespace platform
