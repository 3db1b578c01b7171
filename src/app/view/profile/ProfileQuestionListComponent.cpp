/*
 * Builds the survey list as tappable rows and takes the member through opening a survey and coming
 * back. draw() renders a row's art into a sequence named after its id, and stack() turns the
 * packed sequences into buttons from top to bottom. A tap disables the list, so a second tap
 * cannot open another page while the first is on its way. When the survey closes, or cannot be
 * opened, the list is enabled again. Closing also fetches the profile and reloads the screen.
 */
#include "app/view/profile/ProfileQuestionListComponent.h"

#include <cmath>

#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ViewMetrics.h"
#include "app/view/profile/MemberPages.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/core/IOrvelApplication.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/utils/StringTools.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/native/AppLifecycle.h"

using namespace platform;

namespace {

const QStringList kBuiltInNames{QStringLiteral("Who are you?"), QStringLiteral("What are you in to?"),
    QStringLiteral("Little more about you"), QStringLiteral("Your family"),
    QStringLiteral("Your online self"), QStringLiteral("Little more about you"),
    QStringLiteral("Where can I send stuff")};
const QString kSurveyPrefix = QStringLiteral("Quillory Survey ");

// Points into the preset record itself, so names filled in through it stay there. Null when there
// are no presets or they hold no survey list.
std::vector<ProfileSurveyData>* surveys()
{
    const auto presets = AppStores::presetController();
    return presets && presets->profile_surveys ? &*presets->profile_surveys : nullptr;
}

// Progress from 0 to 1. A missing member, an index outside the list or a value that is not finite
// counts as 0, and 1.2 is cut to 1.
double progressOf(const QuilloryUserData* member, int index)
{
    if (!member || index < 0 || index >= member->profile_progress.size())
        return 0;
    const double value = member->profile_progress.at(index);
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0;
}

bool onIos()
{
    const auto app = IOrvelApplication::current();
    return app && app->os() == DeviceOperatingSystem::IOS;
}

} // namespace

ProfileQuestionListComponent::ProfileQuestionListComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

void ProfileQuestionListComponent::construct()
{
    CustomComponent::construct();
    draw();
    stack();
}

// Built-in names go by position, while the counter covers only the generated ones. With nine
// unnamed surveys, indexes 0 to 6 take the built-in names, and 7 and 8 become "Quillory Survey 1"
// and "Quillory Survey 2". If index 7 already has a name, index 8 gets number 1.
void ProfileQuestionListComponent::nameSurveys(std::vector<ProfileSurveyData>& list)
{
    int counter = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].name.isEmpty())
            continue;
        list[i].name = i < std::size_t(kBuiltInNames.size()) ? kBuiltInNames.at(qsizetype(i))
                                                             : kSurveyPrefix + QString::number(++counter);
    }
}

void ProfileQuestionListComponent::draw()
{
    auto* list = surveys();
    if (list)
        nameSurveys(*list);
    const auto member = AppReach::currentMember();
    const int count = list ? int(list->size()) : 0;
    SpriteSheetHelper::Sequences sprites;
    // Ids start at -1, so the edit-profile row is drawn even when there are no surveys.
    for (int id = EDIT_PROFILE_ROW; id < count; ++id) {
        auto clip = ArtLibrary::shared()->create(ART);
        if (!clip)
            return;
        const auto label = clip->text(QStringLiteral("label"));
        const auto bg = clip->find(QStringLiteral("bg"));
        const auto bar = clip->find(QStringLiteral("progress"));
        const auto track = clip->find(QStringLiteral("progress_bg"));
        const auto arrow = clip->find(QStringLiteral("arrow"));
        const auto tick = clip->clip(QStringLiteral("tick"));
        if (!label || !bg || !bar || !track || !arrow || !tick)
            return;
        Drawn row;
        // The room for the text is read before auto-sizing below changes the field's width;
        // shortenTextField() needs the original.
        const double room = label->boxWidth();
        row.label = id == EDIT_PROFILE_ROW
            ? Language::getField(QStringLiteral("ProfileScreen"), QStringLiteral("edit_profile_label"))
            : (*list)[std::size_t(id)].name.toHtmlEscaped();
        // The label is set as HTML, which is why survey names are escaped above: a name with "<"
        // or "&" would otherwise be read as markup.
        label->setHtmlText(row.label);
        if (const auto* scale = view_metrics::scaling())
            scale->applyFontScale(*label);

        // The row grows with its label, with the same margin below as above. Everything placed on
        // the background afterwards depends on this height, so the text and its font scale come
        // first.
        bg->setHeight(2 * label->y() + label->height());
        // Scaled with the background, so the bar keeps its proportion when a taller label
        // stretches the row.
        const double barHeight = kBarHeight * bg->scaleY();
        for (const auto& line : {bar, track}) {
            line->setHeight(barHeight);
            chrome::placeTop(*line, bg->bounds().bottom() - barHeight);
        }
        const double middle = bg->bounds().center().y();
        for (const auto& part : {arrow, Ref<ArtNode>(tick)})
            chrome::placeTop(*part, std::floor(middle - part->height() / 2));
        chrome::placeLeft(*label, tick->bounds().right() + kLabelGap * label->scaleX());

        if (id == EDIT_PROFILE_ROW) {
            row.done = member && member->extendedProfileCompleted();
            row.progress = row.done ? 1 : 0;
        } else {
            row.progress = progressOf(member.get(), id);
            // Exact comparison is enough because progressOf() clamps: full or more gives precisely
            // 1, while 0.99 still counts as to do.
            row.done = row.progress == 1;
        }
        bar->setScaleX(row.progress);
        if (row.done) {
            bar->visible = false;
            tick->gotoFrame(1);
            row.labelColor = kDoneLabelColor;
            chrome::tint(*label, kDoneLabelColor);
        } else {
            tick->gotoFrame(2);
            if (id == EDIT_PROFILE_ROW) {
                row.labelColor = kToDoLabelColor;
                chrome::tint(*label, kToDoLabelColor);
            }
        }
        label->setAutoSize(AutoSize::Left);
        StringTools::shortenTextField(*label, room);

        clip->setScale(getScaled());
        // The pressed look: frame 2, drawn after frame 1 in its own colours.
        auto sequence = chrome::draw(clip, sequenceOf(id), 1, 2, detached([clip, bg, label, arrow] {
            // Only the pressed frame is recoloured; frame 1 keeps the colours set above.
            if (clip->currentFrame() != 2)
                return;
            chrome::tint(*bg, kPressedColor);
            chrome::tint(*label, 0xFFFFFF);
            chrome::tint(*arrow, 0xFFFFFF);
        }),
            0);
        sprites.push_back(sequence);
        drawn_.push_back(row);
    }
    optimizeSprites(sprites);
}

