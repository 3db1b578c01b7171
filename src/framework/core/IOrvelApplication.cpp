#include "framework/core/IOrvelApplication.h"

using namespace platform;

namespace {

Weak<const IOrvelApplication>& registered()
{
    static Weak<const IOrvelApplication> application;
    return application;
}

// A design size of 0 is a configuration fault; scaling by 1 keeps the views drawable.
double factor(double device, int design)
{
    return design > 0 ? device / design : 1.0;
}

} // namespace

double IOrvelApplication::scaleWidth() const
{
    return factor(viewport().width(), baseWidth());
}

double IOrvelApplication::scaleHeight() const
{
    return factor(viewport().height(), baseHeight());
}

Ref<const IOrvelApplication> IOrvelApplication::current()
{
    return registered().lock();
}

void IOrvelApplication::setCurrent(Weak<const IOrvelApplication> application)
{
    registered() = std::move(application);
}
