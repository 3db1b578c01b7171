/*
 * Builds the splash picture from library clips and keeps the badge swinging while it is on the
 * stage. init() has drawArt() pack the clips under the names LOGO, VERSION and IMAGE, then fetches
 * the images back by those names, so the drawing has to come first. A piece that can't be made
 * leaves its pointer null and the others are still laid out. The version is placed before the
 * logo, because placeLogo() stands the logo above it.
 */
#include "app/screens/SplashScreen.h"

#include <cmath>

#include "app/screens/EntryScreenSupport.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/GetScaledAxis.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/base/Trace.h"
#include "platform/scene/Image.h"

using namespace platform;

namespace {

const QString kVersionArt = QStringLiteral("mc_splashscreen_versiontext2");
const QString kPictureArt = QStringLiteral("mc_splashscreen_image");

} // namespace

void SplashScreenModel::populateModel()
{
    OrvelScreenModel::populateModel();
    // The dotted names reach into the nested logo object that getManifestExample() lays out.
    logo_asset = getPreset(QStringLiteral("logo.asset")).toString();
    logo_alignment = getPreset(QStringLiteral("logo.align")).toString();
}

SplashScreen::SplashScreen(int manifest_id)
    : OrvelScreen(manifest_id, &SplashScreen::init)
{ }

QJsonObject SplashScreen::getManifestExample()
{
    return QJsonObject{{QStringLiteral("presets"),
        QJsonObject{{QStringLiteral("background"), 0},
            {QStringLiteral("logo"),
                QJsonObject{{QStringLiteral("asset"),
                                QStringLiteral("library clip name or com.package.DisplayClass")},
                    {QStringLiteral("align"),
                        QStringLiteral("l, r, t, b, c or a combination of two of these")}}}}}};
}

void SplashScreen::init()
{
    const auto model = std::dynamic_pointer_cast<SplashScreenModel>(getModel());
    if (!model)
        return;
    if (const auto manager = screen_manager())
        manager->showBackground(model->background);

    // A dot marks a class path: "mc_logo" is drawn and packed as a clip, "com.package.Logo" goes
    // through getLibraryItem(). An empty preset is no clip either and takes the second way.
    const bool logoIsClip = !model->logo_asset.isEmpty() && !model->logo_asset.contains(QLatin1Char('.'));
    drawArt(*model, logoIsClip);

    if (logoIsClip) {
        if (const auto pack = getTexturePackBySequence(LOGO))
            logo_ = pack->getImage(LOGO);
    } else {
        logo_ = std::dynamic_pointer_cast<DisplayObject>(getLibraryItem(QStringLiteral("logo.asset")));
    }
    if (logo_)
        addChild(logo_);
    else
        trace(QStringLiteral("SplashScreen :: no logo could be made of '") + model->logo_asset
            + QStringLiteral("'"));

    if (const auto pack = getTexturePackBySequence(IMAGE))
        if ((picture_ = pack->getImage(IMAGE))) {
            const double w = picture_->width();
            const double h = picture_->height();
            // The pivot of a packed image sits at its cell's offset; the swing turns about
            // the top centre, so that point becomes the pivot.
            const QRectF b = picture_->bounds(picture_.get());
            picture_->setPivot(b.x() + w / 2, b.y());
            // With the pivot at the top centre, a picture 200 high starts at y -200, just above
            // the visible stage.
            picture_->setPosition(std::floor(stage_width() / 2), -h);
            addChild(picture_);
            BTween::callOnNextFrame(guarded(this, [this, p = Weak<DisplayObject>(picture_)] {
                if (const auto picture = p.lock())
                    swing(picture);
            }));
        }

    if (const auto pack = getTexturePackBySequence(VERSION))
        if ((version_ = pack->getImage(VERSION))) {
            const double gap = getScaled(entry_screens::spacing(&LayoutGlobals::vertical_spacing_in_group));
            // Measured on the screen, where it stands.
            addChild(version_);
            const QRectF b = version_->bounds(this);
            // Moves by the difference between the wanted and the measured edge, so the image's
            // origin may lie anywhere. On a stage 400 wide, bounds 100 wide that start at 30
            // should start at 150, so x grows by 120.
            version_->setPosition(version_->x() + std::floor((stage_width() - b.width()) / 2) - b.x(),
                version_->y() + (stage_height() - gap - b.height()) - b.y());
        }

    if (logo_)
        placeLogo(*model);
}

