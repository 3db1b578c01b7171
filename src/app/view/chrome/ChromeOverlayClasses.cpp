/*
 * Ties three overlays to their class paths and hands the post composer a maker function, so that
 * the composer can open the panel without knowing its view class.
 */
#include "app/view/chrome/ChromeOverlayClasses.h"

#include "app/net/FacebookPostComposer.h"
#include "app/view/chrome/FacebookPostUI.h"
#include "app/view/chrome/VideoUI.h"
#include "app/view/chrome/WebView.h"
#include "app/view/chrome/WebViewFullScreen.h"

void registerChromeOverlayClasses()
{
    OverlayRegistry::add<WebViewFullScreen>(WebViewFullScreen::CLASS_PATH);
    OverlayRegistry::add<WebView>(WebView::CLASS_PATH);
    OverlayRegistry::add<VideoUI>(VideoUI::CLASS_PATH);
    FacebookPostComposer::setMaker(
        [](const platform::Ref<FacebookSharePayload>& payload, platform::Action onSubmit,
            platform::Action onClose) -> platform::Ref<DisplayItem> {
            // Both callbacks arrive by value and are moved on into the panel.
            return platform::make<FacebookPostUI>(payload, std::move(onSubmit), std::move(onClose));
        });
}
