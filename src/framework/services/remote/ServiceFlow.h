// Named flows: ordered chains of steps, each step one service that sends one request and
// starts the next step when it succeeds. The flow catalogue registers every flow once, in
// the process-wide library; screens, stores and the slide menu run them by name.
//
//   ServiceFlow::executeFlow(QStringLiteral("GetNewsList"),
//       guarded(this, [this] { showNews(); }), guarded(this, [this] { release(); }),
//       BuildArguments::of(page));
//
// A run is a copy of its registered flow (its own callbacks and arguments, the same steps).
// The library owns the registered flows for the whole process; a run is held by the
// services of its steps until it ends.
#pragma once

#include <QJsonValue>
#include <QString>
#include <functional>
#include <vector>

#include "framework/display/BuildArguments.h"
#include "platform/base/Callback.h"
#include "platform/base/Object.h"

class ServiceFlow;

// One step of a flow.
struct ServiceFlowCall
{
    // Builds the step's service for the running flow, starts it with the values handed to
    // the step and gives whether the start was accepted.
    using Starter = std::function<bool(const platform::Ref<ServiceFlow>& run, const BuildArguments& values)>;

    // The service class's own name; also the id of the step's progress text.
    QString name;
    Starter service_class;
    // False: a failure of this step counts as a success of the flow.
    bool break_on_fail = true;
};

class ServiceFlow : public platform::Object
{
public:
    // Each may take the run's result or nothing.
    using Result = platform::Callback<void(const QJsonValue&)>;

    explicit ServiceFlow(QString name);

    QString name;
    Result onSuccess;
    Result onFailure;
    // The values the run was started with, in order; steps may read and rewrite them.
    BuildArguments call_args;

    void addCall(const QString& call_name, ServiceFlowCall::Starter service_class, bool break_on_fail = true);
    const std::vector<ServiceFlowCall>& calls() const { return calls_; }

    // Registers the flow; a second flow of the same name is refused with a log line.
    bool addToLibrary();
    // A new run: the same name, callbacks and steps, and no values yet.
    platform::Ref<ServiceFlow> clone() const;

    // The first registered flow of exactly that name, or null.
    static platform::Ref<ServiceFlow> getFlowByName(const QString& name);
    // Starts a run of the flow: its first step's service is started with the values. Gives
    // the run when that start was accepted; null otherwise, and for a name no flow has or
    // a flow without steps, which start nothing and write nothing.
    static platform::Ref<ServiceFlow> executeFlow(
        const QString& name, Result onSuccess = {}, Result onFailure = {}, const BuildArguments& values = {});

    // Forgets every registered flow (tests and restarts).
    static void clearLibrary();

private:
    static std::vector<platform::Ref<ServiceFlow>>& library();

    std::vector<ServiceFlowCall> calls_;
};
