// MomentOverlay's deleting: the member asked to confirm, the moment (or a share mission's
// picture) deleted on the server, and the viewer closed with a toast.
#include "app/view/moments/MomentOverlay.h"

#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/ProjectMomentData.h"
#include "app/data/SocialShareMissionComponentData.h"
#include "app/net/ServiceFlowMap.h"
#include "framework/extension/DialogAlertConfig.h"
#include "framework/extension/DialogBridge.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"

using namespace platform;

namespace {

const QString kPromptHeadingFallback = QStringLiteral("Please Confirm");
const QString kPromptBodyFallback = QStringLiteral("Are you sure that you want to delete this moment?");
const QString kToastFallback = QStringLiteral("Moment Deleted");
// The position of the "yes" option, counted from 0; it must follow the order in which
// requestDelete() adds the options.
constexpr int kDeleteChoice = 1;

} // namespace

void MomentOverlay::requestDelete()
{
    // Nothing is deleted without a confirmation: when the native dialogs are not initialised the
    // request ends here.
    if (killed_ || closing() || !DialogBridge::initialized())
        return;
    DialogAlertConfig config;
    config.title = text(QStringLiteral("delete_moment_prompt_heading"), kPromptHeadingFallback);
    config.message = text(QStringLiteral("delete_moment_prompt_body"), kPromptBodyFallback);
    // The words for yes and no come from the "global" language category, while text() reads the
    // viewer's own.
    auto global = [](const QString& id, const QString& fallback) {
        const QString value = Language::getField(QStringLiteral("global"), id);
        return value.isEmpty() ? fallback : value;
    };
    // "No" is added first and so is choice 0; swapping the two would make "No" delete the moment.
    config.addOption(global(QStringLiteral("no"), QStringLiteral("No")), DialogAlertConfig::STYLE_DEFAULT);
    config.addOption(
        global(QStringLiteral("yes"), QStringLiteral("Yes")), DialogAlertConfig::STYLE_DESTRUCTIVE);
    DialogBridge::instance()->addAlert(config, guarded(this, [this](int choice) {
        if (choice == kDeleteChoice)
            deleteConfirmed();
    }));
}

void MomentOverlay::deleteConfirmed()
{
    // Checked again because the viewer may have been closed while the question was open.
    if (killed_ || closing() || !pd_)
        return;
    auto done = guarded(this, [this] { deleted(); });
    if (context_ == MomentOverlayContext::MISSION_SOCIAL_SHARE) {
        const auto image = currentMissionImage();
        // The picture holds its component weakly, so the component may be gone by now; without it
        // there is no id to send and the deletion is dropped.
        const auto component = image ? image->component_data.lock() : nullptr;
        if (!image || !component)
            return;
        const auto mission = component->mission();
        // A component without a mission sends an empty mission id. The early return after this
        // keeps the moment's own flow from running as well.
        ServiceFlow::executeFlow(ServiceFlowMap::DELETE_SOCIAL_SHARE_MISSION_MEDIA, std::move(done), {},
            BuildArguments::of(mission ? mission->id : QString(), component->id, image->id));
        return;
    }
    if (!pmd_)
        return;
    ServiceFlow::executeFlow(
        ServiceFlowMap::DELETE_MOMENT, std::move(done), {}, BuildArguments::of(pd_->id, pmd_->id));
}

void MomentOverlay::deleted()
{
    if (killed_)
        return;
    // Set before the teardown, so that the opener hears of it.
    refresh_feed_flag = true;
    // closeAndKill() only starts the fades; the opener's callback gets the flag later, when kill()
    // runs.
    cleanUp();
    closeAndKill();
    // The toast belongs to the native dialogs, not to the viewer, so it can be added while the
    // viewer fades.
    if (DialogBridge::initialized()) {
        DialogBridge::instance()->removeLoadingOverlay();
        DialogBridge::instance()->addToast(text(QStringLiteral("delete_toast"), kToastFallback));
    }
}
