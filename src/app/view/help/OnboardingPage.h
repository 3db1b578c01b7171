// One slide of a guided tour as its overlay shows it: whichever of the top text, the
// picture and the bottom text the slide has, stacked with a gap between them, as wide as
// the overlay's content. The texts are drawn into the page's own textures, which go with
// the page; the picture holds its place with a spinner until it arrives, then pushes what
// lies below it down to its own height. A page removed while its picture loads abandons
// the load.
#pragma once

#include <vector>

#include "app/data/OnboardingCollection.h"
#include "framework/display/components/CustomComponent.h"

class RemotePicture;

class OnboardingPage : public CustomComponent
{
public:
    OnboardingPage(OnboardingSlide slide, double width);
    void construct() override;

    // The blocks from the top, in order.
    const std::vector<platform::Ref<platform::DisplayObject>>& blocks() const { return blocks_; }
    const platform::Ref<RemotePicture>& picture() const { return picture_; }

private:
    void addText(const QString& copy, int index);
    void addPicture();
    void onPicture(bool shown);
    double nextTop() const;

    OnboardingSlide slide_;
    double width_;
    std::vector<platform::Ref<platform::DisplayObject>> blocks_;
    platform::Ref<RemotePicture> picture_;
    double placeholderHeight_ = 0;
};
