// What the profile view tests share: the signed-in views' test support with the profile
// classes, a web-page token for the member and the member pages among the presets.
#pragma once

#include "SignedInViewSupport.h"

#include "app/net/ServiceFlowMap.h"
#include "app/view/profile/ProfileClasses.h"
#include "platform/storage/SecretStore.h"

namespace profile_test {

using namespace chrome_test;
using app_test::RecordedFlow;

inline const QString kToken = QStringLiteral("tok-7f3a");

class ProfileTest : public SignedInViewTest
{
protected:
    void SetUp() override
    {
        SignedInViewTest::SetUp();
        platform::SecretStore::resetApp();
        registerProfileClasses();
        presets->brennly_content_url = QStringLiteral("https://pages.quillory.example/me?t=");
        presets->facebook_connect_url = QStringLiteral("https://pages.quillory.example/fb?t=");
        presets->instagram_connect_url = QStringLiteral("https://pages.quillory.example/ig?t=");
        member->brennly_token = kToken;
        start();
    }
    void TearDown() override
    {
        platform::SecretStore::resetApp();
        SignedInViewTest::TearDown();
    }

    // Logs and the debug output never carry the member's token.
    static bool tokenLogged() { return DebugUtils::logText().contains(kToken); }
};

} // namespace profile_test
