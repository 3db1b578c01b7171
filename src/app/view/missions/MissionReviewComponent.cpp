#include "app/view/missions/MissionReviewComponent.h"

#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/data/AchievementData.h"
#include "app/data/MissionComponentData.h"
#include "app/data/MissionStatus.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/ProjectStatus.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ViewMetrics.h"
#include "app/view/missions/MissionLedgerHelper.h"
#include "app/view/missions/SubmitButtonMissionComponent.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/data/ValueObject.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/screen/OrvelHeader.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/extension/DialogBridge.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/utils/DebugUtils.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

const QString kLogPrefix = QStringLiteral("MissionReviewComponent ::");
const QString kCompSuffix = QStringLiteral("_comp");
constexpr int kDoneFrame = 1;

QString viewName(int index)
{
    return QString::number(index) + kCompSuffix;
}

template <class T> Ref<T> fromValueObject(const Ref<ValueObject>& vo, const QString& name)
{
    const auto* held = vo ? vo->get<Ref<T>>(name) : nullptr;
    return held ? *held : nullptr;
}

} // namespace

MissionReviewComponent::MissionReviewComponent(const QJsonObject& values)
    : CustomComponent(values)
    , project_(fromValueObject<ProjectData>(value_object(), QStringLiteral("project_data")))
    , mission_(fromValueObject<ProjectMissionData>(value_object(), QStringLiteral("mission_data")))
{ }

void MissionReviewComponent::construct()
{
    CustomComponent::construct();
    makeViews();
    buildInView();
    addEventListener(MissionComponent::RESIZE, guarded(this, [this] { restack(); }));
    if (const auto achievements = AppStores::achievementController())
        achievements->flagForUpdate();
    // The header is the screen's: it is ours to retitle once we stand in the screen.
    addEventListener(kAddedToStage, guarded(this, [this] { takeOverHeader(); }));
}

// --- building ---

void MissionReviewComponent::makeViews()
{
    if (!mission_ || !mission_->components)
        return;
    const auto& records = *mission_->components;
    for (int i = 0; i < records.size(); ++i) {
        auto view = MissionComponent::createFor({project_, mission_, records[i]});
        if (!view) {
            DebugUtils::log(kLogPrefix, QStringLiteral("no view shows"), records[i]->COMPONENT());
            continue;
        }
        // Named by its place now: the mission's components may be read again before it is built.
        view->name = viewName(i);
        view->onValidate = guarded(this, [this] { updateButtonState(); });
        comps_.push_back(view);
    }
}

void MissionReviewComponent::buildInView()
{
    if (mission_ && MissionScreenParts::head)
        if (auto head = MissionScreenParts::head(mission_)) {
            head->sequence = HEAD_SEQUENCE;
            optimizeSprites({head});
        }
    if (const auto pack = getTexturePackBySequence(HEAD_SEQUENCE))
        if (const auto head = pack->getImage(HEAD_SEQUENCE)) {
            head->setPosition(0, 0);
            addChild(head);
        }
    // A view's height is known once it is built (a photo view's cells are its own, not its
    // picture's): views come one after another until the next would begin below the screen.
    while (building() && nextTop() < stage_height())
        buildNext();
    buildRest(buildGeneration_);
}

double MissionReviewComponent::nextTop() const
{
    return (numChildren() > 0 ? height() : 0) + gap();
}

void MissionReviewComponent::buildRest(int generation)
{
    if (!building()) {
        endBuild();
        return;
    }
    BTween::callOnNextFrame(guarded(this, [this, generation] {
        // Everything was built at once, or the body left the stage meanwhile.
        if (generation != buildGeneration_)
            return;
        buildNext();
        buildRest(generation);
    }));
}

void MissionReviewComponent::buildNext()
{
    const auto& view = comps_[nextView_++];
    // Each view's picture is a sheet of its own, under a suffix of its own.
    const QString suffix = QLatin1Char('_') + view->name + kDefaultSeqSuffix;
    Ref<TexturePack> pack;
    if (auto picture = view->create()) {
        picture->sequence = view->name;
        optimizeSprites({picture}, suffix);
        pack = getTexturePackBySequence(view->name, suffix);
    }
    placeView(view, pack);
}

