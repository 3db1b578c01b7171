// What the mission view tests share: the chrome tests' scene with the app's manifest, art
// and texts; a project with missions made from server JSON; a stand-in for the screen's
// body that packs a view's picture and builds it as the body does; and the sounds played.
#pragma once

#include <QJsonArray>

#include "AppTestSupport.h"
#include "ChromeTestSupport.h"
#include "StandInViews.h"

#include "app/data/AnswerComponentData.h"
#include "app/data/MissionComponentData.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/ShareComponentData.h"
#include "app/data/UploadComponentData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/missions/MissionClasses.h"
#include "app/view/missions/MissionComponent.h"
#include "app/view/missions/MissionReviewComponent.h"
#include "framework/animation/BTween.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/sound/OrvelSound.h"
#include "framework/textures/TexturePack.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/Quad.h"
#include "platform/storage/Storage.h"

namespace mission_test {

using app_test::RecordedFlow;
using platform::detached;
using platform::make;
using platform::Ref;
using testing_support::scene;

// Packs a view's picture as "<index>_comp" into its own section and builds the view on it.
class StandInBody : public DisplayItem
{
public:
    // The view makes its picture, the picture is packed under a name built from the index, and the
    // view is then built on that pack. Index 0 gives the sequence "0_comp" in the section
    // "0_views", so two views with different indexes never share a name.
    void stack(const Ref<MissionComponent>& view, int index)
    {
        const auto picture = view->create();
        const QString name = QString::number(index) + QStringLiteral("_comp");
        Ref<TexturePack> pack;
        if (picture) {
            // The picture must bear its name before it is packed, because the pack is looked up by
            // that name straight afterwards.
            picture->sequence = name;
            optimizeSprites({picture}, QString::number(index) + QStringLiteral("_views"));
            pack = getTexturePackBySequence(name, QString::number(index) + QStringLiteral("_views"));
        }
        // A view without a picture gets an empty pack and an empty name, never a name that leads
        // to no pack.
        view->construct(pack, pack ? name : QString());
        // The body's height is read before the view is added, so the view lands below the earlier
        // ones and its own height does not count.
        view->setY(height());
        addChild(view);
    }
};

inline QJsonObject textComponent(
    int id, bool required, const QString& label = QStringLiteral("Your favourite blend"))
{
    return QJsonObject{{"type", "input_text_field"}, {"id", id},
        {"attributes", QJsonObject{{"label", label}, {"required", required}}}};
}

class MissionViewsTest : public chrome_test::ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        // Stored files go into the test's temporary directory, so they vanish with the fixture and
        // cannot leak into another test.
        platform::Storage::setAppRoot(dir.filePath(QStringLiteral("storage")));
        member->id = QStringLiteral("4711");
        users->set_current_user(member);
        AppReach::setUserController(users);
        start();
        // Derived fixtures make their recorders after this SetUp; made earlier, they would be
        // swept away here.
        ServiceFlow::clearLibrary();
        // Only the file name of a sound is kept, and the null playback means that nothing is
        // heard.
        OrvelSound::setPlayer([this](const QUrl& url, double, int) {
            sounds << url.fileName();
            return Ref<platform::SoundPlayback>();
        });
        project->importFromObject(
            QJsonObject{{"id", 101}, {"name", "Morning Roast"}, {"starts_at", "2024-06-01"}}, "active");
        scene().root().addChild(body_);
    }
    void TearDown() override
    {
        body_->removeFromParent();
        // The player captured this fixture and must be dropped before it is destroyed.
        OrvelSound::setPlayer({});
        ServiceFlow::clearLibrary();
        BTween::killCue();
        AppReach::reset();
        ChromeTest::TearDown();
    }

    // A mission of the project holding the components, in this order.
    Ref<ProjectMissionData> missionWith(
        const QJsonArray& components, const char* status = "started", int id = 1002)
    {
        auto m = make<ProjectMissionData>(project);
        m->importFromObject(QJsonObject{
            {"id", id}, {"name", "Your first cup"}, {"status", status}, {"components", components}});
        missions.push_back(m);
        // The project's list is made with the first mission; later calls add to the same list, so
        // a test may call this repeatedly.
        if (!project->missions)
            project->missions.emplace();
        project->missions->append(m);
        return m;
    }

    // The index counts components in the order given to missionWith, from 0.
    MissionComponentValues valuesOf(const Ref<ProjectMissionData>& m, int index) const
    {
        return {project, m, m->components->at(index)};
    }

    QTemporaryDir dir;
    Ref<UserController> users = make<UserController>();
    Ref<QuilloryUserData> member = make<QuilloryUserData>();
    QStringList sounds;
    Ref<ProjectData> project = make<ProjectData>();
    std::vector<Ref<ProjectMissionData>> missions;
    Ref<StandInBody> body_ = make<StandInBody>();
};

} // namespace mission_test
