// What the overlay tests share: a phone-sized application stand-in, the app's art, the
// display frames that step both the tweens and the scene, a record of the overlay events
// on the display root, and a clean registry and colour presets around each test.
#pragma once

#include <QStringList>

#include "framework/animation/BTween.h"
#include "framework/display/overlay/OrvelUIOverlay.h"
#include "framework/events/UIEvent.h"
#include "framework/settings/ColorPreset.h"
#include "framework/textures/TexturePack.h"
#include "platform/art/ArtLibrary.h"
#include "platform/base/Trace.h"
#include "platform/native/AppLifecycle.h"
#include "support/FakeApplication.h"
#include "support/QtPrinters.h"
#include "support/TestScene.h"

namespace overlay_test {

using testing_support::scene;

// Every pack whose pool is the section of an overlay of that class.
inline int packsOf(const QString& className)
{
    int count = 0;
    for (int n = 0; n < 1000; ++n)
        for (const char* sequence : {"0_assets", "1_assets", "button"})
            if (TexturePack::getTexturePack(
                    QString::number(n) + QLatin1Char('_') + className, QString::fromLatin1(sequence)))
                ++count;
    return count;
}

class OverlayTest : public testing_support::SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        platform::setTraceQuiet(true);
        // The window is a phone as wide as the scene, with the density such a phone has.
        app->viewport_size = QSizeF(testing_support::TestScene::kWidth, testing_support::TestScene::kHeight);
        app->screen_dpi = 401.0 * testing_support::TestScene::kWidth / 1242;
        static const bool artAdded = [] {
            platform::ArtLibrary::shared()->addFolder(QStringLiteral(QUILLORY_ART_DIR));
            return true;
        }();
        (void)artAdded;
        scene().root().addEventListener(
            UIEvent::UI_ADDED, platform::guarded(&owner(), [this] { events << UIEvent::UI_ADDED; }));
        scene().root().addEventListener(
            UIEvent::UI_REMOVED, platform::guarded(&owner(), [this] { events << UIEvent::UI_REMOVED; }));
    }
    void TearDown() override
    {
        scene().root().removeEventListeners(&owner());
        BTween::killCue();
        TexturePack::deleteAllTexturePacks();
        ColorPreset::reset();
        platform::AppLifecycle::instance().reset();
        SceneTest::TearDown();
        platform::setTraceQuiet(false);
    }

    // Display frames as the running app has them: the tweens step, then the scene draws.
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            BTween::processCue();
            scene().stepFrames(1);
        }
    }

    template <class T> platform::Ref<T> show(platform::Ref<T> overlay)
    {
        scene().root().addChild(overlay);
        return overlay;
    }

    static platform::Object& owner()
    {
        static auto holder = platform::make<platform::Object>();
        return *holder;
    }

    std::shared_ptr<FakeApplication> app = FakeApplication::install();
    QStringList events;
};

} // namespace overlay_test
