// The framework's in-app page: a white panel slides up over the dimmed screen with a close
// button below it, and once the panel is in place the system's web view is laid over it
// and loads the address. The close button, or the Back key once the page shows, takes the
// page away and fades the overlay out; the caller hears of it once the overlay has gone.
//
// build() takes (url: QUrl or QString, onClose: platform::Action). The close button is drawn
// from button definition 0 of the manifest's components, labelled by the entry's
// close_button language field (unlabelled without one).
#pragma once

#include <QUrl>

#include "framework/display/overlay/OrvelUIOverlay.h"

namespace platform {
class NativeWebView;
class Quad;
} // namespace platform
class OrvelButton;

class OrvelWebView : public OrvelUIOverlay
{
public:
    static constexpr int kSlideFrames = 10;
    static constexpr int kCloseButtonDefinition = 0;
    static constexpr quint32 kPanelColor = 0xFFFFFF;

    explicit OrvelWebView(const QJsonObject& entry = {});

    void build(const BuildArguments& args) override;
    void build(const QUrl& url, platform::Action onClose = {});

    // Takes the page away and fades out; nothing before the page shows or once closing.
    void close();

    const QUrl& url() const { return url_; }
    platform::Ref<platform::Quad> panel() const { return panel_; }
    platform::Ref<OrvelButton> closeButton() const { return closeButton_; }
    // The system's view while the page shows.
    platform::Ref<platform::NativeWebView> nativeView() const { return native_; }

protected:
    void onRemove() override;

private:
    void addPanel();
    void addCloseButton();
    void slideIn();
    void showPage();
    void dropNativeView();

    QString closeLabel_;
    QUrl url_;
    platform::Action onClose_;
    platform::Ref<platform::Quad> panel_;
    platform::Ref<OrvelButton> closeButton_;
    platform::Ref<platform::NativeWebView> native_;
};
