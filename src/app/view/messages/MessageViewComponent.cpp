/*
 * Shows one message as a column of text, picture and button, and marks it read on opening.
 * drawText lays out the art clip and works out imageBox_, placePicture fills that box, and
 * drawButton goes below whatever the first two added, so construct has to call them in this order.
 * The message's url decides through routeOf both whether there is a button and where a tap leads.
 * Sizes inside the clip are in its own units, and those of the component are in stage pixels.
 */
#include "app/view/messages/MessageViewComponent.h"

#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/controllers/ApplicationController.h"
#include "app/controllers/InvokeController.h"
#include "app/controllers/PresetController.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMessageData.h"
#include "app/data/ProjectMessageScreenVO.h"
#include "app/data/ProjectStatus.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/chrome/TiledRichText.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/OutsideLinks.h"
#include "framework/utils/StringTools.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/ArtShape.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

const QString kProjectFeed = QStringLiteral("project_feed");
const QString kProjectMissions = QStringLiteral("project_missions");
const QString kProjectMessages = QStringLiteral("project_messages");
const QString kDashboard = QStringLiteral("ProjectDashboardScreen");

void fontScaled(TextField& field)
{
    if (const auto* scale = view_metrics::scaling())
        scale->applyFontScale(field);
}

double gutterLeft()
{
    return view_metrics::spacing(&LayoutGlobals::gutter_left);
}

bool isProjectRoute(MessageViewComponent::Route route)
{
    // tabOf returns 0 for a route without a tab, so this holds only while the three ProjectTabs
    // values are not 0.
    return MessageViewComponent::tabOf(route) != 0;
}

} // namespace

MessageViewComponent::MessageViewComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

MessageViewComponent::Route MessageViewComponent::routeOf(const QString& url)
{
    const QString lower = url.toLower();
    if (lower == kProjectFeed)
        return Route::ProjectFeed;
    if (lower == kProjectMissions)
        return Route::ProjectMissions;
    if (lower == kProjectMessages)
        return Route::ProjectMessages;
    if (lower.startsWith(QLatin1String("https")))
        return Route::WebView;
    if (lower.startsWith(QLatin1String("http")))
        return Route::Browser;
    return Route::DeepLink;
}

int MessageViewComponent::tabOf(Route route)
{
    switch (route) {
    case Route::ProjectFeed:
        return ProjectTabs::FEED;
    case Route::ProjectMissions:
        return ProjectTabs::MISSIONS;
    case Route::ProjectMessages:
        return ProjectTabs::MESSAGES;
    default:
        return 0;
    }
}

QString MessageViewComponent::buttonLabel(const QString& url)
{
    const QString lower = url.toLower();
    // All web addresses share one label key, while other urls have their own: PROJECT_FEED looks
    // up button_project_feed. A key without text gets the fallback label.
    const QString id = lower.startsWith(QLatin1String("http")) ? QStringLiteral("button")
                                                               : QStringLiteral("button_") + lower;
    const QString text = Language::getField(CATEGORY, id);
    return text.isEmpty() ? FALLBACK_LABEL : text;
}

void MessageViewComponent::construct()
{
    CustomComponent::construct();
    if (const auto vo = std::dynamic_pointer_cast<ProjectMessageScreenVO>(value_object()))
        message_ = vo->message;
    // An invisible block keeps the space above the text. Its height is also the offset of the text
    // and of the picture box, and it is there even when there is no message.
    spacer_ = addChild(make<Quad>(
        100, std::max(1.0, getScaled(view_metrics::spacing(&LayoutGlobals::vertical_spacing))), 0xFFFFFF));
    spacer_->setAlpha(0);
    if (!message_)
        return;
    message_->set_read(true);
    drawText();
    placePicture();
    drawButton();
}

QString MessageViewComponent::projectId() const
{
    // A message of another kind and one whose project no longer exists both end in an empty id.
    if (const auto project = std::dynamic_pointer_cast<ProjectMessageData>(message_))
        if (const auto owner = project->project_data.lock())
            return owner->id;
    return {};
}

