/*
 * Draws the about tab from one project looked up at construction, then stacks the parts in a
 * single top-down layout pass. The draw steps create the parts without settling their heights on
 * the page; relayout() does that, and runs again whenever the picture loads or grows. Apply and
 * opt-out run as chains of callbacks that hold the project rather than the tab, so an answer that
 * arrives after the tab has been rebuilt still takes effect. The answer to a survey is chosen from
 * the status the shared project object has at that moment.
 */
#include "app/view/projects/ProjectDashboardAbout.h"

#include <QLocale>
#include <cmath>
#include <functional>

#include "app/controllers/AppStores.h"
#include "app/controllers/PresetController.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectListScreenVO.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/CategoryChangeEvent.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/chrome/TiledRichText.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/core/IOrvelApplication.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/GetScaledAxis.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/extension/DialogBridge.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Clip.h"
#include "platform/art/StyleSheet.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

const QString kApplySequence{QStringLiteral("button")};
const QString kOptOutSequence{QStringLiteral("opt_out_button")};
constexpr double kDesignWidth = 1242;

// The texts are filed under the category in CATEGORY, which is not this class's own name.
QString text(const QString& id)
{
    return Language::getField(ProjectDashboardAbout::CATEGORY, id);
}

QString global(const QString& id)
{
    return Language::getField(QStringLiteral("global"), id);
}

// Without a preset controller the html texts get an empty sheet and the tab is still drawn.
StyleSheet presetSheet()
{
    const auto presets = AppStores::presetController();
    return presets ? presets->getStylesheet() : StyleSheet();
}

// Falls back to the design width when there is no application or it reports a width of zero or
// less, so the picture's width is not computed from nothing.
double baseWidth()
{
    const auto app = IOrvelApplication::current();
    return app && app->baseWidth() > 0 ? app->baseWidth() : kDesignWidth;
}

// The button pressed is ignored, as there is one option. Without a dialog bridge the follow-up
// runs at once and no message appears, so a caller's flow is not left hanging.
void alert(const QString& title, const QString& message, std::function<void()> then)
{
    if (!DialogBridge::initialized()) {
        then();
        return;
    }
    DialogAlertConfig config;
    config.title = title;
    config.message = message;
    config.addOption(global(QStringLiteral("ok")), DialogAlertConfig::STYLE_POSITIVE);
    DialogBridge::instance()->addAlert(config, detached([then = std::move(then)](int) { then(); }));
}

} // namespace

ProjectDashboardAbout::ProjectDashboardAbout(const QJsonObject& values)
    : CustomComponent(values)
{ }

// The locale is fixed to US English, so the names of days and months do not follow the device's
// language.
QString ProjectDashboardAbout::shortDate(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(date.date(), QStringLiteral("ddd, MMM d, yyyy"));
}

// The labels are fixed English and do not go through Language. A bonus that is NaN is shown as
// zero; without that step NaN would reach the number formatter.
QList<QPair<QString, QString>> ProjectDashboardAbout::factRows(const ProjectData& project)
{
    const double bonus = std::isnan(project.completion_bonus) ? 0 : project.completion_bonus;
    return {
        {QStringLiteral("Product"), project.name},
        {QStringLiteral("Completion Bonus"), Trig::formatNumber(bonus) + QStringLiteral(" KV")},
        {QStringLiteral("Start Date"), shortDate(project.start_date)},
        {QStringLiteral("End Date"), shortDate(project.end_date)},
        {QStringLiteral("Participants"), Trig::formatNumber(project.participants)},
    };
}

