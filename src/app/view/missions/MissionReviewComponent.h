// The body of the mission screen: the mission's head, then one view per component in the
// server's order, and the submission. A tap on submit checks that every required view is
// done, hands the views that have an answer to the submission sequencer and, once that has
// succeeded, marks the mission concluded, celebrates and goes back.
//
// Each view draws its picture onto a sheet of its own: the views that begin within the screen
// come with the body, each one below them on a later frame, so that opening a long mission
// never draws all of it in one frame. A submit tap meanwhile builds the rest at once.
//
// The screen's body group holds it; it holds its views. The head and the project-complete
// celebration belong to the project views: start-up hands them in (MissionScreenParts).
#pragma once

#include <functional>
#include <vector>

#include "app/view/missions/MissionComponent.h"
#include "framework/display/components/CustomComponent.h"

class MissionLedgerHelper;
class OrvelButton;
class ProjectData;
class ProjectMissionData;

// What the body shows of other features: the mission drawn as the screen's head, and the
// celebration of a completed project. Either may be missing; the body then goes without.
struct MissionScreenParts
{
    // The head's picture (its first frame), or null.
    using HeadMaker = std::function<platform::Ref<SpriteSequence>(const platform::Ref<ProjectMissionData>&)>;
    // The celebration, not yet on the stage, that calls onComplete once it has played.
    using CelebrationMaker = std::function<platform::Ref<platform::DisplayObject>(
        const QString& message, platform::Action onComplete)>;
    static inline HeadMaker head;
    static inline CelebrationMaker projectComplete;
};

class MissionReviewComponent : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.MissionReviewComponent")};
    static inline const QString HEAD_SEQUENCE{QStringLiteral("head")};
    static inline const QString CATEGORY{QStringLiteral("MissionScreen")};

    explicit MissionReviewComponent(const QJsonObject& values = {});
    void construct() override;

    void enable() override;
    void disable() override;

    const platform::Ref<ProjectData>& project() const { return project_; }
    const platform::Ref<ProjectMissionData>& mission() const { return mission_; }
    // Every view of the mission, in server order, built or still to come.
    const std::vector<platform::Ref<MissionComponent>>& comps() const { return comps_; }
    // True while views are still to be built and stacked.
    bool building() const { return nextView_ < comps_.size(); }
    const platform::Ref<OrvelButton>& submit_button() const { return submit_button_; }

    // Every required view is done.
    bool submissionCapable() const;
    // The views whose answer goes with the submission, in screen order.
    std::vector<platform::Ref<MissionComponent>> ledger() const;

protected:
    void removeHandler() override;

private:
    void makeViews();
    void buildInView();
    double nextTop() const;
    void buildRest(int generation);
    void buildNext();
    void buildAll();
    void endBuild();
    void stopBuilding();
    void placeView(const platform::Ref<MissionComponent>& view, const platform::Ref<TexturePack>& pack);
    double gap() const;
    void restack();
    void updateButtonState();
    void onSubmit();
    void submit();
    void resume();
    void showNotReady();
    void onSubmitted();
    void afterCelebration();
    void onBack();
    void takeOverHeader();
    std::vector<platform::Ref<MissionComponent>> missionChildren() const;

    platform::Ref<ProjectData> project_;
    platform::Ref<ProjectMissionData> mission_;
    std::vector<platform::Ref<MissionComponent>> comps_;
    platform::Ref<OrvelButton> submit_button_;
    bool headerTaken_ = false;
    bool disabled_ = false;
    // The next view of comps_ to build, and which build is current: a deferred step of an
    // older one (the body left the stage, or everything was built at once) does nothing.
    std::size_t nextView_ = 0;
    int buildGeneration_ = 0;
    // The submission started last, until it completes: the server may hold more of it than
    // this screen knows, so the next tap asks first, and a mission the server closed
    // finishes from where this one stood, posts not yet offered included.
    platform::Ref<MissionLedgerHelper> unfinished_;
};