void MissionReviewComponent::buildAll()
{
    if (!building())
        return;
    stopBuilding();
    while (building())
        buildNext();
    endBuild();
}

void MissionReviewComponent::endBuild()
{
    if (const double pad = iPhoneXFooterPad(); pad != 0) {
        auto quad = make<Quad>(stage_width(), pad, 0xFFFFFF);
        quad->setVisible(false);
        quad->setY(height());
        addChild(quad);
    }
    updateButtonState();
}

void MissionReviewComponent::stopBuilding()
{
    ++buildGeneration_;
}

void MissionReviewComponent::placeView(const Ref<MissionComponent>& view, const Ref<TexturePack>& pack)
{
    const QString name = view->name;
    view->construct(pack, pack ? name : QString());
    view->setPosition(getScaled(view_metrics::spacing(&LayoutGlobals::gutter_left)), nextTop());
    view->name = name;
    addChild(view);
    if (disabled_)
        view->disable();
    if (const auto submit = std::dynamic_pointer_cast<SubmitButtonMissionComponent>(view))
        if (submit->but) {
            submit_button_ = submit->but;
            submit_button_->onRelease = guarded(this, [this] { onSubmit(); });
            updateButtonState();
        }
}

double MissionReviewComponent::gap() const
{
    const double spacing = view_metrics::spacing(&LayoutGlobals::vertical_spacing);
    const auto* scale = view_metrics::scaling();
    return getScaled(2 * std::floor((scale ? scale->font_scale() : 1.0) * spacing));
}

void MissionReviewComponent::restack()
{
    // From the bottom of the bounds, as the views were first stacked: a picture whose bounds
    // begin above its place (a drawn margin) does not creep down with every restack.
    for (int i = 1; i < numChildren(); ++i)
        childAt(i)->setY(childAt(i - 1)->bounds(this).bottom() + gap());
}

void MissionReviewComponent::takeOverHeader()
{
    if (headerTaken_)
        return;
    OrvelScreen* screen = nullptr;
    for (auto* up = parent(); up && !screen; up = up->parent())
        screen = dynamic_cast<OrvelScreen*>(up);
    if (!screen)
        return;
    headerTaken_ = true;
    if (project_)
        screen->addHeader(project_->name.toUpper());
    if (const auto header = screen->header())
        if (const auto back = header->getBackButton())
            back->onRelease = guarded(this, [this] { onBack(); });
}

// --- the views ---

std::vector<Ref<MissionComponent>> MissionReviewComponent::missionChildren() const
{
    std::vector<Ref<MissionComponent>> views;
    for (int i = 0; i < numChildren(); ++i)
        if (auto view = std::dynamic_pointer_cast<MissionComponent>(childAt(i)))
            views.push_back(view);
    return views;
}

void MissionReviewComponent::enable()
{
    disabled_ = false;
    for (const auto& view : missionChildren())
        view->enable();
}

void MissionReviewComponent::disable()
{
    disabled_ = true;
    for (const auto& view : missionChildren())
        view->disable();
}

bool MissionReviewComponent::submissionCapable() const
{
    for (const auto& view : missionChildren())
        if (view->required() && !view->validated())
            return false;
    return true;
}

std::vector<Ref<MissionComponent>> MissionReviewComponent::ledger() const
{
    std::vector<Ref<MissionComponent>> sent;
    for (const auto& view : comps_)
        if (!view->result().isNull() && !view->result().isUndefined())
            sent.push_back(view);
    return sent;
}

void MissionReviewComponent::updateButtonState()
{
    if (!submit_button_)
        return;
    if (mission_ && mission_->complete()) {
        submit_button_->disable();
        submit_button_->setCurrentFrame(kDoneFrame);
        return;
    }
    // Missing answers never lock the button: the tap says what is missing.
    if (!submissionCapable())
        return;
    submit_button_->enable();
    submit_button_->setAlpha(1);
}

