/*
 * Keeps a library of named flows, each an ordered list of service steps, and starts runs of them.
 * executeFlow() never runs the registered flow itself: it clones it, gives the clone its own
 * callbacks and arguments and starts the first step. The steps after that are found by name
 * through getNextCall().
 */
#include "framework/services/remote/ServiceFlow.h"

#include "framework/utils/DebugUtils.h"

using platform::Ref;

namespace {

const QString kLogPrefix = QStringLiteral("com.norvane.services.remote.ServiceFlow :: ");

} // namespace

ServiceFlow::ServiceFlow(QString name)
    : name(std::move(name))
{ }

// The list is built on first use and handed out by reference, so addToLibrary() and clearLibrary()
// change this one list.
std::vector<Ref<ServiceFlow>>& ServiceFlow::library()
{
    static std::vector<Ref<ServiceFlow>> flows;
    return flows;
}

void ServiceFlow::addCall(const QString& call_name, ServiceFlowCall::Starter service_class,
    bool break_on_fail, std::optional<std::type_index> service_type)
{
    // A step is const once added, which lets a flow and its clones share it by pointer.
    calls_.push_back(std::make_shared<const ServiceFlowCall>(
        ServiceFlowCall{call_name, std::move(service_class), break_on_fail, service_type}));
}

// For steps a and b, an empty name gives a, a gives b, and b gives null, as does an unknown name.
// The first match counts, so names must be unique: in a, b, a the step after a is always b.
ServiceFlow::Step ServiceFlow::getNextCall(const QString& current_call_name) const
{
    if (current_call_name.isEmpty())
        return calls_.empty() ? nullptr : calls_.front();
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (calls_[i]->name == current_call_name)
            return i + 1 < calls_.size() ? calls_[i + 1] : nullptr;
    return nullptr;
}

ServiceFlow::Step ServiceFlow::getCallByName(const QString& call_name) const
{
    for (const auto& step : calls_)
        if (step->name == call_name)
            return step;
    return nullptr;
}

ServiceFlow::Step ServiceFlow::getCallByClass(std::type_index service_class) const
{
    // A step added without a service type never matches.
    for (const auto& step : calls_)
        if (step->service_type == service_class)
            return step;
    return nullptr;
}

bool ServiceFlow::addToLibrary()
{
    if (getFlowByName(name)) {
        DebugUtils::log(
            kLogPrefix + QStringLiteral("A flow named '%1' already exists in the library").arg(name));
        return false;
    }
    library().push_back(self<ServiceFlow>());
    return true;
}

Ref<ServiceFlow> ServiceFlow::clone() const
{
    // call_args is not copied. The step list is, so a step added to the run later does not reach
    // the registered flow.
    auto run = platform::make<ServiceFlow>(name);
    run->onSuccess = onSuccess;
    run->onFailure = onFailure;
    run->calls_ = calls_;
    return run;
}

Ref<ServiceFlow> ServiceFlow::getFlowByName(const QString& name)
{
    for (const auto& flow : library())
        if (flow->name == name)
            return flow;
    return nullptr;
}

Ref<ServiceFlow> ServiceFlow::executeFlow(
    const QString& name, Result onSuccess, Result onFailure, const BuildArguments& values)
{
    const auto registered = getFlowByName(name);
    if (!registered)
        return nullptr;
    auto run = registered->clone();
    run->call_args = values;
    const Step first = run->getNextCall();
    if (!first)
        return nullptr;
    // The given callbacks replace those cloned from the registered flow, even when empty. They are
    // in place before the first step starts, because that step receives the run.
    run->onSuccess = std::move(onSuccess);
    run->onFailure = std::move(onFailure);
    if (!first->service_class || !first->service_class(run, values)) {
        // Whatever the refused step did, this run never calls back.
        run->onSuccess.reset();
        run->onFailure.reset();
        return nullptr;
    }
    return run;
}

// Runs under way are clones with references of their own, so clearing the library does not end
// them.
void ServiceFlow::clearLibrary()
{
    library().clear();
}