bool MessageViewComponent::hasButton() const
{
    if (message_->url.isEmpty())
        return false;
    // A project route has nowhere to lead for a message of no project.
    return !isProjectRoute(routeOf(message_->url)) || !projectId().isEmpty();
}

void MessageViewComponent::drawText()
{
    auto clip = ArtLibrary::shared()->create(ART);
    if (!clip)
        return;
    const double scale = getScaled();
    const double fontScale = chrome::fontScale();
    // The gutter is in stage pixels, the column in clip units: a stage of 640 with gutters of 20
    // at scale 2 leaves 300 units, which are 600 pixels.
    const double gutter = getScaled(gutterLeft());
    // The column in the clip's own units: the stage less a left gutter on each side.
    const double column = scale > 0 ? (stage_width() - 2 * gutter) / scale : 0;
    const auto sender = clip->text(QStringLiteral("sender"));
    const auto subject = clip->text(QStringLiteral("subject"));
    const auto date = clip->text(QStringLiteral("date"));
    const auto body = clip->text(QStringLiteral("body"));
    if (!sender || !subject || !date || !body)
        return;

    // The sender has the line up to the date's box in the art.
    const double senderWidth = std::max(1.0, date->x() - sender->x() - kSenderGap);
    sender->setText(message_->sender_name);
    fontScaled(*sender);
    // The name is shortened after the font scaling, since larger letters fill the width sooner.
    StringTools::shortenTextField(*sender, senderWidth);

    subject->setWidth(column);
    // The subject is plain text, so it is escaped to keep a character such as < from being read as
    // markup; the body below is set as HTML.
    subject->setHtmlText(message_->subject.toHtmlEscaped());
    // The gap has to be measured before the subject is moved. With the sender at 10 and 20 high
    // and the subject at 40, it is 10, or 15 at a font scale of 1.5.
    const double subjectGap = (subject->y() - sender->y() - sender->boxHeight()) * fontScale;
    subject->setY(subject->y() * fontScale);
    fontScaled(*subject);

    // The date's box is kept from before the text changes, so that the scaled date can be centred
    // on the same line.
    const QRectF dateBox = date->bounds();
    date->setText(message_->getDateText());
    fontScaled(*date);

    body->setWidth(column);
    if (const auto presets = AppStores::presetController())
        body->setStyleSheet(presets->getStylesheet());
    body->setHtmlText(message_->body);
    fontScaled(*body);

    sender->setY(0);
    // Boxes that overlap in the art give a negative gap, which counts as 0 so that the subject
    // never rises into the sender.
    subject->setY(sender->height() + std::max(0.0, subjectGap));
    date->moveTo(column - date->width(), dateBox.center().y() - date->height() / 2);
    body->setY(subject->y() + subject->height() + kBodyGap);
    if (const auto bin = clip->child(QStringLiteral("delete_button")))
        bin->visible = false;

    if (!message_->image_url.isEmpty()) {
        // The aspect is height over width: an image 200 wide and 400 high gives 2, so a column of
        // 600 pixels reserves 1200. Without both sizes an assumed aspect is used.
        const double aspect = message_->image_width > 0 && message_->image_height > 0
            ? message_->image_height / message_->image_width
            : kUnknownAspect;
        const double columnPx = column * scale;
        const double heightPx = std::floor(columnPx * aspect);
        const double top = body->y();
        imageBox_ = QRectF(gutter, 0, columnPx, heightPx);
        // The placeholder goes in at index 0, beneath the texts, and is measured in clip units,
        // unlike imageBox_.
        clip->addChildAt(
            ArtShape::rect(0, top, column, heightPx / scale, QColor::fromRgb(kPlaceholderColor)), 0);
        body->setY(top + heightPx / scale + view_metrics::spacing(&LayoutGlobals::vertical_spacing_in_group));
        // This turns the placeholder's top into the component's pixels, so the picture covers it
        // exactly: a spacer of 20 and a top of 80 at scale 2 give 180.
        imageBox_.moveTop(spacer_->height() + top * scale);
    }

    text_ = make<TiledRichText>(clip, body, scale);
    text_->setPosition(gutter, spacer_->height());
    addChild(text_);
    if (disabled_)
        text_->disable();
}