// The spacings have to be known before any part is made, since the picture's box and relayout()
// use them. The two invisible quads stand for the space above and below the content: top_ is the
// first child and bottom_ goes in after the parts. Without a project they are all the tab holds.
void ProjectDashboardAbout::construct()
{
    CustomComponent::construct();
    if (const auto store = AppStores::projectController())
        project_ = store->getProjectById(ProjectDashboardScreenVO::projectIdOf(values(), value_object()));

    vs_ = getScaled(view_metrics::spacing(&LayoutGlobals::vertical_spacing));
    vsg_ = getScaled(view_metrics::spacing(&LayoutGlobals::vertical_spacing_in_group));
    top_ = addChild(make<Quad>(std::max(1.0, stage_width()), std::max(1.0, vs_), 0));
    top_->setVisible(false);
    bottom_ = make<Quad>(std::max(1.0, stage_width()), std::max(1.0, vs_), 0);
    bottom_->setVisible(false);
    if (!project_) {
        addChild(bottom_);
        relayout();
        return;
    }
    drawDescription();
    drawTable();
    drawExtended();
    drawButtons();
    addChild(bottom_);
    placePicture();
    relayout();
}

// The text width is divided by the scale because the clip is enlarged by it when drawn: with a
// stage of 1000, gutters of 100 and a scale of 2 the fields are 450 wide and fill 900 pixels.
void ProjectDashboardAbout::drawDescription()
{
    auto clip = ArtLibrary::shared()->create(ART);
    if (!clip)
        return;
    const double scale = getScaled() * chrome::fontScale();
    const double width = (stage_width() - getScaled(view_metrics::gutters())) / scale;
    const auto title = clip->text(QStringLiteral("label1"));
    auto body = clip->text(QStringLiteral("label2"));
    if (title) {
        title->setWidth(width);
        // The name is plain text going into an html field, so it is escaped; a name holding "<"
        // would otherwise be read as markup.
        title->setHtmlText(project_->name.toHtmlEscaped());
    }
    // Without a description the facts follow the name.
    if (body && project_->description.trimmed().isEmpty()) {
        body->removeFromParent();
        body.reset();
    }
    if (body) {
        body->setWidth(width);
        body->setStyleSheet(presetSheet());
        body->setHtmlText(project_->description);
        // Keeps the gap the art has between the two fields when the name wraps. With the title at
        // y 10 and 40 high and the body at y 60 the gap is 10, so a title whose bounds end at 90
        // puts the body's top at 100.
        if (title)
            chrome::placeTop(*body, title->bounds().bottom() + (body->y() - title->y() - title->height()));
    }
    description_ = make<TiledRichText>(clip, body, scale);
    addChild(description_);
    // disable() reaches just the parts that exist when it is called, so a part made later has to
    // take over the state itself.
    if (disabled_)
        description_->disable();
}

// Works in two passes, because the rows share one texture pack: first each row is drawn as a
// sequence named by its index, "0_table", "1_table" and so on, then the pack is made and the
// images are fetched from it by the same names. If the row art is missing, the tab goes without a
// table.
void ProjectDashboardAbout::drawTable()
{
    StyleSheet sheet;
    sheet.setStyle(QStringLiteral("complete"), {{QStringLiteral("color"), QStringLiteral("#49B969")}});
    sheet.setStyle(
        QStringLiteral(".tableStyle"), {{QStringLiteral("fontFamily"), QStringLiteral("Manrope")}});
    const double scale = getScaled() * chrome::fontScale();
    std::vector<Ref<SpriteSequence>> drawn;
    int n = 0;
    for (const auto& [key, value] : factRows(*project_)) {
        auto clip = ArtLibrary::shared()->create(TABLE_ART);
        if (!clip)
            return;
        if (const auto k = clip->text(QStringLiteral("key")))
            k->setText(key + QStringLiteral(":"));
        if (const auto v = clip->text(QStringLiteral("value"))) {
            v->setStyleSheet(sheet);
            // The value is escaped before it goes inside the span, so a product name with markup
            // characters shows as written and cannot break the styling.
            v->setHtmlText(QStringLiteral("<span class=\"tableStyle\">") + value.toHtmlEscaped()
                + QStringLiteral("</span>"));
        }
        clip->setScale(scale);
        drawn.push_back(chrome::draw(clip, QString::number(n++) + QStringLiteral("_table"), 1, 1, {}, 0));
    }
    optimizeSprites(SpriteSheetHelper::Sequences(drawn.begin(), drawn.end()), QStringLiteral("table"));
    for (int i = 0; i < n; ++i) {
        const QString name = QString::number(i) + QStringLiteral("_table");
        // A row whose image cannot be found is left out, and the layout closes up over it.
        if (const auto pack = getTexturePackBySequence(name, QStringLiteral("table")))
            if (auto row = pack->getImage(name)) {
                rows_.push_back(row);
                addChild(row);
            }
    }
}

