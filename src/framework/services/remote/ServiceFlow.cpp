#include "framework/services/remote/ServiceFlow.h"

#include "framework/utils/DebugUtils.h"

using platform::Ref;

namespace {

const QString kLogPrefix = QStringLiteral("com.norvane.services.remote.ServiceFlow :: ");

} // namespace

ServiceFlow::ServiceFlow(QString name)
    : name(std::move(name))
{ }

std::vector<Ref<ServiceFlow>>& ServiceFlow::library()
{
    static std::vector<Ref<ServiceFlow>> flows;
    return flows;
}

void ServiceFlow::addCall(
    const QString& call_name, ServiceFlowCall::Starter service_class, bool break_on_fail)
{
    calls_.push_back({call_name, std::move(service_class), break_on_fail});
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
    if (!registered || registered->calls_.empty())
        return nullptr;
    auto run = registered->clone();
    run->call_args = values;
    run->onSuccess = std::move(onSuccess);
    run->onFailure = std::move(onFailure);
    const auto& first = run->calls_.front();
    if (!first.service_class || !first.service_class(run, values))
        return nullptr;
    return run;
}

void ServiceFlow::clearLibrary()
{
    library().clear();
}
