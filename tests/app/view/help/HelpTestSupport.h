// What the help, contact, tours and achievement view tests share: the app's manifest, art
// and texts on the test scene, the chrome and help classes, a signed-in member, server
// presets, the help and tours stores, and the flows the views start, recorded.
#pragma once

#include <QJsonArray>
#include <QTemporaryDir>

#include "AppTestSupport.h"
#include "ChromeTestSupport.h"

#include "app/controllers/HelpController.h"
#include "app/controllers/OnboardingController.h"
#include "app/controllers/PresetController.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ChromeClasses.h"
#include "app/view/chrome/ChromeOverlayClasses.h"
#include "app/view/chrome/WebViewFullScreen.h"
#include "app/view/help/HelpClasses.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"
#include "platform/storage/Storage.h"

namespace help_test {

using namespace chrome_test;
using app_test::RecordedFlow;

class HelpTest : public ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        platform::Storage::setAppRoot(dir.filePath(QStringLiteral("storage")));
        registerChromeClasses();
        registerChromeOverlayClasses();
        registerHelpClasses();
        AppReach::setUserController(users);
        presets->terms_url = QStringLiteral("https://www.quillory.example/terms");
        AppStores::setPresetController(presets);
        AppStores::setHelpController(help);
        AppStores::setOnboardingController(tours);
        member = platform::make<QuilloryUserData>();
        member->userId = QStringLiteral("41");
        member->email = QStringLiteral("maya@quillory.example");
        users->set_current_user(member);
        app->screen_dpi = 401.0 * testing_support::TestScene::kWidth / 1242;
        InputTextField::styles = ComponentsSection::read(
            entry_test::appManifest().value(QStringLiteral("components")).toObject());
        start();
    }
    void TearDown() override
    {
        ServiceFlow::clearLibrary();
        InputTextField::styles.reset();
        AppReach::reset();
        ChromeTest::TearDown();
    }

    template <class T> static Ref<T> find(const platform::Container& where)
    {
        for (const auto& child : where.children()) {
            if (auto found = std::dynamic_pointer_cast<T>(child))
                return found;
            if (auto box = std::dynamic_pointer_cast<platform::Container>(child))
                if (auto found = find<T>(*box))
                    return found;
        }
        return nullptr;
    }
    template <class T> Ref<T> onScreen()
    {
        const auto view = manager().getCurrentScreen();
        return view ? find<T>(*view) : nullptr;
    }
    Ref<WebViewFullScreen> webView()
    {
        return std::dynamic_pointer_cast<WebViewFullScreen>(manager().getCurrentUIOverlay());
    }
    void closeWebView()
    {
        if (const auto view = webView())
            view->close();
        frames(30);
    }
    // Topics as the list reply gives them; the first few with their text already in.
    void giveTopics(int count, int loaded = 0)
    {
        QJsonArray list;
        for (int i = 0; i < count; ++i)
            list.append(
                QJsonObject{{"id", QString::number(100 + i)}, {"title", QStringLiteral("Topic %1").arg(i)},
                    {"summary", QStringLiteral("What topic %1 is about.").arg(i)}});
        help->importListFromAPI(list);
        for (int i = 0; i < loaded; ++i)
            help->getHelpDataByIndex(i)->importItem(
                QJsonObject{{"content", QStringLiteral("<p>The whole of topic %1.</p>").arg(i)}});
    }
    Ref<ValueObject> showScreenWith(const QString& name, Ref<ValueObject> vo = make<ValueObject>())
    {
        show(name, {QStringLiteral("none")}, vo);
        frames(5);
        return vo;
    }

    QTemporaryDir dir;
    Ref<UserController> users = make<UserController>();
    Ref<PresetController> presets = make<PresetController>();
    Ref<HelpController> help = make<HelpController>();
    Ref<OnboardingController> tours = make<OnboardingController>();
    Ref<QuilloryUserData> member;
};

} // namespace help_test
