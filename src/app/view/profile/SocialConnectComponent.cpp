/*
 * Builds the list of networks from the manifest values, draws their boxes into textures and lays
 * them out in centred rows under a line of text. The work runs in one fixed chain from
 * construct(), and the steps share the networks_ list: its index names the texture sequence, the
 * box and the button, and is what the touch callbacks carry. A tap leads to connect(), which opens
 * a page in the browser and then waits for the app to become active again. That return triggers a
 * profile fetch, after which applyState() sets the boxes from the member record.
 */
#include "app/view/profile/SocialConnectComponent.h"

#include <QJsonArray>
#include <cmath>

#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ViewMetrics.h"
#include "app/view/profile/MemberPages.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/native/AppLifecycle.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/TouchEvent.h"

using namespace platform;

namespace {

// Missing or malformed references don't stop the lookup: Qt turns them into an empty object and
// then into empty strings, which are passed on as they are.
QString languageOf(const QJsonValue& reference)
{
    const QJsonObject ref = reference.toObject();
    return Language::getField(ref.value(QStringLiteral("language_cat")).toString(),
        ref.value(QStringLiteral("language_id")).toString());
}

// draw() stores a box under this name and layout() finds it again by the same name, so both must
// use the network's index: 0 gives "0_connector".
QString boxSequence(int index)
{
    return QString::number(index) + QStringLiteral("_connector");
}

} // namespace

SocialConnectComponent::SocialConnectComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

void SocialConnectComponent::construct()
{
    // The order matters: draw() needs the networks and texts that were read, layout() needs the
    // textures that draw() made, and applyState() needs the boxes that layout() created.
    CustomComponent::construct();
    readValues();
    draw();
    layout();
    applyState();
}

// Without a current member, or with a word other than the two known here, the answer is false, so
// the box shows the invitation to connect.
bool SocialConnectComponent::connected(const QString& word)
{
    const auto member = AppReach::currentMember();
    if (!member)
        return false;
    if (word == QStringLiteral("facebook"))
        return member->facebook_connected;
    if (word == QStringLiteral("instagram"))
        return member->instagram_connected;
    return false;
}

void SocialConnectComponent::readValues()
{
    // Entries are appended to networks_ without clearing it, so this is meant to run once per
    // component. Box and button start as null and stay so until layout() fills them.
    for (const QJsonValue entry : values().value(QStringLiteral("types")).toArray()) {
        const QJsonObject type = entry.toObject();
        networks_.push_back(
            {type.value(QStringLiteral("asset")).toString(), languageOf(type.value(QStringLiteral("label"))),
                type.value(QStringLiteral("validation")).toString(), nullptr, nullptr});
    }
    const QJsonObject labels = values().value(QStringLiteral("button_label")).toObject();
    connectedCopy_ = languageOf(labels.value(QStringLiteral("connected")));
    disconnectedCopy_ = languageOf(labels.value(QStringLiteral("disconnected")));
    copy_ = languageOf(values().value(QStringLiteral("copy")));
}

void SocialConnectComponent::draw()
{
    const double factor = getScaled() * chrome::fontScale();
    SpriteSheetHelper::Sequences sprites;
    QString lastAsset;
    for (int i = 0; i < int(networks_.size()); ++i) {
        const Network& network = networks_[std::size_t(i)];
        auto clip = ArtLibrary::shared()->create(network.asset);
        // Skipping keeps the index of the networks that follow. If the art of network 1 is absent,
        // the sequences are "0_connector" and "2_connector", and layout() leaves network 1 without
        // a box.
        if (!clip)
            continue;
        lastAsset = network.asset;
        const auto label = clip->text(QStringLiteral("label"));
        const auto pill = clip->text(QStringLiteral("button_label"));
        if (label)
            label->setHtmlText(network.label);
        // The pressed look is drawn further down as a sequence of its own, so it must not be baked
        // into the box.
        if (const auto button = clip->find(QStringLiteral("button")))
            button->visible = false;
        clip->setScale(factor);
        // Frame 1 asks to connect, frame 2 says the account is connected.
        const QString before = connectedCopy_, after = disconnectedCopy_;
        // The pill's text depends on the frame being drawn, so it is set from a callback. The
        // callback holds copies of both texts and doesn't reach into the component.
        sprites.push_back(chrome::draw(clip, boxSequence(i), 1, 2, detached([clip, pill, before, after] {
            if (pill)
                pill->setHtmlText(clip->currentFrame() == 2 ? after : before);
        }),
            0));
    }
    // One pressed look for every box, drawn from the last network's art where its pill sits.
    if (auto clip = lastAsset.isEmpty() ? nullptr : ArtLibrary::shared()->create(lastAsset))
        if (const auto button = clip->clip(QStringLiteral("button"))) {
            // Once out of its clip the button no longer gets the clip's scale, so the factor is
            // applied to its position and size by hand. Keeping the scaled offset lets layout()
            // put the button at the box's own corner: a pill at x 40 with factor 1.5 lands 60 to
            // the right of it.
            const double x = button->x(), y = button->y(), scale = button->scaleX();
            button->removeFromParent();
            button->setX(x * factor);
            button->setY(y * factor);
            button->setScale(scale * factor);
            sprites.push_back(chrome::draw(button, BUTTON_SEQUENCE, 1, 2, {}, 0));
        }
    if (auto clip = ArtLibrary::shared()->create(COPY_ART))
        if (const auto field = clip->text(QStringLiteral("label"))) {
            field->setWordWrap(true);
            field->setHtmlText(copy_);
            if (const auto* scale = view_metrics::scaling())
                scale->applyFontScale(*field);
            // The font scale has already gone into the field, so the clip takes the screen scale
            // alone. The boxes differ: their whole art grows by both.
            clip->setScale(getScaled());
            sprites.push_back(chrome::draw(clip, COPY_SEQUENCE));
        }
    optimizeSprites(sprites);
}

