// The inset in-app browser, which a manifest may name as the "web_view" overlay instead of
// the full-screen one: a white panel slides up inside the layout gutters under a grey
// hatched band, with the close button standing at the stage's top right; once in place the
// system's web view loads the address inside the panel. No load bar, no redirect capture.
//
// build() takes (url: QString or QUrl, onClose: platform::Action), called once the overlay
// has gone.
#pragma once

#include <QUrl>

#include "framework/display/overlay/OrvelUIOverlay.h"

namespace platform {
class Image;
class NativeWebView;
class Quad;
} // namespace platform
class OrvelButton;

class WebView : public OrvelUIOverlay
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.ui.WebView")};
    static inline const QString CLOSE_ART{QStringLiteral("mc_webview_closebutton")};
    static inline const QString HATCH_ART{QStringLiteral("mc_crosshatch")};
    static constexpr int kSlideFrames = 10;
    static constexpr quint32 kPanelColor = 0xFFFFFF;
    static constexpr double kHatchAlpha = 0.25;
    static constexpr double kCloseInset = 5;

    explicit WebView(const QJsonObject& entry = {});

    void build(const BuildArguments& args) override;
    void build(const QUrl& url, platform::Action onClose = {});

    // Takes the page away and slides out; once only, and also while sliding in.
    void close();

    const QUrl& url() const { return url_; }
    // The gutters' sum in device pixels.
    double gutters() const { return gutters_; }
    platform::Ref<platform::Quad> panel() const { return panel_; }
    platform::Ref<platform::Image> band() const { return band_; }
    platform::Ref<OrvelButton> closeButton() const { return closeButton_; }
    platform::Ref<platform::NativeWebView> nativeView() const { return native_; }

protected:
    void onRemove() override;

private:
    void addPanel();
    void drawArt();
    void addBandAndButton();
    void slideIn();
    void openPage();
    void dropNativeView();

    QUrl url_;
    platform::Action onClose_;
    double gutters_ = 0;
    double panelTop_ = 0;
    bool closeRequested_ = false;
    platform::Ref<platform::Quad> panel_;
    platform::Ref<platform::Image> band_;
    platform::Ref<OrvelButton> closeButton_;
    platform::Ref<platform::NativeWebView> native_;
};
