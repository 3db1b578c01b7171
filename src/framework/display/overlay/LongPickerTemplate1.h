// The framework's picker for one text out of a long list (countries, say): a full-screen
// column of option rows over the dimmed screen, an optional header with a caption, an
// optional footer with a Cancel button, and, for lists longer than the screen, an index of
// letters at the right edge that jumps to the first option of a letter.
//
// However long the list, only enough rows to cover the visible height and one more exist:
// rows that scroll out of sight move to the other end and take the next option. Labels are
// rows of glyphs from a run-time font of exactly the characters the options use.
//
// build() takes (options: QStringList, onSelect: platform::Callback<void(int)>,
// header_copy: QString). onSelect is called once, after the picker has gone, with the
// index of the chosen option or -1 for Cancel.
#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "framework/display/overlay/OrvelUIOverlay.h"

namespace platform {
class Container;
class DisplayObject;
class Image;
class Quad;
} // namespace platform
class OrvelButton;
class SwipeScrollControl;

class LongPickerTemplate1 : public OrvelUIOverlay
{
public:
    using SelectCallback = platform::Callback<void(int)>;

    static constexpr int kCancelChoice = -1;
    static constexpr int kRowChoiceDelayFrames = 10;
    static constexpr int kCancelChoiceDelayFrames = 1;
    static constexpr int kTweenFrames = 5;
    static constexpr int kIndexJumpFrames = 30;
    static constexpr double kEdge = 20;
    static constexpr double kRowGap = 10;
    static constexpr double kEntrySlide = 50;
    static constexpr double kFooterPad = 40;
    static constexpr double kDividerWidth = 5;
    static constexpr double kDividerAlpha = 0.25;
    static constexpr quint32 kDividerColor = 0xFFFFFF;
    static constexpr double kScrollSensitivity = 0.4;
    static constexpr double kScrollTriggerMm = 5;
    static constexpr double kScrollHeadMm = 3;
    // The run-time font's spacing is counted from this value of the entry's letter_spacing.
    static constexpr double kLetterSpacingBase = 4.5;
    static inline const QString CANCEL_LABEL{QStringLiteral("Cancel")};

    explicit LongPickerTemplate1(const QJsonObject& entry = {});

    void build(const BuildArguments& args) override;
    void build(const QStringList& options, SelectCallback onSelect, const QString& header_copy = {});

    // --- what tests and owners look at ---
    const QStringList& options() const { return options_; }
    // The pooled rows, in the order they were made.
    const std::vector<platform::Ref<OrvelButton>>& rows() const { return rows_; }
    platform::Ref<platform::Container> list() const { return list_; }
    platform::Ref<platform::Container> listArea() const { return listArea_; }
    double maskHeight() const { return maskHeight_; }
    // The height of the whole list, every option included.
    double fullHeight() const;
    double rowStep() const { return rowHeight_ + getScaled(kRowGap); }
    platform::Ref<OrvelButton> cancelButton() const { return cancel_; }
    platform::Ref<SwipeScrollControl> scrollControl() const { return scroll_; }
    // The index letters, top first.
    const QString& indexLetters() const { return letters_; }
    std::vector<platform::Ref<platform::Container>> indexTargets() const { return indexTargets_; }
    platform::Ref<platform::Image> header() const { return header_; }
    QString fontId() const { return section() + QStringLiteral("_rtf"); }

    // The index letter's jump, as a tap on it does.
    void jumpToLetter(int i);
    // Moves rows that left the visible area to the other end of the pool.
    void recycle();

protected:
    void onRemove() override;

private:
    struct Art;
    // The option a row or label shows, from its name.
    static int indexOf(const platform::DisplayObject& object);
    // Glyphs are pivoted at their cell's offset; this moves each pivot to the glyph's top-left
    // corner without moving what it shows, and gives the first glyph's offset.
    static QPointF registerAtTopLeft(platform::Container& text);
    void drawArt(Art& art, const QString& header_copy);
    void addDisplay();
    void addFooter();
    void addListArea();
    void addRows();
    void setLabel(const platform::Ref<OrvelButton>& row, int index);
    platform::Ref<platform::Container> makeLabel(const QString& text) const;
    void tweenRowsIn();
    void addDivider();
    void arrived();
    void addScrollControl();
    void addIndex();
    void addIndexLetter(int i, QChar letter, double firstHeight);
    void moveRow(const platform::Ref<OrvelButton>& row, int index);
    void choose(const platform::Ref<OrvelButton>& button, int choice, int delay);
    void tweenOut();

    LongPickerEntry entry_;
    QStringList options_;
    SelectCallback onSelect_;
    QString characters_;

    platform::Ref<platform::Image> header_;
    platform::Ref<platform::Container> footer_;
    platform::Ref<OrvelButton> cancel_;
    platform::Ref<platform::Container> listArea_;
    platform::Ref<platform::Container> list_;
    platform::Ref<platform::Quad> divider_;
    std::vector<platform::Ref<OrvelButton>> rows_;
    std::vector<platform::Ref<platform::Container>> indexTargets_;
    QString letters_;
    platform::Ref<SwipeScrollControl> scroll_;

    double rowHeight_ = 0;
    double rowWidth_ = 0;
    double maskHeight_ = 0;
    bool built_ = false;
    bool chosen_ = false;
    bool fontRegistered_ = false;
    int choice_ = kCancelChoice;
};