void SocialConnectComponent::layout()
{
    const double spacing = getScaled(view_metrics::spacing(&LayoutGlobals::vertical_spacing));
    const double gap = getScaled(chrome::gutterLeft());
    // An invisible strip takes up the top gap as a real child. Its height is at least 1, even when
    // the spacing is 0.
    auto spacer = make<Quad>(100, std::max(1.0, spacing), 0xFFFFFF);
    spacer->setAlpha(0);
    addChild(spacer);
    double bottom = spacing;
    if (const auto pack = getTexturePackBySequence(COPY_SEQUENCE)) {
        copyImage_ = pack->getImage(COPY_SEQUENCE);
        addChild(copyImage_);
        copyImage_->setX(gap);
        copyImage_->setY(spacing);
        // With spacing 20 and a text image 100 high, bottom becomes 120 and the group starts at
        // 140. Without the text, bottom stays 20 and the group starts at 40.
        bottom = copyImage_->bounds(this).bottom();
    }
    group_ = make<Container>();
    addChild(group_);
    group_->setY(bottom + spacing);

    const auto buttonPack = getTexturePackBySequence(BUTTON_SEQUENCE);
    // With a stage 1040 wide and a gap of 40 the area is 1000. Boxes 460 wide go to x 0 and 500,
    // since 500 + 460 fits; the third would start at 1000 and wraps. The test for x above 0 keeps
    // a box wider than the area from leaving an empty row before it.
    const double area = std::ceil(stage_width() - gap);
    double x = 0, rowY = 0, rowHeight = 0;
    for (int i = 0; i < int(networks_.size()); ++i) {
        Network& network = networks_[std::size_t(i)];
        const auto pack = getTexturePackBySequence(boxSequence(i));
        if (!pack)
            continue;
        network.box = pack->getClip(60, boxSequence(i));
        network.box->name = QString::number(i) + QStringLiteral("_box");
        group_->addChild(network.box);
        // Boxes flow left to right; one that would pass the row's end starts the next row.
        if (x > 0 && x + network.box->width() > area) {
            rowY += rowHeight + std::floor(gap);
            rowHeight = 0;
            x = 0;
        }
        network.box->setX(x);
        network.box->setY(rowY);
        x += std::floor(network.box->width() + gap);
        rowHeight = std::max(rowHeight, network.box->height());
        network.box->addEventListener(
            kTouch, guarded(this, [this, i](const TouchEvent& event) { onBoxTouch(i, event); }));
        if (!buttonPack)
            continue;
        // The button comes after its box in the group, so it lies on top. Without its texture the
        // box still works, because onBoxTouch() then connects directly.
        network.button
            = make<OrvelButton>(buttonPack, guarded(this, [this, i] { connect(i); }), BUTTON_SEQUENCE);
        network.button->properties.insert(QStringLiteral("id"), i);
        group_->addChild(network.button);
        network.button->setX(network.box->x());
        network.button->setY(network.box->y());
    }
    const double left = std::floor(gap);
    // The group is centred between two equal margins. This has to follow the loop, as the width
    // isn't known before the boxes are placed.
    group_->setX(left + std::floor((stage_width() - 2 * left - group_->width()) / 2));
}

void SocialConnectComponent::applyState()
{
    // Texture frames count from 0 while the art's frames count from 1, so 1 here is the art's
    // frame 2, the connected look.
    for (const Network& network : networks_)
        if (network.box)
            network.box->setCurrentFrame(connected(network.word) ? 1 : 0);
}

void SocialConnectComponent::disable()
{
    CustomComponent::disable();
    for (const Network& network : networks_)
        if (network.button)
            network.button->disable();
}

void SocialConnectComponent::enable()
{
    CustomComponent::enable();
    for (const Network& network : networks_)
        if (network.button)
            network.button->enable();
}

// Accepts a touch when it is lifted inside the box, so sliding off before lifting cancels it.
void SocialConnectComponent::onBoxTouch(int index, const TouchEvent& event)
{
    const Network& network = networks_[std::size_t(index)];
    const Touch* up = network.box ? event.touch(network.box.get(), Touch::Phase::Ended) : nullptr;
    if (!up)
        return;
    // The location is in the box's own unscaled coordinates, so width and height are divided by
    // the scale first. A box 300 wide on screen at scale 1.5 accepts x from 0 to 200.
    const QPointF at = up->location(network.box.get());
    if (at.x() < 0 || at.y() < 0 || at.x() > network.box->width() / network.box->scaleX()
        || at.y() > network.box->height() / network.box->scaleY())
        return;
    if (network.button)
        network.button->triggerTouch();
    else
        connect(index);
}

void SocialConnectComponent::connect(int index)
{
    const auto presets = AppStores::presetController();
    const QString& word = networks_[std::size_t(index)].word;
    // Without the network's connect page nothing opens, and nothing waits for a return.
    if (!member_pages::openInBrowser(presets ? presets->connectUrl(word) : QString()))
        return;
    // The listener is added after the browser page has opened, and onReturn() takes it away again.
    AppLifecycle::instance().activated.connect(guarded(this, [this] { onReturn(); }));
}

void SocialConnectComponent::onReturn()
{
    // Disconnecting first makes this a one-time reaction; otherwise every later return to the app
    // would fetch the profile again.
    AppLifecycle::instance().activated.disconnect(this);
    ServiceFlow::executeFlow(
        ServiceFlowMap::GET_PROFILE, guarded(this, [this] { applyState(); }), {}, BuildArguments::of(true));
}
