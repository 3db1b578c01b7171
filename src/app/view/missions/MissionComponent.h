// The base of the views that show a mission's components on the mission screen. The screen's
// body makes one view per component record, asks each for the picture it wants packed
// (create), hands it back its pack (construct), stacks the views, gates the submit button on
// them and collects their answers (result) at submission.
//
// The base gives every view the heading-and-body text pair with its tick frame and slide,
// the saving of an answer the moment the member gives it (reportResult), the completion
// report to the body (handleSuccess, onValidate), and the dimming quad laid over the app
// while the camera or the device gallery is open. The body owns the views; the records
// belong to the mission and outlive them.
//
//   class RatingMissionComponent : public MissionComponent
//   {
//       Ref<SpriteSequence> create() override { return createTextPair(heading, body); }
//       void construct(const Ref<TexturePack>& tp, const QString& seq) override
//       {
//           addTextPair(tp, seq);
//           handleSuccess(record->rating > 0);
//       }
//   };
#pragma once

#include <QJsonValue>
#include <QList>
#include <optional>
#include <vector>

#include "framework/data/HyperlinkData.h"
#include "framework/display/components/CustomComponent.h"
#include "framework/textures/SpriteSequence.h"
#include "platform/base/Callback.h"
#include "platform/base/ClassRegistry.h"
#include "platform/base/Hold.h"

class MissionComponentData;
class OrvelButton;
class ProjectData;
class ProjectMissionData;
class TexturePack;

namespace platform {
class Clip;
class FrameClip;
class TextField;
class TouchEvent;
struct Touch;
} // namespace platform

// What the body hands each view.
struct MissionComponentValues
{
    platform::Ref<ProjectData> project_data;
    platform::Ref<ProjectMissionData> mission_data;
    platform::Ref<MissionComponentData> component_data;
};

class MissionComponent : public CustomComponent
{
public:
    // The library clip of the text pair: frame 1 open, frame 2 done with its tick.
    static inline const QString TEXTPAIR_ART{QStringLiteral("mc_mcomp_textpair")};
    static inline const QString QUAD_NAME{QStringLiteral("MissionQuad")};
    static inline const QString SOUND_ON{QStringLiteral("mission_component_on.mp3")};
    static inline const QString SOUND_OFF{QStringLiteral("mission_component_off.mp3")};
    // Raised on the view's parent, the screen's body, when the view's height has changed:
    // the body stacks its views again.
    static inline const QString RESIZE{QStringLiteral("resize")};
    // Links of the text pair stay dead this long after the view is made, so that the tap
    // that opened the screen follows none.
    static constexpr int kLinksLiveAfterFrames = 30;
    static constexpr int kSlideFrames = 10;
    // The right edge of the labels on the tick frame, in design pixels of the clip.
    static constexpr double kTextRight = 1142;
    static constexpr double kTickGap = 20;
    static constexpr double kQuadAlpha = 0.8;

    explicit MissionComponent(const MissionComponentValues& values);
    ~MissionComponent() override;
    // The second step of construction stays reachable beside construct(tp, sequence); a
    // view that overrides construct(tp, sequence) repeats this line.
    using CustomComponent::construct;

    // The picture to be packed onto a sheet of the body's as one sequence, or null for none.
    // A view may also pack sequences into its own section here.
    virtual platform::Ref<SpriteSequence> create();
    // Builds the display objects; tp is the body's pack that holds sequence, null when
    // create gave none.
    virtual void construct(const platform::Ref<TexturePack>& tp, const QString& sequence);
    void disable() override;
    void enable() override;
    // The answer sent at submission: null (QJsonValue::Null) when the view has none to send;
    // false, 0 and "" are answers.
    virtual QJsonValue result() const;

    // Saves one answer on the server in the background (the view's result when value is
    // null or undefined). The answers to one component go one after another; a newer one
    // replaces one still waiting for its turn. Nothing is done with the reply.
    void reportResult(const QJsonValue& value = QJsonValue::Null);

    const platform::Ref<ProjectMissionData>& mission() const { return values_.mission_data; }
    const platform::Ref<ProjectData>& project() const { return values_.project_data; }
    const platform::Ref<MissionComponentData>& component_data() const { return values_.component_data; }
    // The record's required flag.
    bool required() const;
    // True without a text pair, or while the text pair shows its tick frame.
    bool validated() const;

