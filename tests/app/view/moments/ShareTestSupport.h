// What the tests of moment sharing share: the app's manifest, art and texts over the test
// scene with its screen manager and component factory, the share classes registered, and
// the sounds heard.
#pragma once

#include "../../screens/EntryScreensSupport.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMomentData.h"
#include "app/view/moments/ShareClasses.h"
#include "framework/sound/OrvelSound.h"

namespace share_test {

using namespace entry_test;

// Pictures are looked at at phone size.
inline const QSize kShotSize{540, 960};

class ShareViewsTest : public EntryScreensTest
{
protected:
    void SetUp() override
    {
        EntryScreensTest::SetUp();
        registerShareClasses();
        OrvelSound::setPlayer([this](const QUrl& url, double, int) {
            sounds << url.fileName();
            return Ref<platform::SoundPlayback>();
        });
    }
    void TearDown() override
    {
        OrvelSound::setPlayer({});
        EntryScreensTest::TearDown();
    }

    // A project with its shares so far and its share targets per network.
    static Ref<ProjectData> project(int facebook, int instagram, int facebookTarget, int instagramTarget)
    {
        auto pd = make<ProjectData>();
        pd->id = QStringLiteral("1001");
        pd->name = QStringLiteral("Morning Roast");
        pd->share_data = make<ProjectShareData>();
        pd->share_data->facebook = facebook;
        pd->share_data->instagram = instagram;
        pd->share_target = make<ProjectShareData>();
        pd->share_target->facebook = facebookTarget;
        pd->share_target->instagram = instagramTarget;
        return pd;
    }

    static Ref<ProjectMomentData> moment(const QString& id, int facebookPoints = 0, int instagramPoints = 0)
    {
        auto pmd = make<ProjectMomentData>();
        pmd->id = id;
        pmd->image = QStringLiteral("https://quillory.example/moments/%1.jpg").arg(id);
        pmd->thumb = QStringLiteral("https://quillory.example/moments/%1_thumb.jpg").arg(id);
        pmd->max_share_points = 1500;
        pmd->min_share_points = 100;
        pmd->decay = 60;
        pmd->share_points->facebook = facebookPoints;
        pmd->share_points->instagram = instagramPoints;
        return pmd;
    }

    QStringList sounds;
};

} // namespace share_test
