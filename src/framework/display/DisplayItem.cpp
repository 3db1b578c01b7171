/*
 * Gives display items their shared services: viewport measures, scaling, and texture packs filed
 * under the item's section. optimizeSprites writes numbered packs and getTexturePackBySequence
 * walks the same numbers to find an image again, so the two must agree on names and suffix.
 * construct() has to run before any pack is made or sought, since the section is empty until then.
 * Managers, globals and the application container are looked up at the time of use, and most of
 * these lookups allow for their being absent.
 */
#include "framework/display/DisplayItem.h"

#include "framework/core/IOrvelApplication.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/display/DisplayServices.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Stage.h"

using platform::Ref;

namespace {

constexpr double kTallPhoneWidth = 1125;
constexpr double kTallPhoneHeight = 2436;
constexpr double kTallPhoneFooterPad = 40;

// The application's viewport comes first, then the engine's. With neither, the result is Qt's
// default QSizeF, which is -1 by -1 and not 0 by 0.
QSizeF viewportSize()
{
    if (const auto app = IOrvelApplication::current())
        return app->viewport();
    if (platform::Engine::exists())
        return platform::Engine::instance().viewport().size();
    return {};
}

} // namespace

DisplayItem::DisplayItem(int suffix)
    : suffix_(suffix)
{ }

void DisplayItem::construct()
{
    platform::Container::construct();
    const QString name = className();
    // Suffix 3 on LoginScreen gives "3_LoginScreen". Without a suffix, all instances of a class
    // share one section, and kill() on one frees the packs of the others too.
    section_ = suffix_ >= 0 ? QString::number(suffix_) + QLatin1Char('_') + name : name;
}

const ScaleGlobals& DisplayItem::scaling() const
{
    // Without the manifest's scaling every factor is 1, as the globals themselves read.
    static const ScaleGlobals plain;
    const auto& globals = OrvelGlobals::instance;
    return globals && globals->scale ? *globals->scale : plain;
}

void DisplayItem::shiftPivot(double xpos, double ypos)
{
    // Both differences are taken before setPivot replaces the values they are measured from. With
    // a pivot x of 10, a position x of 100 and xpos 50, the item moves to 140.
    const double dx = xpos - pivotX();
    const double dy = ypos - pivotY();
    setPivot(xpos, ypos);
    setPosition(x() + dx, y() + dy);
}

double DisplayItem::stage_width() const
{
    return viewportSize().width();
}

double DisplayItem::stage_height() const
{
    // A height of 0 is not accepted as measured and is computed again at the next call; any other
    // value is kept for the item's life, so later changes of viewport or offset do not show. A
    // viewport 2000 high with the container at 60 gives 1940.
    if (!stageHeight_ || *stageHeight_ == 0) {
        const auto container = DisplayServices::application_container.lock();
        stageHeight_ = viewportSize().height() - (container ? container->y() : 0);
    }
    return *stageHeight_;
}

double DisplayItem::screen_dpi() const
{
    return scaling().getScreenDPI();
}

double DisplayItem::iPhoneXFooterPad() const
{
    const auto app = IOrvelApplication::current();
    if (!app || (app->os() != DeviceOperatingSystem::IOS && app->os() != DeviceOperatingSystem::WINDOWS))
        return 0;
    if (!platform::Engine::exists())
        return 0;
    const auto& stage = platform::Engine::instance().stage();
    // Both sides must match exactly in this orientation; a stage of 2436 x 1125 gets 0.
    return stage.stageWidth() == kTallPhoneWidth && stage.stageHeight() == kTallPhoneHeight
        ? kTallPhoneFooterPad
        : 0;
}

double DisplayItem::getScaled(double value, const QString& axis) const
{
    return scaling().getScaled(value, axis);
}

int DisplayItem::getMetricPixels(double mm, bool base) const
{
    return scaling().getMetricPixels(mm, base);
}

double DisplayItem::getPixelsMetric(int pixels, bool base) const
{
    return scaling().getPixelsMetric(pixels, base);
}

double DisplayItem::getMetricScaled(double value) const
{
    return scaling().getMetricScaled(value);
}

Ref<ScreenManager> DisplayItem::screen_manager() const
{
    return DisplayServices::screen_manager.lock();
}

Ref<IComponentManager> DisplayItem::components() const
{
    return DisplayServices::components.lock();
}

void DisplayItem::kill()
{
    TexturePack::deleteTexturePack(section_);
    disposeAll();
}

// Containers are walked through and only leaves are disposed; a target that is itself a leaf is
// left alone. A nested DisplayItem has its leaves disposed, but its kill() is not called, so packs
// under its own section remain.
void DisplayItem::disposeAll(platform::DisplayObject* target)
{
    auto* container = dynamic_cast<platform::Container*>(target ? target : this);
    if (!container)
        return;
    // A copy: a child's dispose may change the list.
    const auto children = container->children();
    for (const auto& child : children) {
        try {
            if (dynamic_cast<platform::Container*>(child.get()))
                disposeAll(child.get());
            else
                child->dispose();
        } catch (...) {
            // One child that cannot let go of its pixels does not keep the others.
        }
    }
}

Ref<TexturePack> DisplayItem::getTexturePack(const QString& sequence) const
{
    return TexturePack::getTexturePack(section_, sequence);
}

void DisplayItem::deleteTexturePack(const QString& sequence)
{
    TexturePack::deleteTexturePack(section_, sequence);
}

void DisplayItem::optimizeSprites(
    const SpriteSheetHelper::Sequences& sprites, const QString& seq_suffix, bool dispose_source)
{
    // The number advances only for groups that are not empty, which keeps the names free of gaps:
    // a full, an empty and a full group give "0_assets" and "1_assets". Each call starts again at
    // 0, so a second set in the same section needs its own seq_suffix.
    int number = 0;
    for (const auto& group : SpriteSheetHelper::optimizeListForDevice(sprites)) {
        if (group.empty())
            continue;
        auto pack = TexturePack::createFromHelper(
            group, section_, QString::number(number++) + seq_suffix, {}, dispose_source);
        // Metadata is keyed by sequence name, so one pack can carry that of several sequences; a
        // sequence without any adds no key.
        QJsonObject metadata;
        for (const auto& sequence : group)
            if (sequence->metadata)
                metadata.insert(sequence->sequence, *sequence->metadata);
        pack->metadata = metadata;
    }
}

Ref<TexturePack> DisplayItem::getTexturePackBySequence(
    const QString& helper_sequence, const QString& seq_suffix) const
{
    // The first missing number ends the search. Deleting "0_assets" alone would therefore hide an
    // image held in "1_assets", although that pack still exists.
    for (int number = 0;; ++number) {
        auto pack = TexturePack::getTexturePack(section_, QString::number(number) + seq_suffix);
        if (!pack)
            return nullptr;
        if (!pack->getTextures(helper_sequence).empty())
            return pack;
    }
}