void MessageViewComponent::placePicture()
{
    // The box is still empty when the message has no image, and also when drawText returned early
    // for lack of art.
    if (imageBox_.isEmpty())
        return;
    picture_ = make<RemotePicture>(message_->image_url, imageBox_.size());
    picture_->cache_result = false;
    picture_->setPosition(imageBox_.x(), imageBox_.y());
    addChild(picture_);
}

void MessageViewComponent::drawButton()
{
    if (!hasButton())
        return;
    const auto factory = components();
    const auto art = factory ? factory->createButton(kButtonId, buttonLabel(message_->url)) : nullptr;
    if (!art)
        return;
    // The art is stored under this name in a section of its own, and the pack is fetched back by
    // the same pair.
    art->sequence = BUTTON_SEQUENCE;
    optimizeSprites({art}, QStringLiteral("button"));
    const auto pack = getTexturePackBySequence(BUTTON_SEQUENCE, QStringLiteral("button"));
    if (!pack)
        return;
    // The height is read before the button is added, so it covers only the spacer, the text and
    // the picture.
    const double top = height() + getScaled(view_metrics::spacing(&LayoutGlobals::vertical_spacing));
    button_ = make<OrvelButton>(pack, guarded(this, [this] { buttonHandler(); }), BUTTON_SEQUENCE);
    addChild(button_);
    const QRectF own = button_->bounds(this);
    button_->setPosition(
        button_->x() + std::floor((stage_width() - own.width()) / 2) - own.x(), button_->y() + top - own.y());
    if (disabled_)
        button_->disable();
}

void MessageViewComponent::buttonHandler()
{
    if (!message_ || message_->url.isEmpty())
        return;
    const QString url = message_->url;
    const Route route = routeOf(url);
    switch (route) {
    case Route::ProjectFeed:
    case Route::ProjectMissions:
    case Route::ProjectMessages: {
        const QString id = projectId();
        // The project is held weakly and may have gone since the button was drawn, so the id is
        // checked again on the tap.
        if (id.isEmpty())
            return;
        const int tab = tabOf(route);
        // The dashboard opens only from the callback, after the mission list flow has run. The id
        // and the tab are captured by value because this handler has returned by then.
        ServiceFlow::executeFlow(ServiceFlowMap::GET_MISSION_LIST,
            guarded(this, [this, id, tab] { goToProject(id, tab); }), {}, BuildArguments::of(id));
        return;
    }
    case Route::WebView:
        OutsideLinks::open(url, LinkPreference::WebView);
        return;
    case Route::Browser:
        OutsideLinks::open(url, LinkPreference::System);
        return;
    case Route::DeepLink:
        // The link goes on in its original case with the origin added; only the choice of route
        // uses a lower-case copy.
        if (const auto app = ApplicationController::instance())
            if (const auto& links = app->invokeController())
                links->processEvent({url + MISSION_ORIGIN});
        return;
    }
}

void MessageViewComponent::goToProject(const QString& project_id, int tab)
{
    auto vo = make<ProjectDashboardScreenVO>();
    vo->project_id = project_id;
    vo->current_ref = tab;
    if (const auto manager = screen_manager())
        manager->addScreenByName(kDashboard, std::nullopt, vo);
}

void MessageViewComponent::disable()
{
    // The flag is kept as well as passed on, because drawText and drawButton apply it to parts
    // created after this call.
    disabled_ = true;
    if (button_)
        button_->disable();
    if (text_)
        text_->disable();
}

void MessageViewComponent::enable()
{
    disabled_ = false;
    if (button_)
        button_->enable();
    if (text_)
        text_->enable();
}

void MessageViewComponent::removeHandler()
{
    CustomComponent::removeHandler();
    // The load is cancelled by the image's url, the same one the picture was made with, so it
    // doesn't run on after the view is removed.
    if (message_ && !message_->image_url.isEmpty())
        ImageLoader::killCue(message_->image_url);
}
