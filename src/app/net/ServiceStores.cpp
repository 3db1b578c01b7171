/*
 * Keeps one ServiceStores, built on first use; reset() overwrites it in place, so references taken
 * from current() stay valid.
 */
#include "app/net/ServiceStores.h"

ServiceStores& ServiceStores::current()
{
    static ServiceStores stores;
    return stores;
}

void ServiceStores::reset()
{
    current() = ServiceStores();
}
