// What the tests of the answer, content and barcode views of a mission share: a started
// mission of a project built from server components, each view made, drawn, packed and
// placed as the mission screen's body does it, and the answers it saves as they leave.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "AppTestSupport.h"
#include "ChromeTestSupport.h"

#include "app/data/MissionComponentData.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/ProjectStatus.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/missions/MissionComponent.h"
#include "app/view/missions/MissionComponentClassesA.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/components/InputTextField.h"
#include "framework/extension/ScannerBridge.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/textures/TexturePack.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "platform/base/Clock.h"
#include "platform/device/ScriptedExtensions.h"

namespace answer_views_test {

using namespace chrome_test;
using platform::make;
using platform::Ref;

inline QJsonObject component(const char* type, const QJsonObject& attributes,
    const QJsonValue& answer = QJsonValue::Undefined, int id = 7)
{
    QJsonObject c{{"type", type}, {"id", id}, {"attributes", attributes}};
    if (!answer.isUndefined())
        c.insert("answer", answer);
    return c;
}

class AnswerViewTest : public ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        registerAnswerComponentClasses();
        platform::Clock::instance().setWallClock(QDateTime(QDate(2026, 12, 1), QTime(12, 0)));
        project->importFromObject(QJsonObject{{"id", 3}, {"name", "Morning Roast"},
                                      {"starts_at", "2017-03-01"}, {"ends_at", "2099-04-30"}},
            "active");
        project->status = ProjectStatus::STARTED;
        start();
        InputTextField::styles = ComponentsSection::read(
            entry_test::appManifest().value(QStringLiteral("components")).toObject());
    }
    void TearDown() override
    {
        ServiceFlow::clearLibrary();
        InputTextField::styles.reset();
        ScannerBridge::reset();
        ChromeTest::TearDown();
    }

    // A mission of the project holding these components, in this state.
    Ref<ProjectMissionData> missionWith(const QJsonArray& components, const char* status = "started")
    {
        mission = make<ProjectMissionData>(project);
        mission->importFromObject(QJsonObject{
            {"id", 40}, {"name", "Your first cup"}, {"status", status}, {"components", components}});
        return mission;
    }

    // The view of the mission's component at that place, made as the body makes it.
    template <class T = MissionComponent> Ref<T> view(int index = 0, double y = 0)
    {
        const auto record = mission->components->value(index);
        auto made = MissionComponent::createFor({project, mission, record});
        EXPECT_TRUE(made) << "no view for " << (record ? record->COMPONENT().toStdString() : "nothing");
        if (!made)
            return nullptr;
        Ref<TexturePack> pack;
        QString sequence;
        if (const auto drawn = made->create()) {
            sequence = QString::number(index) + QStringLiteral("_comp");
            drawn->sequence = sequence;
            pack = TexturePack::createFromHelper({drawn}, QStringLiteral("test_mission_body"));
            packs.push_back(pack);
        }
        made->construct(pack, sequence);
        made->setY(y);
        scene().root().addChild(made);
        frames(3);
        return std::dynamic_pointer_cast<T>(made);
    }

    // Several views stacked one under another, as the screen shows them.
    std::vector<Ref<MissionComponent>> stack(double gap = 20)
    {
        std::vector<Ref<MissionComponent>> out;
        double y = 10;
        for (int i = 0; i < mission->components->size(); ++i) {
            auto v = view(i, y);
            if (!v)
                continue;
            y += v->height() + gap;
            out.push_back(v);
        }
        return out;
    }

    // The answers the views saved, oldest first.
    QJsonArray saved() const
    {
        QJsonArray out;
        for (int i = 0; i < actions.count(); ++i)
            out.append(actions.values(i).value<QJsonValue>(2));
        return out;
    }
    QJsonValue lastSaved() const { return actions.count() ? saved().last() : QJsonValue::Undefined; }

    // The dialog and scanner extensions scripted, and their bridges up.
    platform::ScriptedExtensions& scriptedDevice()
    {
        NativeApplicationUtils::setDescriptorProvider(platform::detached([] {
            return QStringLiteral("<application><id>app.quillory</id><versionNumber>1.0.0</versionNumber>"
                                  "<extensions><extensionID>%1</extensionID><extensionID>%2</extensionID>"
                                  "</extensions></application>")
                .arg(platform::ExtensionId::Dialogs, platform::ExtensionId::Scanner);
        }));
        auto& device = platform::DeviceExtensions::instance().useScripted();
        DialogBridge::init();
        ScannerBridge::init();
        return device;
    }

    app_test::RecordedFlow actions{ServiceFlowMap::ACTION_MISSION};
    Ref<ProjectData> project = make<ProjectData>();
    Ref<ProjectMissionData> mission;
    std::vector<Ref<TexturePack>> packs;
};

} // namespace answer_views_test
