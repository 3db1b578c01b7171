// A row of page dots on a background, under a paged list or gallery, built from a
// pagenator entry of the manifest: the row symbol holds two dots ("dot1", "dot2") one page
// apart, and each dot shows its first frame for the current page and its second for the
// others. The background is the first child, so owners can stretch it.
//
// Each row draws its art into a section of its own ("2_Pagenator") that lives as long as
// the row: a row shows its own entry's art, and rows come and go with their screens. A row
// whose id no entry has stays empty.
#pragma once

#include "framework/display/DisplayItem.h"

namespace platform {
class FrameClip;
class Image;
} // namespace platform

class Pagenator : public DisplayItem
{
public:
    static inline const QString mBackground{QStringLiteral("bg")};
    static inline const QString mDot1{QStringLiteral("dot1")};
    static inline const QString mDot2{QStringLiteral("dot2")};

    explicit Pagenator(int manifest_id, int default_value = 0, int max_pages = 3);
    ~Pagenator() override;
    void construct() override;

    int value() const { return value_; }
    // Any number: a page outside the row marks no dot.
    void setValue(int value);
    int max_pages() const { return maxPages_; }
    void setMaxPages(int pages);

    bool built() const { return row_ != nullptr; }
    const platform::Ref<platform::Container>& row() const { return row_; }
    const platform::Ref<platform::Image>& backgroundImage() const { return background_; }

private:
    static int nextNumber();
    bool buildParts();
    void buildRow();
    void redraw();

    int manifestId_;
    int value_;
    int maxPages_;
    double spacing_ = 0;
    double dotHeight_ = 0;
    platform::Ref<platform::Image> background_;
    platform::Ref<platform::Container> row_;
};