void SplashScreen::drawArt(const SplashScreenModel& model, bool logoIsClip)
{
    auto* library = ArtLibrary::shared().get();
    const double smaller = getScaled(1, GetScaledAxis::MIN);
    if (logoIsClip)
        if (auto clip = library->create(model.logo_asset))
            sprite_sequences.push_back(entry_screens::drawClip(clip, smaller, LOGO, 1));
    // Without a version in the application's descriptor there is nothing to show: a lone
    // "v" under the logo would read as a fault.
    const QString appVersion = NativeApplicationUtils::getAppVersion();
    if (appVersion.isEmpty())
        trace(QStringLiteral("SplashScreen :: the application names no version"));
    else if (auto clip = library->create(kVersionArt)) {
        // The label has to be filled before drawClip() takes the clip.
        if (const auto label = clip->text(QStringLiteral("label"))) {
            label->setAutoSize(AutoSize::Left);
            label->setText(QStringLiteral("v") + appVersion);
        }
        sprite_sequences.push_back(
            entry_screens::drawClip(clip, entry_screens::fontScale() * getScaled(), VERSION, 1));
    }
    if (auto clip = library->create(kPictureArt))
        sprite_sequences.push_back(entry_screens::drawClip(clip, smaller, IMAGE, 1));
    optimizeSprites(sprite_sequences);
    sprite_sequences.clear();
}

void SplashScreen::placeLogo(const SplashScreenModel& model)
{
    const QString align = model.logo_alignment.toLower();
    const QRectF b = logo_->bounds(this);
    // Centred unless a letter says otherwise. The letters are looked for anywhere in the
    // lower-cased preset, so "L" and "tl" both give the left gutter.
    double left = std::floor((stage_width() - b.width()) / 2);
    if (align.contains(QLatin1Char('l')))
        left = getScaled(entry_screens::spacing(&LayoutGlobals::gutter_left));
    if (align.contains(QLatin1Char('r')))
        left = stage_width() - getScaled(entry_screens::spacing(&LayoutGlobals::gutter_right)) - b.width();
    const double gap = getScaled(entry_screens::spacing(&LayoutGlobals::vertical_spacing_in_group));
    // Without a version the stage's bottom edge stands in for its top. With that top at 900, a gap
    // of 20 and a logo 200 high, the logo's top lands at 680.
    const double versionTop = version_ ? version_->bounds(this).top() : stage_height();
    logo_->setPosition(logo_->x() + left - b.x(), logo_->y() + (versionTop - gap - b.height()) - b.y());
}

void SplashScreen::swing(const Ref<DisplayObject>& picture)
{
    // Ends the chain: each finished tween calls swing() again, which would otherwise go on for a
    // picture no longer on the stage.
    if (!picture->stage())
        return;
    Ref<BTween> tween;
    // The rotation tells which step is due. At 0 the picture drops by three quarters of its
    // height, from -200 to -50 if it is 200 high, and tilts to -10 degrees. After that the
    // rotation is not 0, so later calls take the other branch.
    if (picture->rotation() == 0) {
        tween = BTween::create(picture, kDropFrames, BTween::EASE_OUT);
        tween->rotateTo(Trig::toRadians(-kSwingDegrees));
        tween->moveTo(picture->x(), picture->y() + picture->height() * 0.75);
    } else {
        // Swings to +10 degrees and returns to where it began, so it ends at -10 and the next call
        // comes back to this branch.
        tween = BTween::create(picture, kSwingFrames, BTween::EASE_IN_OUT_RETURN_TO_ORIGIN);
        tween->rotateTo(Trig::toRadians(kSwingDegrees));
    }
    tween->onComplete = guarded(this, [this, p = Weak<DisplayObject>(picture)] {
        if (const auto next = p.lock())
            swing(next);
    });
    tween->start();
}
