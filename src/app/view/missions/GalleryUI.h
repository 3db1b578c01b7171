// The full-screen pager over a photo upload component's stored photos, the overlay behind
// the manifest key "gallery_ui": the member swipes through the photos, which wrap around,
// and deletes them one by one; the last deletion closes the pager. While it is open every
// scroll and swipe control of the app stands still.
//
// build() takes (image_paths: QStringList of file URLs below the storage directory,
// current_index: int, onDelete: platform::Action, called after each deletion).
#pragma once

#include <QStringList>

#include "app/view/chrome/PreviewOverlay.h"

namespace platform {
class Container;
} // namespace platform
class ImageLoader;
class Pagenator;
class SwipeScrollControl;

class GalleryUI : public PreviewOverlay
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.ui.GalleryUI")};
    static inline const QString IMAGE_PACK{QStringLiteral("image")};
    static constexpr int kPagenatorId = 0;
    static constexpr int kLoadingIconId = 0;

    explicit GalleryUI(const QJsonObject& entry = {});

    void build(const BuildArguments& args) override;
    void build(const QStringList& image_paths, int current_index = 0, platform::Action onDelete = {});

    // -1: the next photo, +1: the previous one, wrapping at both ends.
    void swipe(int direction);
    // Deletes the photo shown; tells the member when the file cannot be deleted.
    void deleteCurrent();
    void close();

    const QStringList& image_paths() const { return imagePaths_; }
    int current_index() const { return currentIndex_; }
    const platform::Ref<platform::Container>& imageSprite() const { return image_; }
    const platform::Ref<Pagenator>& dots() const { return dots_; }
    const platform::Ref<SwipeScrollControl>& swipeControl() const { return swipe_; }
    // The photo area runs from the top of the stage down to the dots.
    double imageAreaHeight() const { return dotsY_; }

protected:
    void onRemove() override;

private:
    void addDots();
    void showCurrent();
    void showPicture(const QImage& bitmap);
    void delivered(int generation, const platform::Ref<ImageLoader>& loader);
    void makeSwipeControl();

    QStringList imagePaths_;
    int currentIndex_ = 0;
    platform::Action onDelete_;
    double dotsY_ = 0;
    // Ties a load to the photo it was started for; a swipe or deletion moves it on.
    int showGeneration_ = 0;
    platform::Ref<ImageLoader> loader_;
    platform::Ref<platform::Container> image_;
    platform::Ref<Pagenator> dots_;
    platform::Ref<SwipeScrollControl> swipe_;
};