// Reuses the description's art with the heading taken out and the body moved to the top. An unset
// text and one of blanks alike mean there is no such section.
void ProjectDashboardAbout::drawExtended()
{
    const QString copy = project_->extended_description.value_or(QString());
    if (copy.trimmed().isEmpty())
        return;
    auto clip = ArtLibrary::shared()->create(ART);
    if (!clip)
        return;
    const double scale = getScaled() * chrome::fontScale();
    const double width = (stage_width() - getScaled(view_metrics::gutters())) / scale;
    const auto title = clip->text(QStringLiteral("label1"));
    const auto body = clip->text(QStringLiteral("label2"));
    if (title)
        title->removeFromParent();
    if (body) {
        body->setWidth(width);
        body->setStyleSheet(presetSheet());
        body->setHtmlText(copy);
        chrome::placeTop(*body, 0);
    }
    // The suffix names this section's tiles apart from the description's, which getImage() looks
    // for under "_tile".
    extended_ = make<TiledRichText>(clip, body, scale, QStringLiteral("_extended"));
    addChild(extended_);
    if (disabled_)
        extended_->disable();
}

// A project with status "new" gets both buttons and an "impending" one just the opt-out; with
// another status both members stay null, which the rest of the class checks for.
void ProjectDashboardAbout::drawButtons()
{
    const auto factory = components();
    if (!factory)
        return;
    const QString status = project_->status;
    // The factory's button serves as the drawing to be packed; the button that goes on the tab is
    // a new one made from that pack. If either step yields nothing the result is null and the tab
    // simply has no such button.
    auto make_button = [&](int id, const QString& label, const QString& sequence, const QString& action) {
        const auto drawn = factory->createButton(id, label);
        if (!drawn)
            return Ref<OrvelButton>();
        // The name has to be set before packing, because the pack is then looked up by it.
        drawn->sequence = sequence;
        optimizeSprites({drawn}, sequence);
        const auto pack = getTexturePackBySequence(sequence, sequence);
        if (!pack)
            return Ref<OrvelButton>();
        auto button = make<OrvelButton>(
            pack, guarded(this, [this, action] { action == ACTION_APPLY ? apply() : optOut(); }), sequence);
        button->action = action;
        button->delayOnState = true;
        addChild(button);
        if (disabled_)
            button->disable();
        return button;
    };
    if (status == QStringLiteral("new"))
        apply_ = make_button(kApplyButtonId, text(QStringLiteral("button2")), kApplySequence, ACTION_APPLY);
    if (status == QStringLiteral("new") || status == QStringLiteral("impending"))
        optOut_ = make_button(
            kOptOutButtonId, text(QStringLiteral("opt_out_button")), kOptOutSequence, ACTION_OPT_OUT);
}

