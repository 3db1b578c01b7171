// The base of every view the framework and the app draw: a container that owns the
// texture packs registered under its section, packs its art into as few atlases as the
// device allows, finds images in them again by sequence name, and frees them (kill).
// Also the short-hands for the viewport and the scaling globals.
//
// The section is the concrete class's name (with a suffix, "3_LoginScreen"); it is set in
// construct(), once the class is complete. Items are made with make<T>() and held by
// their parent; the subclass that makes packs kills its section when it leaves for good.
#pragma once

#include <QString>
#include <optional>

#include "framework/textures/TexturePack.h"
#include "platform/scene/Container.h"

class ScaleGlobals;
class ScreenManager;
class IComponentManager;

class DisplayItem : public platform::Container
{
public:
    // A suffix of 0 or more gives each instance of a class its own section.
    explicit DisplayItem(int suffix = -1);
    void construct() override;

    // Sets the pivot and moves the item by the pivot's change, so that it stays put.
    void shiftPivot(double xpos, double ypos);

    // Frees every pack of the section, then the pixels of every display object below.
    virtual void kill();
    // Disposes every leaf below target (default: this item); children stay where they are.
    void disposeAll(platform::DisplayObject* target = nullptr);

    static inline const QString kDefaultSeqSuffix = QStringLiteral("_assets");

protected:
    const QString& section() const { return section_; }
    double stage_width() const;
    // The viewport's height below the application container's offset, measured once.
    double stage_height() const;
    double screen_dpi() const;
    // 40 device pixels on a 1125 x 2436 iOS (or Windows) stage, else 0.
    double iPhoneXFooterPad() const;

    double getScaled(double value = 1, const QString& axis = {}) const;
    int getMetricPixels(double mm, bool base = false) const;
    double getPixelsMetric(int pixels, bool base = false) const;
    double getMetricScaled(double value = 1) const;

    platform::Ref<TexturePack> getTexturePack(const QString& sequence) const;
    void deleteTexturePack(const QString& sequence = {});
    // Packs the sequences into the numbered packs "0" + seq_suffix, "1" + seq_suffix, ...
    void optimizeSprites(const SpriteSheetHelper::Sequences& sprites,
        const QString& seq_suffix = kDefaultSeqSuffix, bool dispose_source = true);
    // The first numbered pack, in order and without gaps, that holds the sequence.
    platform::Ref<TexturePack> getTexturePackBySequence(
        const QString& helper_sequence, const QString& seq_suffix = kDefaultSeqSuffix) const;

    // Null until the framework controller has made them.
    platform::Ref<ScreenManager> screen_manager() const;
    platform::Ref<IComponentManager> components() const;

private:
    const ScaleGlobals& scaling() const;

    int suffix_ = -1;
    QString section_;
    mutable std::optional<double> stageHeight_;
};
