// What the tests of the app's overlays share: the app's manifest, art and texts over the
// test scene with its screen manager and component factory, the overlay classes
// registered, a storage folder of their own, the sounds heard, and a stand-in for the post
// flow that answers when the test says so.
#pragma once

#include <QTemporaryDir>

#include "../../screens/EntryScreensSupport.h"
#include "app/view/chrome/ChromeOverlayClasses.h"
#include "framework/display/components/InputTextField.h"
#include "framework/services/remote/BaseService.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/sound/OrvelSound.h"
#include "platform/storage/Storage.h"

namespace chrome_test {

using namespace entry_test;

// The post flow's one step: it keeps what it was given and waits for the test's answer.
class HeldPostService : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("HeldPostService")};
    static inline std::vector<platform::Ref<HeldPostService>> held;
    using BaseService::BaseService;

    bool execute(const BuildArguments& values) override
    {
        args = values;
        held.push_back(self<HeldPostService>());
        return true;
    }
    void succeed() { endSequence(); }
    void fail() { handleFailure(); }

    BuildArguments args;
};

class ChromeOverlaysTest : public EntryScreensTest
{
protected:
    void SetUp() override
    {
        EntryScreensTest::SetUp();
        platform::Storage::setAppRoot(dir.filePath(QStringLiteral("storage")));
        registerChromeOverlayClasses();
        // Input fields read their styles from the running app's manifest, which tests lack.
        InputTextField::styles
            = ComponentsSection::read(appManifest().value(QStringLiteral("components")).toObject());
        ServiceFlow::clearLibrary();
        auto flow = make<ServiceFlow>(QStringLiteral("postToFacebook"));
        flow->addCall<HeldPostService>();
        flow->addToLibrary();
        OrvelSound::setPlayer([this](const QUrl& url, double, int) {
            sounds << url.fileName();
            return Ref<platform::SoundPlayback>();
        });
    }
    void TearDown() override
    {
        HeldPostService::held.clear();
        InputTextField::styles.reset();
        ServiceFlow::clearLibrary();
        OrvelSound::setPlayer({});
        EntryScreensTest::TearDown();
    }

    QTemporaryDir dir;
    QStringList sounds;
};

} // namespace chrome_test
