// What the chrome tests share: the entry screens' test support (the app's manifest, art and
// texts over a test scene with a screen manager and component factory), the chrome's classes
// registered, and components made as a screen's group makes them.
#pragma once

#include "EntryScreensSupport.h"

#include "app/screens/ComponentStackClasses.h"
#include "app/view/chrome/BlockClasses.h"
#include "framework/display/components/CustomComponent.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/overlay/OrvelUIOverlay.h"
#include "framework/utils/OutsideLinks.h"

namespace chrome_test {

using platform::make;
using platform::Ref;
using testing_support::scene;

class ChromeTest : public entry_test::EntryScreensTest
{
protected:
    void SetUp() override
    {
        EntryScreensTest::SetUp();
        registerComponentStackClasses();
        registerBlockClasses();
        OutsideLinks::setWebViewOpener(
            platform::guarded(owner, [this](const QUrl& url) { webViewOpened << url; }));
        OutsideLinks::setSystemOpener(
            platform::guarded(owner, [this](const QUrl& url) { systemOpened << url; }));
    }
    void TearDown() override
    {
        OutsideLinks::setWebViewOpener({});
        OutsideLinks::setSystemOpener({});
        EntryScreensTest::TearDown();
    }

    // Made by class path as a screen's group makes it, and put on the stage.
    template <class T>
    Ref<T> place(const QString& classPath, const QJsonObject& values = {}, const Ref<ValueObject>& vo = {})
    {
        auto made = std::dynamic_pointer_cast<T>(
            CustomComponent::createInGroup(classPath, values, QStringLiteral("body"), vo));
        if (made)
            scene().root().addChild(made);
        return made;
    }

    static IComponentManager& factory() { return *DisplayServices::components.lock(); }

    double scaled(double design) const { return design * testing_support::TestScene::kWidth / 1242.0; }

    Ref<framework_test::Owner> owner = make<framework_test::Owner>();
    QList<QUrl> webViewOpened;
    QList<QUrl> systemOpened;
};

// Stands in for an overlay the view under test opens (a viewer, a web page, a help card):
// remembers what each was opened with.
class OverlayStandIn : public OrvelUIOverlay
{
public:
    explicit OverlayStandIn(const QJsonObject& entry)
        : OrvelUIOverlay(entry)
    { }
    void build(const BuildArguments& args) override
    {
        opened().push_back(args);
        OrvelUIOverlay::build(args);
    }
    static std::vector<BuildArguments>& opened()
    {
        static std::vector<BuildArguments> list;
        return list;
    }
};

} // namespace chrome_test
