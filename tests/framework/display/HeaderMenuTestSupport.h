// What the header and menu tests share: a phone-sized application over the test scene,
// the manifest's scaling and layout, the app's art and texts, and a clean registry.
#pragma once

#include "framework/animation/BTween.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/settings/Language.h"
#include "framework/textures/TexturePack.h"
#include "platform/art/ArtLibrary.h"
#include "platform/base/Clock.h"
#include "platform/base/Trace.h"
#include "support/AppAssets.h"
#include "support/FakeApplication.h"
#include "support/TestScene.h"

namespace header_menu_test {

using testing_support::scene;

class ChromeTest : public testing_support::SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        platform::setTraceQuiet(true);
        platform::Clock::instance().setManual(true);
        app->viewport_size = QSizeF(testing_support::TestScene::kWidth, testing_support::TestScene::kHeight);
        OrvelGlobals::build(QJsonObject{{QStringLiteral("globals"),
            QJsonObject{{QStringLiteral("scaling"), QJsonObject{}},
                {QStringLiteral("layout"),
                    QJsonObject{
                        {QStringLiteral("gutter_left"), 50}, {QStringLiteral("gutter_right"), 50}}}}}});
        testing_support::useAppArtAndTexts();
    }
    void TearDown() override
    {
        BTween::killCue();
        TexturePack::deleteAllTexturePacks();
        OrvelGlobals::instance.reset();
        SceneTest::TearDown();
        platform::flushDeferredDeletes();
        platform::setTraceQuiet(false);
    }

    // Display frames, as the per-frame engine runs them, each drawn.
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            BTween::processCue();
            scene().stepFrames(1);
        }
    }

    std::shared_ptr<FakeApplication> app = FakeApplication::install();
};

} // namespace header_menu_test