// Runs after the other parts are drawn, so the picture has to be inserted by index instead of
// appended. Without an address picture_ stays null and relayout() leaves one spacing at the top.
void ProjectDashboardAbout::placePicture()
{
    if (project_->image_url.isEmpty())
        return;
    const double width = std::floor(getScaled(baseWidth() - view_metrics::gutters(), GetScaledAxis::MIN));
    // Two spacings are the fallback for a loading icon that cannot be had.
    double loadingHeight = vs_ * 2;
    if (const auto factory = components())
        if (const auto icon = factory->getLoadingIcon(RemotePicture::kSpinnerId))
            loadingHeight = icon->height() + 2 * vs_;
    // While the picture loads, the box holds the spinner at half its height plus a spacing.
    picture_
        = make<RemotePicture>(project_->image_url, QSizeF(width, loadingHeight), RemotePicture::Fit::Width);
    picture_->onLoaded = guarded(this, [this](bool shown) { pictureLoaded(shown); });
    picture_->setX(std::floor((stage_width() - width) / 2));
    // Index 1 is directly behind top_ in the child list, ahead of the description, table and
    // buttons.
    addChildAt(picture_, 1);
}

void ProjectDashboardAbout::pictureLoaded(bool shown)
{
    // A load may finish after the tab was removed; nothing is laid out then.
    if (gone_ || !picture_)
        return;
    const auto image = picture_->picture();
    // With no image to show, relayout() takes the height from the placeholder instead, and the
    // scroller is told of the change.
    if (!shown || !image) {
        relayout();
        updateParentTapArea();
        return;
    }
    // A cached picture shows at once at its full height; a late one grows into place.
    if (pictureCached_) {
        relayout();
        return;
    }
    // The image starts flat and the tween stretches it to full height, with everything below
    // pushed down along the way.
    image->setScaleY(0);
    auto grow = BTween::create(image, kGrowFrames, BTween::EASE_IN_OUT);
    // If no tween is to be had, the scale must be put back to 1, or the picture would stay flat
    // and unseen.
    if (!grow) {
        image->setScaleY(1);
        relayout();
        return;
    }
    grow->animate(QStringLiteral("scaleY"), 1);
    // Each step lays the tab out again from the current scale and has the scroller measure anew,
    // so its tap area keeps up with the growing content.
    grow->onTween = guarded(this, [this](const QVariantList&) {
        relayout();
        updateParentTapArea();
    });
    grow->onComplete = guarded(this, [this](const QVariantList&) {
        relayout();
        updateParentTapArea();
    });
    grow->start();
    // Takes up the flat state at once, so the spinner's room is not kept until the first step of
    // the tween.
    relayout();
}

// One pass with y as the running lower edge. Every position is set outright from current sizes and
// none is added to an earlier one, so the pass can be repeated on each animation step without
// drift. Parts that are null or empty take no room and no spacing.
void ProjectDashboardAbout::relayout()
{
    double y = 0;
    if (picture_) {
        const auto image = picture_->picture();
        if (image) {
            picture_->setY(vsg_);
            // The height counts the image at its present scale plus a group spacing above and
            // below. With a height of 300, a scale of 0.5 and vsg_ at 20 the spacer is 190. The
            // lower limit of 1 keeps the quad from shrinking to nothing.
            top_->setHeight(std::max(1.0, image->height() * image->scaleY() + 2 * vsg_));
        } else {
            picture_->setY(0);
            top_->setHeight(std::max(1.0, picture_->placeholder() ? picture_->placeholder()->height() : vs_));
        }
    } else {
        top_->setHeight(std::max(1.0, vs_));
    }
    y = top_->height();
    if (description_) {
        description_->setPosition(getScaled(view_metrics::spacing(&LayoutGlobals::gutter_left)), y);
        y = description_->y() + description_->height();
    }
    if (!rows_.empty()) {
        double left = 0;
        double right = 0;
        // The first row sets both edges; starting from 0 would count the origin as part of the
        // table when the rows do not reach it.
        bool first = true;
        for (const auto& row : rows_) {
            const QRectF own = row->bounds(row.get());
            left = first ? own.left() : std::min(left, own.left());
            right = first ? own.right() : std::max(right, own.right());
            first = false;
        }
        // The rows share one x, so their columns line up, and the table is centred by its widest
        // extent. With a stage of 1000 and edges at 10 and 610, x is 200 - 10 = 190 and the table
        // runs from 200 to 800.
        const double x = std::floor((stage_width() - (right - left)) / 2) - left;
        y += vs_;
        for (size_t i = 0; i < rows_.size(); ++i) {
            const auto& row = rows_[i];
            if (i > 0)
                y += 0.5 * vsg_;
            const QRectF own = row->bounds(row.get());
            // Takes out the offset of the row's drawn bounds from its origin: with y at 100 and a
            // top of -5 the row is set at 105, so that its visible edge lies at 100.
            row->setPosition(x, y - own.top());
            y += own.height();
        }
    }
    if (extended_) {
        y += vs_;
        extended_->setPosition(getScaled(view_metrics::spacing(&LayoutGlobals::gutter_left)), y);
        y = extended_->y() + extended_->height();
    }
    bool firstButton = true;
    for (const auto& button : {apply_, optOut_}) {
        if (!button)
            continue;
        // The wide spacing goes before whichever button comes first, so an opt-out button on its
        // own is set off from the text as the apply button would be.
        y += firstButton ? vs_ : vsg_;
        firstButton = false;
        const QRectF own = button->bounds(button.get());
        button->setPosition(std::floor((stage_width() - own.width()) / 2) - own.left(), y - own.top());
        y += own.height();
    }
    bottom_->setY(y);
}

