/*
 * Binds each overlay class to the text key under which OverlayRegistry holds it.
 */
#include "framework/display/overlay/OverlayClasses.h"

#include "framework/display/overlay/LongPickerTemplate1.h"
#include "framework/display/overlay/OrvelWebView.h"
#include "framework/display/overlay/PromptTemplate.h"

void registerOverlayClasses()
{
    OverlayRegistry::add<OrvelUIOverlay>(QStringLiteral("com.norvane.display.overlay.OrvelUIOverlay"));
    OverlayRegistry::add<OrvelWebView>(QStringLiteral("com.norvane.display.overlay.OrvelWebView"));
    // The key is the shared prefix with the template's number added, so a further numbered
    // template needs its own line here.
    OverlayRegistry::add<PromptTemplate1>(PromptEntry::TEMPLATE_PREFIX + QLatin1Char('1'));
    OverlayRegistry::add<PromptTemplate2>(PromptEntry::TEMPLATE_PREFIX + QLatin1Char('2'));
    OverlayRegistry::add<LongPickerTemplate1>(LongPickerEntry::TEMPLATE_PREFIX + QLatin1Char('1'));
}
