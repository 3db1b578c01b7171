// Hands a photo to the Instagram app through a file in the storage folder "bridgeshare",
// tells the caller when the member comes back, and opens the Instagram app, over the
// device's share extension.
//
// While the member is away a dark cover lies over the whole app; coming back takes it away,
// lets the photo go, empties the folder and calls the caller once. On Android the return is
// the app's next activation; on iOS it is the share view closing, a second later.
//
// One process-wide instance, made by init() at start-up when the extension is there.
#pragma once

#include <QImage>
#include <QString>

#include "platform/base/Callback.h"
#include "platform/device/ShareExtension.h"

namespace platform {
class Quad;
}

class ShareBridge : public platform::Object
{
public:
    static inline const QString NAMESPACE{QStringLiteral("app.quillory.extension.Share")};
    static inline const QString SHARE_FOLDER{QStringLiteral("bridgeshare")};

    static void init();
    static bool initialized();
    static platform::Ref<ShareBridge> instance();
    // Back to before init() (tests).
    static void reset();

    explicit ShareBridge(platform::Ref<platform::ShareExtension> extension);

    // False, and nothing else, when the Instagram app is not installed. With
    // disposeOnReturnFromApp the bridge holds the photo until the member is back; a callback
    // given replaces the one held, none keeps it.
    bool shareImageToInstagram(
        const QImage& bmd, bool disposeOnReturnFromApp = true, platform::Action callback = nullptr);
    // False when the Instagram app is not installed.
    bool openInstagram();

    // What waits for the member's return.
    QImage bitmapdata;
    platform::Action onReturnToApp;

    // The Instagram app as each system names it.
    static platform::ShareTarget instagram();

private:
    void shareClosed();
    void returnToApp();
    void emptyShareFolder();

    platform::Ref<platform::ShareExtension> extension_;
    platform::Ref<platform::Quad> cover_;
};