// Does nothing when the parent is not a ScrollFollower, so the tab can also stand in another
// container.
void ProjectDashboardAbout::updateParentTapArea()
{
    if (auto* follower = dynamic_cast<ScrollFollower*>(parent()))
        follower->updateTapArea();
}

// The ending of the sequence picks the section and the number before it the image: "2_tile" is the
// description's third tile and "2_table" the third row. A number that cannot be read, is negative
// or lies past the end gives null.
Ref<Image> ProjectDashboardAbout::getImage(const QString& sequence) const
{
    auto tile = [&](const Ref<TiledRichText>& text, const QString& suffix) -> Ref<Image> {
        if (!text || !sequence.endsWith(suffix))
            return nullptr;
        bool ok = false;
        const int n = sequence.chopped(suffix.size()).toInt(&ok);
        return ok && n >= 0 && size_t(n) < text->tiles().size() ? text->tiles()[size_t(n)] : nullptr;
    };
    if (auto found = tile(description_, QStringLiteral("_tile")))
        return found;
    if (auto found = tile(extended_, QStringLiteral("_extended")))
        return found;
    if (sequence == RemotePicture::SEQUENCE)
        return picture_ ? picture_->picture() : nullptr;
    if (sequence.endsWith(QStringLiteral("_table"))) {
        bool ok = false;
        // Six is the length of "_table".
        const int n = sequence.chopped(6).toInt(&ok);
        return ok && n >= 0 && size_t(n) < rows_.size() ? rows_[size_t(n)] : nullptr;
    }
    // The pack is asked only for a button that was really made.
    if ((sequence == kApplySequence && apply_) || (sequence == kOptOutSequence && optOut_))
        if (const auto pack = getTexturePackBySequence(sequence, sequence))
            return pack->getImage(sequence);
    return nullptr;
}

void ProjectDashboardAbout::enable()
{
    CustomComponent::enable();
    disabled_ = false;
    for (const auto& text : {description_, extended_})
        if (text)
            text->enable();
    for (const auto& button : {apply_, optOut_})
        if (button)
            button->enable();
}

// The flag does more than report the state: apply() and optOut() check it, so a tap that still
// arrives has no effect, and parts drawn later start out disabled.
void ProjectDashboardAbout::disable()
{
    CustomComponent::disable();
    disabled_ = true;
    for (const auto& text : {description_, extended_})
        if (text)
            text->disable();
    for (const auto& button : {apply_, optOut_})
        if (button)
            button->disable();
}

// Marks the tab as gone so that pictureLoaded() ignores a picture arriving late.
void ProjectDashboardAbout::removeHandler()
{
    CustomComponent::removeHandler();
    gone_ = true;
}