// --- submitting ---

void MissionReviewComponent::onSubmit()
{
    // The views still to come may hold required answers, and their answers go too.
    buildAll();
    if (!submissionCapable()) {
        showNotReady();
        return;
    }
    // Until the close has gone out the server has taken no more than answers and files:
    // everything is sent again from the member's own answers.
    if (!unfinished_ || !unfinished_->closeSent()) {
        submit();
        return;
    }
    if (unfinished_->closed()) {
        resume();
        return;
    }
    // The close went out and its reply was lost: the server may have closed the mission, and
    // then it takes no more answers and only the rest of the submission is left to do. Every
    // answer went out before the close, so reading the mission again loses none.
    ServiceFlow::executeFlow(ServiceFlowMap::GET_MISSION,
        guarded(this,
            [this] {
                if (mission_ && mission_->complete())
                    resume();
                else
                    submit();
            }),
        {}, BuildArguments::of(mission_));
}

void MissionReviewComponent::resume()
{
    if (unfinished_)
        unfinished_->resumeAfterClose(guarded(this, [this] { onSubmitted(); }));
}

void MissionReviewComponent::submit()
{
    unfinished_ = make<MissionLedgerHelper>(ledger(), mission_);
    unfinished_->process(guarded(this, [this] { onSubmitted(); }));
}

void MissionReviewComponent::showNotReady()
{
    const QString title = Language::getField(CATEGORY, QStringLiteral("submission_not_ready_title"));
    const QString message = Language::getField(CATEGORY, QStringLiteral("submission_not_ready_body"));
    if (!DialogBridge::initialized()) {
        DebugUtils::log(title, QStringLiteral("::"), message);
        return;
    }
    DialogAlertConfig alert;
    alert.title = title;
    alert.message = message;
    alert.addOption(Language::getField(QStringLiteral("global"), QStringLiteral("ok")),
        DialogAlertConfig::STYLE_POSITIVE);
    DialogBridge::instance()->addAlert(alert);
}

void MissionReviewComponent::onSubmitted()
{
    unfinished_.reset();
    if (mission_) {
        mission_->status = MissionStatus::CONCLUDED;
        mission_->set_complete(true);
    }
    const bool closed = project_ && project_->status == ProjectStatus::CLOSED;
    const bool allDone = project_ && project_->softCheckProjectComplete();
    if ((closed || allDone) && MissionScreenParts::projectComplete) {
        const auto screens = screen_manager();
        const auto container = screens ? screens->getApplicationContainer() : nullptr;
        auto celebration = MissionScreenParts::projectComplete(
            Language::getField(QStringLiteral("ShareSuccess"), QStringLiteral("projectcomplete")),
            guarded(this, [this] { afterCelebration(); }));
        if (container && celebration) {
            container->addChild(celebration);
            return;
        }
    }
    afterCelebration();
}

void MissionReviewComponent::afterCelebration()
{
    const bool closed = project_ && project_->status == ProjectStatus::CLOSED;
    if (!closed && mission_)
        if (const auto achievements = AppStores::achievementController())
            achievements->pushInToNotificationCue(make<MissionCompleteAlert>(mission_));
    if (const auto screens = screen_manager())
        screens->addLastScreen();
}

void MissionReviewComponent::onBack()
{
    const auto leave = guarded(this, [this] {
        if (const auto screens = screen_manager())
            screens->addLastScreen();
    });
    BuildArguments values;
    if (project_) {
        bool ok = false;
        const int id = project_->id.toInt(&ok);
        values.append(ok ? std::any(id) : std::any(project_->id));
    }
    // Refused while another call is in flight: the member may tap again.
    ServiceFlow::executeFlow(ServiceFlowMap::GET_MISSION_LIST, leave, leave, values);
}

void MissionReviewComponent::removeHandler()
{
    stopBuilding();
    removeEventListener(MissionComponent::RESIZE, this);
    CustomComponent::removeHandler();
}
