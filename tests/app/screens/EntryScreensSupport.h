// What the entry screen tests share: the app's own manifest, art and texts over the test
// scene with a screen manager and a component factory, and the entry classes registered.
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include "app/controllers/AppStores.h"
#include "app/screens/EntryScreenClasses.h"
#include "framework/display/ScreenTestSupport.h"
#include "framework/display/components/ComponentArt.h"
#include "framework/display/components/ComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/screen/HeaderTemplate.h"
#include "framework/extension/DialogBridge.h"
#include "framework/settings/Language.h"
#include "framework/utils/ClassLookup.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/device/DeviceExtensions.h"
#include "platform/device/ScriptedExtensions.h"
#include "platform/scene/Image.h"
#include "support/AppAssets.h"

namespace entry_test {

using platform::make;
using platform::Ref;
using testing_support::scene;

inline QJsonObject appManifest()
{
    QFile file(QStringLiteral(QUILLORY_ASSETS_DIR "/lib/manifest.json"));
    file.open(QIODevice::ReadOnly);
    // A file that could not be read parses to an empty object, so the mistake shows up later as a
    // manifest without screens.
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The manifest with the presets of one screen changed by edit.
template <class Edit> QJsonObject manifestWith(const QString& screen, Edit edit)
{
    // The JSON objects and arrays are copies, so a change deep inside reaches the manifest only
    // when each level is put back in turn: presets, entry, views, screens. If no entry has the
    // name, edit is not called and the manifest returns unchanged.
    QJsonObject manifest = appManifest();
    QJsonObject screens = manifest.value(QStringLiteral("screens")).toObject();
    QJsonArray views = screens.value(QStringLiteral("views")).toArray();
    for (int i = 0; i < views.size(); ++i) {
        QJsonObject entry = views.at(i).toObject();
        if (entry.value(QStringLiteral("name")).toString() != screen)
            continue;
        QJsonObject presets = entry.value(QStringLiteral("presets")).toObject();
        edit(presets);
        entry.insert(QStringLiteral("presets"), presets);
        views.replace(i, entry);
    }
    screens.insert(QStringLiteral("views"), views);
    manifest.insert(QStringLiteral("screens"), screens);
    return manifest;
}

// SetUp registers classes and resets shared state, but shows nothing. A test may first set a
// descriptor or script the dialogs, then calls start(), then showScreen(), and lets time pass with
// frames().
class EntryScreensTest : public screens_test::ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        registerFrameworkClasses();
        HeaderTemplate::registerClass();
        registerEntryScreenClasses();
        testing_support::useAppArtAndTexts();
        // Undoes a scripted set that an earlier test may have left in the shared instance.
        platform::DeviceExtensions::instance().useDesktop();
        DialogBridge::reset();
        AppStores::reset();
    }
    void TearDown() override
    {
        DisplayServices::components.reset();
        // The source set in start() captures this fixture, so it must be cleared before the
        // fixture is destroyed.
        ComponentArt::setManifestSource({});
        DialogBridge::reset();
        AppStores::reset();
        NativeApplicationUtils::setDescriptorProvider(nullptr);
        // The engine is shared by the tests, so a test that turned this off does not affect the
        // next.
        platform::Engine::instance().setSkipUnchangedFrames(true);
        ScreensTest::TearDown();
    }

    // Starts the manager on the document, with its globals and component factory.
    ScreenManager& start(QJsonObject document = appManifest())
    {
        // The document is kept in a member because the art source reads it again on each call,
        // long after start() has returned.
        document_ = std::move(document);
        OrvelGlobals::build(document_);
        ComponentArt::setManifestSource([this] { return std::optional<QJsonObject>(document_); });
        // Globals, art source and factory are in place before the manager starts, as the screens
        // it builds draw on them.
        DisplayServices::components = factory_;
        return manager(document_);
    }

    // Display frames, the tweens stepped as the engine does.
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            // Tweens move before the scene's frame, so the frame already shows their new values.
            BTween::processCue();
            scene().stepFrames(1);
        }
    }

    // The dialog extension scripted, and the bridge up on it.
    platform::ScriptedDialogs& scriptedDialogs()
    {
        // The descriptor lists the dialog extension and the scripted set is chosen before init(),
        // so that the bridge finds both when it comes up.
        NativeApplicationUtils::setDescriptorProvider(platform::detached([] {
            return QStringLiteral("<application><id>app.quillory</id><versionNumber>1.0.0</versionNumber>"
                                  "<extensions><extensionID>%1</extensionID></extensions></application>")
                .arg(platform::ExtensionId::Dialogs);
        }));
        // A plain pointer into the scripted set, which keeps ownership; the caller must not hold
        // it beyond the test.
        auto* dialogs = platform::DeviceExtensions::instance().useScripted().dialogs.get();
        DialogBridge::init();
        return *dialogs;
    }

    // The application's descriptor names this version.
    static void describeApp(const QString& version)
    {
        // The version is captured by value, because the provider is called after this method's
        // parameter is gone.
        NativeApplicationUtils::setDescriptorProvider(platform::detached([version] {
            return QStringLiteral("<application><id>app.quillory</id><versionNumber>%1</versionNumber>"
                                  "</application>")
                .arg(version);
        }));
    }

    template <class T> Ref<T> showScreen(const QString& name)
    {
        // Null when the screen is of another class than T.
        return std::dynamic_pointer_cast<T>(show(name));
    }

    // Direct children in display order; buttons nested deeper are not found.
    static std::vector<Ref<OrvelButton>> buttonsOf(const platform::Container& group)
    {
        std::vector<Ref<OrvelButton>> found;
        for (const auto& child : group.children())
            if (auto button = std::dynamic_pointer_cast<OrvelButton>(child))
                found.push_back(button);
        return found;
    }

    // Turns a length of the 1242 wide design into scene pixels: 100 becomes 50 on a scene 621
    // wide.
    double scaled(double design) const { return design * testing_support::TestScene::kWidth / 1242.0; }

private:
    QJsonObject document_;
    // Made anew for each test, but not in use until start() installs it.
    Ref<ComponentManager> factory_ = make<ComponentManager>();
};

} // namespace entry_test
