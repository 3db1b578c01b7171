// The app's in-app browser, the overlay behind the manifest key "web_view": a turquoise
// header with the logo and a close button slides up over the whole app area with a white
// page below it; once in place the system's web view loads the address over the page while
// a faint bar creeps across the header. When the opener names a redirect address, the
// first navigation to it closes the browser and hands the opener its query parameters
// (the Facebook web share dialog reports its outcome that way).
//
// build() takes (url: QString or QUrl, onClose, redirect_url: QString). onClose is either
// a platform::Action or a Closed callback; it runs once the overlay has gone.
#pragma once

#include <QJsonObject>
#include <QUrl>
#include <optional>

#include "framework/display/overlay/OrvelUIOverlay.h"

namespace platform {
class Container;
class Image;
class NativeWebView;
class Quad;
} // namespace platform
class BTween;
class OrvelButton;

class WebViewFullScreen : public OrvelUIOverlay
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.ui.WebViewFullScreen")};
    static inline const QString CLOSE_ART{QStringLiteral("mc_achievementui_closebutton")};
    static inline const QString LOGO_ART{QStringLiteral("mc_logo6")};
    static constexpr int kSlideFrames = 10;
    static constexpr int kBarFinishFrames = 10;
    static constexpr double kHeaderHeight = 160;
    static constexpr quint32 kHeaderColor = 0x34BEC2;
    static constexpr quint32 kPageColor = 0xFFFFFF;
    static constexpr double kBarAlpha = 0.1;
    // The bar creeps towards this share of the width while a page loads.
    static constexpr double kBarCreepTarget = 0.9;
    static constexpr double kBarCreepDivisor = 200;

    // The redirect's query parameters; nothing when the member closed the page.
    using Closed = platform::Callback<void(const std::optional<QJsonObject>& parameters)>;

    explicit WebViewFullScreen(const QJsonObject& entry = {});

    void build(const BuildArguments& args) override;
    void build(const QUrl& url, Closed onClose, const QString& redirect_url = {});

    // Takes the page away and slides out; once only, and also while sliding in.
    void close();

    // The parameters of the text after the first "?" (up to a second one): keys before the
    // first "=", values up to a second "=", undecoded; a later key replaces an earlier one.
    static QJsonObject redirectParameters(const QString& location);

    const QUrl& url() const { return url_; }
    const QString& redirect_url() const { return redirectUrl_; }
    platform::Ref<platform::Container> content() const { return content_; }
    platform::Ref<platform::Container> header() const { return header_; }
    platform::Ref<platform::Quad> page() const { return page_; }
    platform::Ref<OrvelButton> closeButton() const { return closeButton_; }
    // Present only while a page loads and while the bar runs out.
    platform::Ref<platform::Image> loadBar() const { return loadBar_; }
    platform::Ref<platform::NativeWebView> nativeView() const { return native_; }

protected:
    void onRemove() override;

private:
    void drawArt();
    void addHeader();
    void addPage();
    void slideIn();
    void openPage();
    void startLoadBar();
    void creepLoadBar();
    void finishLoadBar();
    void stopLoadBar();
    void onLocation(const QUrl& location);
    void closeWith(std::optional<QJsonObject> parameters);
    void dropNativeView();

    QUrl url_;
    QString redirectUrl_;
    Closed onClose_;
    bool closeRequested_ = false;
    platform::Ref<platform::Container> content_;
    platform::Ref<platform::Container> header_;
    platform::Ref<platform::Quad> page_;
    platform::Ref<OrvelButton> closeButton_;
    platform::Ref<platform::Image> loadBar_;
    platform::Ref<platform::NativeWebView> native_;
};
