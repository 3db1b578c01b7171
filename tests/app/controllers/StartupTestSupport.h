// The start-up, link and push tests: the application controller started against the
// stand-in screen system, flows that record their runs, the scripted device extensions
// with every extension packaged, and a storage folder of the test's own.
#pragma once

#include <QJsonObject>

#include "app/AppTestSupport.h"
#include "app/controllers/AppHooks.h"
#include "app/controllers/AppStores.h"
#include "app/controllers/ApplicationController.h"
#include "app/data/SettingsData.h"
#include "app/net/FacebookPostComposer.h"
#include "app/net/ServiceFlowMap.h"
#include "framework/DeviceBridges.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "platform/device/ScriptedExtensions.h"
#include "platform/native/AppLifecycle.h"

namespace startup_test {

using platform::make;
using platform::Ref;

using framework_test::resetBridges;

// The recorded flows are members and so exist before SetUp runs. A derived fixture that overrides
// SetUp has to call this one first and may start the app after it.
struct StartupTest : app_test::AppTest
{
    void SetUp() override
    {
        AppTest::SetUp();
        // The provider is global and outlives the test unless it is taken back, which TearDown
        // does with nullptr.
        NativeApplicationUtils::setDescriptorProvider(
            guarded(owner, [] { return framework_test::descriptorWith(framework_test::allExtensions()); }));
        // The scripted set is chosen before the bridges are reset, so that bridges used from then
        // on meet the scripted devices. The pointer is borrowed and serves until TearDown returns
        // to the desktop set.
        scripted = &platform::DeviceExtensions::instance().useScripted();
        resetBridges();
        RemoteService::reset();
    }
    void TearDown() override
    {
        // The controller goes first, while the bridges, stores and hooks it works with are still
        // there, and the base comes last, in reverse of SetUp.
        ApplicationController::reset();
        resetBridges();
        AppStores::reset();
        AppHooks::reset();
        platform::AppLifecycle::instance().reset();
        NativeApplicationUtils::setDescriptorProvider(nullptr);
        platform::DeviceExtensions::instance().useDesktop();
        RemoteService::reset();
        AppTest::TearDown();
    }

    // Starts the app; the status flow answers when the test says so.
    Ref<ApplicationController> start()
    {
        // On return the status flow is still waiting, so the remote services are not up yet and no
        // first screen has been opened.
        ApplicationController::init();
        return ApplicationController::instance();
    }
    Ref<ApplicationController> startAndComplete()
    {
        auto app = start();
        status.answer();
        return app;
    }

    // Ends the oldest waiting run of the flow with this reply.
    static void answerWith(app_test::RecordedFlow& flow, const QJsonValue& reply, bool success = true)
    {
        // A failed ASSERT leaves this helper but not the calling test. It also guards the index
        // below, which would otherwise point past the recorded runs.
        ASSERT_GT(flow.pending(), 0);
        // The run is counted as answered before its signal fires, and the flow is held by a
        // reference of its own. A reply may start another run of the same flow, which then adds to
        // the list without disturbing this one.
        auto run = (*flow.runs)[flow.answered++].flow;
        if (success)
            run->onSuccess.fireOnce(reply);
        else
            run->onFailure.fireOnce(reply);
    }

    Ref<QuilloryUserData> storedMember(
        bool activated = true, const QString& mobile = QStringLiteral("0700 900 123"))
    {
        // The record goes to local storage for the next start to load; it is not made the current
        // user here. A caller that changes the returned member must save it again, and a session
        // token has to be set separately.
        auto member = make<QuilloryUserData>();
        member->userId = QStringLiteral("m1");
        member->email = QStringLiteral("maya@example.org");
        member->activated = activated;
        member->mobile_phone = mobile;
        member->saveToLocalData();
        return member;
    }

    // Projects in the store under these status groups ("active", "new_projects").
    void importProjects(const QStringList& groups)
    {
        QJsonObject source;
        // Ids run on across the groups, so {"active", "complete"} gives projects 1 and 2. Equal
        // ids would merge into one record.
        int id = 1;
        for (const QString& group : groups) {
            // A group not seen yet reads as an empty list, and one named twice is extended:
            // {"active", "active"} puts projects 1 and 2 in the same group.
            QJsonArray list = source.value(group).toArray();
            list.append(QJsonObject{{QStringLiteral("id"), id++}});
            source.insert(group, list);
        }
        // Goes to the store shared with the running controller, so tests call this after the
        // start. The import also sets the time from which the data ages.
        AppStores::projectController()->importFromAPI(source);
    }

    // Null until SetUp has run.
    platform::ScriptedExtensions* scripted = nullptr;
    // Stands in for the flow of this name and records its runs, which stay open until a test
    // answers them. The fields below do the same for the flows they name, so a forgotten answer
    // leaves the app waiting at that point.
    app_test::RecordedFlow status{ServiceFlowMap::GET_STATUS};
    app_test::RecordedFlow autoLogin{ServiceFlowMap::AUTO_LOGIN};
    app_test::RecordedFlow points{ServiceFlowMap::UPDATE_ALL_PROJECT_POINTS};
    app_test::RecordedFlow pointsFromActivate{ServiceFlowMap::UPDATE_ALL_PROJECT_POINTS_FROM_ACTIVATE};
    app_test::RecordedFlow refreshAll{ServiceFlowMap::REFRESH_ALL_PROJECTS};
    app_test::RecordedFlow missionList{ServiceFlowMap::GET_MISSION_LIST};
    app_test::RecordedFlow messageList{ServiceFlowMap::GET_MESSAGE_LIST};
    app_test::RecordedFlow refreshData{ServiceFlowMap::REFRESH_DATA};
    app_test::RecordedFlow pushToken{ServiceFlowMap::REGISTER_PUSH_TOKEN};
};

} // namespace startup_test
