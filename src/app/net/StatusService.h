// The server's status at start-up: its presets, and whether a newer version of the app is
// in the store. A critical update stops the start-up at its alert; an optional one lets the
// member choose.
#pragma once

#include "app/net/AppService.h"

class GetStatusService : public AppService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("GetStatusService")};
    using AppService::AppService;

    // Part by part, each read from its leading digits; a part that a version lacks counts
    // as 0, and one that holds no number decides nothing.
    static bool isNewer(const QString& serverVersion, const QString& appVersion);

protected:
    std::optional<ServiceRequest> request(const BuildArguments& values) override;
    void onComplete(const platform::Ref<RemoteServiceCall>& call) override;

private:
    void offerUpdate(const platform::Ref<RemoteServiceCall>& call);
};