// The survey page opens from the flow's callback, so the application goes to the server first. A
// project without a survey address ends there.
void ProjectDashboardAbout::apply()
{
    if (!project_ || disabled_)
        return;
    // The survey's answer is acted on even when the tab was rebuilt while the page was open.
    const auto project = project_;
    ServiceFlow::executeFlow(ServiceFlowMap::ACTION_PROJECT, detached([project] {
        const auto manager = DisplayServices::screen_manager.lock();
        if (project->survey_url.isEmpty() || !manager)
            return;
        manager->addWebView(project->survey_url, detached([project] { checkSurvey(project); }));
    }),
        {}, BuildArguments::of(project, true));
}

// The same answer serves for success and failure, and it is called directly when the flow could
// not be started, so the member gets a reply in all three cases. The status is read when the
// answer runs, not when the callback is made, since the callback shares the project object.
void ProjectDashboardAbout::checkSurvey(const Ref<ProjectData>& project)
{
    const auto answer = detached([project] { answerSurvey(project); });
    if (!ServiceFlow::executeFlow(
            ServiceFlowMap::CHECK_PROJECT_SURVEY, answer, answer, BuildArguments::of(project->id)))
        answerSurvey(project);
}

// Static, so it reaches the screens through DisplayServices and needs no living tab. A status
// still at "new" means the survey was not finished; one that is neither "new" nor "screenOut"
// counts as a pass.
void ProjectDashboardAbout::answerSurvey(const Ref<ProjectData>& project)
{
    auto reload = [] {
        if (const auto manager = DisplayServices::screen_manager.lock())
            manager->reloadCurrentScreen();
    };
    if (project->status == QStringLiteral("new")) {
        alert(text(QStringLiteral("incomplete_title")), text(QStringLiteral("incomplete_message")), reload);
    } else if (project->status == QStringLiteral("screenOut")) {
        const auto store = AppStores::projectController();
        // The member lands in category 0 while there are new projects left, otherwise, or without
        // a project controller, in category 4. The choice is made before the alert shows, not when
        // it is closed.
        const int category = store && store->getTotalNewProjects() > 0 ? 0 : 4;
        alert(text(QStringLiteral("rejected_title")), text(QStringLiteral("rejected_message")), [category] {
            const auto manager = DisplayServices::screen_manager.lock();
            if (!manager)
                return;
            auto vo = make<ProjectListScreenVO>();
            CategoryChangeEvent::setCategory(*vo, category);
            manager->addScreenByName(QStringLiteral("ProjectListScreen"), std::nullopt, vo);
        });
    } else {
        alert(text(QStringLiteral("apply_title")), text(QStringLiteral("apply_message")), reload);
    }
}

// Unlike alert(), this does nothing without a dialog bridge, as the member could not be asked to
// confirm.
void ProjectDashboardAbout::optOut()
{
    if (!project_ || disabled_ || !DialogBridge::initialized())
        return;
    DialogAlertConfig config;
    config.title = text(QStringLiteral("opt_out_confirm_heading"));
    config.message = text(QStringLiteral("opt_out_confirm_body"));
    config.addOption(global(QStringLiteral("ok")), DialogAlertConfig::STYLE_POSITIVE);
    config.addOption(global(QStringLiteral("cancel")), DialogAlertConfig::STYLE_CANCEL);
    const auto project = project_;
    DialogBridge::instance()->addAlert(config, detached([project](int choice) {
        // The choice is the option's index in the order added: 0 is ok and 1 is cancel, so
        // swapping the two addOption calls would turn the meaning round.
        if (choice != 0)
            return;
        ServiceFlow::executeFlow(ServiceFlowMap::OPT_OUT_OF_PROJECT, detached([] {
            if (const auto manager = DisplayServices::screen_manager.lock())
                manager->addLastScreen();
        }),
            {}, BuildArguments::of(project, false));
    }));
}