    // The text pair as shown: frame 0 open, frame 1 done. Views may set it themselves.
    platform::Ref<platform::FrameClip> textpair;
    // How much further right the labels stand on the tick frame than on the open frame, in
    // device pixels; set while the text pair is drawn.
    double x_offset = 0;
    // Set by the body; called after every handleSuccess.
    platform::Action onValidate;

    // The view class a record names (MissionComponentData::COMPONENT), made for the values;
    // null when no view of that name is registered.
    static platform::Ref<MissionComponent> createFor(const MissionComponentValues& values);

protected:
    // Shows the completion state and reports it: the tick frame (or the open one) with a
    // slide and a sound when animate and something changed, the record's
    // component_completed, then onValidate.
    virtual void handleSuccess(bool success, bool animate = false);

    // The laid-out clip of the text pair; a required component (or force_require) shows no
    // optional marker.
    platform::Ref<platform::Clip> getTextPairAsClip(
        const QString& heading, const QString& body = {}, bool force_require = false);
    // Both frames of the text pair as one sequence for create; collects the body's links.
    platform::Ref<SpriteSequence> createTextPair(
        const QString& heading, const QString& body = {}, bool force_require = false);
    // Lays out the tick frame (on frame 2) and, with check_for_hyperlinks, collects the
    // body's links as laid out on the clip's current frame.
    void applyStyle(const platform::Ref<platform::Clip>& clip, bool check_for_hyperlinks = false);
    // Places the text pair from the body's pack at (0, 0) on its open frame and gives it.
    platform::Ref<platform::FrameClip> addTextPair(
        const platform::Ref<TexturePack>& tp, const QString& sequence);
    // The text pair's frames from the pack, each as tall as what it shows: the labels wrap
    // further beside the tick, and the open frame keeps no room for those lines.
    platform::Ref<platform::FrameClip> textPairFrames(
        const platform::Ref<TexturePack>& tp, const QString& sequence) const;

    // A black quad over the whole app while the camera or the gallery is open. Each call
    // adds one; removeQuadOverlay takes one away (none: nothing). The quads this view
    // added go with it when it leaves the stage.
    void addQuadOverlay();
    void removeQuadOverlay();

    void removeHandler() override;

    // Tells the body that this view's height has changed (RESIZE on the parent).
    void announceResize();

    // The one button under the texts of a view that has one: the manifest's button 2 with
    // that label, drawn in create into the view's own pack, then placed in construct below
    // what the view holds, tapped into onTap. Null when it could not be drawn.
    static constexpr int BUTTON_ID = 2;
    static inline const QString BUTTON_SEQUENCE{QStringLiteral("but")};
    void drawButton(const QString& label);
    platform::Ref<OrvelButton> placeButton(platform::Callback<void(const platform::Touch&)> onTap);

    // A button of the view that locks while the body scrolls under the finger, so that a drag
    // that starts on it scrolls the body and never presses it: disable locks it, enable frees
    // it again unless buttonsStayLocked(). One added while the view is locked starts locked.
    // placeButton adds its button here.
    void lockWithView(const platform::Ref<OrvelButton>& button);
    // True while enable must leave the view's buttons locked (a complete mission, say).
    virtual bool buttonsStayLocked() const { return false; }
    // Between disable and the next enable.
    bool locked() const { return locked_; }

    bool links_disabled() const { return links_disabled_; }

private:
    void onTextPairTouch(const platform::TouchEvent& event);
    void slideTextPair(double from, const QString& sound, bool animate);
    // Shows a frame of the text pair at its own height; what stands below follows.
    void showTextPairFrame(int frame);

    MissionComponentValues values_;
    // One entry per drawn frame when the text pair has a body: its links as laid out there.
    std::optional<std::vector<QList<HyperlinkData>>> hyperlinks_;
    // How tall each drawn frame of the text pair is, from the top of its cell.
    std::vector<double> frameHeights_;
    // The drawn clip, kept while its links are: they point into its body field.
    platform::Ref<platform::Clip> linkedArt_;
    bool links_disabled_ = false;
    bool locked_ = false;
    std::vector<platform::Weak<OrvelButton>> buttons_;
    std::vector<platform::Hold> quads_;
};

// Views by the class name their records give (MissionComponentData::COMPONENT).
using MissionComponentRegistry = platform::ClassRegistry<MissionComponent, const MissionComponentValues&>;