void ProfileQuestionListComponent::stack()
{
    double y = 0;
    // The loop has no count of its own and ends at the first id without a texture. draw()
    // therefore has to number its rows without gaps from EDIT_PROFILE_ROW.
    for (int id = EDIT_PROFILE_ROW;; ++id) {
        const auto pack = getTexturePackBySequence(sequenceOf(id));
        if (!pack)
            break;
        auto row = make<OrvelButton>(pack, guarded(this, [this, id] { onRow(id); }), sequenceOf(id));
        row->delayOnState = true;
        row->setY(y);
        y += std::ceil(row->height());
        addChild(row);
        rows_.push_back(row);
        // Rows can be created after the list was disabled, so they take over its state.
        if (disabled_)
            row->disable();
    }
}

void ProfileQuestionListComponent::onRow(int id)
{
    if (disabled_)
        return;
    disable();
    // Ids start at -1 and rows_ at 0: survey 2 is rows_[3]. The frame is set after disable() so
    // that the tapped row shows as pressed while its page opens.
    const std::size_t index = std::size_t(id - EDIT_PROFILE_ROW);
    if (index < rows_.size())
        rows_[index]->setCurrentFrame(1);
    if (id == EDIT_PROFILE_ROW) {
        BTween::callOnFrame(kOpenDelayFrames, guarded(this, [this] {
            if (const auto manager = screen_manager())
                manager->addScreenByName(EDIT_PROFILE_SCREEN);
        }));
        return;
    }
    openSurvey(id);
}

void ProfileQuestionListComponent::openSurvey(int index)
{
    const auto* list = surveys();
    const QString preset = list && index < int(list->size()) ? (*list)[std::size_t(index)].url : QString();
    const auto page = member_pages::address(preset);
    if (!page) {
        // A survey without an address opens nothing; the list is ready again.
        enable();
        return;
    }
    // The web view takes https pages on all systems and plain http outside iOS. The remaining case
    // goes to the system's browser below.
    if (page->startsWith(QStringLiteral("https"), Qt::CaseInsensitive) || !onIos()) {
        BTween::callOnFrame(kOpenDelayFrames, guarded(this, [this, preset] {
            if (!member_pages::openInWebView(preset, guarded(this, [this] { onSurveyClosed(); })))
                enable();
        }));
        return;
    }
    // The browser reports no closing, so the app becoming active again stands for the member's
    // return. The listener is connected before the browser opens and removes itself on first use,
    // or later activations would fetch the profile again.
    AppLifecycle::instance().activated.connect(guarded(this, [this] {
        AppLifecycle::instance().activated.disconnect(this);
        onSurveyClosed();
    }));
    // The browser did not open, so the listener must go too; otherwise the next activation would
    // pass for a return from the survey.
    if (!member_pages::openInBrowser(preset)) {
        AppLifecycle::instance().activated.disconnect(this);
        enable();
    }
}

void ProfileQuestionListComponent::onSurveyClosed()
{
    enable();
    // The completion callback does not use this component: it may be gone by the time the profile
    // arrives, and the reload replaces it anyway.
    ServiceFlow::executeFlow(ServiceFlowMap::GET_PROFILE, detached([] {
        if (const auto manager = DisplayServices::screen_manager.lock())
            manager->reloadCurrentScreen();
    }));
}

void ProfileQuestionListComponent::enable()
{
    CustomComponent::enable();
    disabled_ = false;
    for (const auto& row : rows_)
        row->enable();
}

void ProfileQuestionListComponent::disable()
{
    CustomComponent::disable();
    disabled_ = true;
    for (const auto& row : rows_)
        row->disable();
}
