// Flows run by name: a run of the registered flow starts its first step with the values
// and the callbacks it was given; names no flow has start nothing.
#include <gtest/gtest.h>

#include "framework/services/remote/ServiceFlow.h"
#include "platform/base/Trace.h"

using platform::Ref;

namespace {

struct Started
{
    Ref<ServiceFlow> run;
    BuildArguments values;
    int count = 0;
};

class ServiceFlows : public ::testing::Test
{
protected:
    void SetUp() override { platform::setTraceQuiet(true); }
    void TearDown() override
    {
        ServiceFlow::clearLibrary();
        platform::setTraceQuiet(false);
    }

    // A flow whose one step records how it was started and answers accepted.
    Started& registerFlow(const QString& name, bool accepted = true)
    {
        auto flow = platform::make<ServiceFlow>(name);
        flow->addCall(QStringLiteral("GetNewsListService"),
            [this, accepted](const Ref<ServiceFlow>& run, const BuildArguments& values) {
                started.run = run;
                started.values = values;
                ++started.count;
                return accepted;
            });
        EXPECT_TRUE(flow->addToLibrary());
        return started;
    }

    Started started;
};

} // namespace

TEST_F(ServiceFlows, ARunCarriesItsValuesAndCallbacksToTheFirstStep)
{
    registerFlow(QStringLiteral("GetNewsList"));
    int succeeded = 0;
    const auto run = ServiceFlow::executeFlow(QStringLiteral("GetNewsList"),
        platform::detached([&] { ++succeeded; }), {}, BuildArguments::of(3, QStringLiteral("news")));

    ASSERT_TRUE(run);
    EXPECT_EQ(started.count, 1);
    EXPECT_EQ(started.run, run);
    EXPECT_NE(run, ServiceFlow::getFlowByName(QStringLiteral("GetNewsList"))) << "a copy runs";
    EXPECT_EQ(run->call_args.value<int>(0), 3);
    EXPECT_EQ(started.values.value<QString>(1), QStringLiteral("news"));
    run->onSuccess(QJsonValue());
    EXPECT_EQ(succeeded, 1);
    EXPECT_FALSE(ServiceFlow::getFlowByName(QStringLiteral("GetNewsList"))->onSuccess)
        << "the registered flow keeps no callbacks";
}

TEST_F(ServiceFlows, UnknownNamesEmptyFlowsAndRefusedStartsGiveNothing)
{
    registerFlow(QStringLiteral("Refused"), false);
    EXPECT_FALSE(ServiceFlow::executeFlow(QStringLiteral("Refused")));
    EXPECT_EQ(started.count, 1);

    platform::make<ServiceFlow>(QStringLiteral("Empty"))->addToLibrary();
    EXPECT_FALSE(ServiceFlow::executeFlow(QStringLiteral("Empty")));
    EXPECT_FALSE(ServiceFlow::executeFlow(QStringLiteral("refused")));
    EXPECT_EQ(started.count, 1);

    EXPECT_FALSE(platform::make<ServiceFlow>(QStringLiteral("Refused"))->addToLibrary())
        << "one flow per name";
}

TEST_F(ServiceFlows, StepsAreFoundByPlaceNameAndClassAndRunsShareTheirRecords)
{
    auto flow = platform::make<ServiceFlow>(QStringLiteral("getAllMoments"));
    const auto step = [](const Ref<ServiceFlow>&, const BuildArguments&) { return true; };
    flow->addCall(QStringLiteral("GetProjectMomentsService"), step, true, typeid(int));
    flow->addCall(QStringLiteral("GetProjectMomentsService"), step, true, typeid(int));
    flow->addCall(QStringLiteral("RecentAchievementListService"), step, false, typeid(double));
    const auto& calls = flow->calls();

    EXPECT_EQ(flow->getNextCall(), calls[0]);
    EXPECT_EQ(flow->getNextCall(QStringLiteral("GetProjectMomentsService")), calls[1])
        << "the step after the first of that name, from either";
    EXPECT_EQ(flow->getNextCall(QStringLiteral("RecentAchievementListService")), nullptr);
    EXPECT_EQ(flow->getNextCall(QStringLiteral("NoSuchService")), nullptr);
    EXPECT_EQ(flow->getCallByName(QStringLiteral("RecentAchievementListService")), calls[2]);
    EXPECT_EQ(flow->getCallByClass(typeid(int)), calls[0]);
    EXPECT_EQ(flow->getCallByClass(typeid(char)), nullptr);
    EXPECT_FALSE(calls[2]->break_on_fail);
    EXPECT_EQ(platform::make<ServiceFlow>(QStringLiteral("Empty"))->getNextCall(), nullptr);

    flow->call_args = BuildArguments::of(7);
    const auto run = flow->clone();
    EXPECT_EQ(run->name, flow->name);
    EXPECT_EQ(run->calls(), calls) << "the same step records";
    EXPECT_EQ(run->call_args.size(), 0u);
}
