// What the help, contact, tours and achievement view tests share: the signed-in views' test
// support with the help classes, the terms page among the presets, and the help and tours
// stores.
#pragma once

#include <QJsonArray>

#include "SignedInViewSupport.h"

#include "app/controllers/HelpController.h"
#include "app/controllers/OnboardingController.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/help/HelpClasses.h"
#include "framework/display/components/OrvelButton.h"

namespace help_test {

using namespace chrome_test;
using app_test::RecordedFlow;

class HelpTest : public SignedInViewTest
{
protected:
    void SetUp() override
    {
        SignedInViewTest::SetUp();
        registerHelpClasses();
        presets->terms_url = QStringLiteral("https://www.quillory.example/terms");
        AppStores::setHelpController(help);
        AppStores::setOnboardingController(tours);
        start();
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

    Ref<HelpController> help = make<HelpController>();
    Ref<OnboardingController> tours = make<OnboardingController>();
};

} // namespace help_test
