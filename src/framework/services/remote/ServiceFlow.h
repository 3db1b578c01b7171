// Named flows: ordered chains of steps, each step one service that sends one request and
// starts the next step when it succeeds. The flow catalogue registers every flow once, in
// the process-wide library; screens, stores and the slide menu run them by name.
//
//   ServiceFlow::executeFlow(QStringLiteral("GetNewsList"),
//       guarded(this, [this] { showNews(); }), guarded(this, [this] { release(); }),
//       BuildArguments::of(page));
//
// A run is a copy of its registered flow (its own callbacks and arguments, the same step
// records). The library owns the registered flows for the whole process; a run is held by
// the services of its steps until it ends. A run calls at most one of its callbacks, once;
// BaseService carries a run from step to step and ends it.
#pragma once

#include <QJsonValue>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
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
    // The service's class, for steps added by class: a service finds its own step by it.
    std::optional<std::type_index> service_type;
};

class ServiceFlow : public platform::Object
{
public:
    using Step = std::shared_ptr<const ServiceFlowCall>;
    // Each may take the run's result or nothing. A run that ends without data offers an
    // undefined value.
    using Result = platform::Callback<void(const QJsonValue&)>;

    explicit ServiceFlow(QString name);

    QString name;
    Result onSuccess;
    Result onFailure;
    // The values the run was started with, in order; steps may read and rewrite them.
    BuildArguments call_args;

    // A step of a service class, named by its CLASS_NAME; the service is made with the run
    // and started through its execute(values).
    template <class Service> void addCall(bool break_on_fail = true)
    {
        addCall(Service::CLASS_NAME, &ServiceFlow::start<Service>, break_on_fail, typeid(Service));
    }
    void addCall(const QString& call_name, ServiceFlowCall::Starter service_class, bool break_on_fail = true,
        std::optional<std::type_index> service_type = std::nullopt);
    const std::vector<Step>& calls() const { return calls_; }

    // Without a name the first step; with one the step after the first step of that name.
    // Null when there is no such step.
    Step getNextCall(const QString& current_call_name = {}) const;
    Step getCallByName(const QString& call_name) const;
    Step getCallByClass(std::type_index service_class) const;

    // Registers the flow; a second flow of the same name is refused with a log line.
    bool addToLibrary();
    // A new run: the same name, callbacks and step records, and no values yet.
    platform::Ref<ServiceFlow> clone() const;

    // The first registered flow of exactly that name, or null.
    static platform::Ref<ServiceFlow> getFlowByName(const QString& name);
    // Starts a run of the flow: its first step's service is started with the values. Gives
    // the run when that start was accepted; null otherwise, and for a name no flow has or
    // a flow without steps, which start nothing and write nothing. A run that gives null
    // never calls back.
    static platform::Ref<ServiceFlow> executeFlow(
        const QString& name, Result onSuccess = {}, Result onFailure = {}, const BuildArguments& values = {});

    // Forgets every registered flow (tests and restarts).
    static void clearLibrary();

private:
    template <class Service>
    static bool start(const platform::Ref<ServiceFlow>& run, const BuildArguments& values)
    {
        return platform::make<Service>(run)->execute(values);
    }
    static std::vector<platform::Ref<ServiceFlow>>& library();

    std::vector<Step> calls_;
};
