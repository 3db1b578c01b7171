// Pixels for the GPU: a whole picture, or a region of one (a frame of an atlas).
//
// Images, clips and text boxes hold their texture by Ref; a region holds the texture it
// is cut from. The engine uploads a new texture at its next frame and raises `uploaded`
// on it. A texture keeps its CPU pixels unless told not to, so that it can be uploaded
// again after the GPU context is lost; one that drops them is given a restore hook that
// supplies new pixels (update()) when the context comes back. A disposed texture draws
// nothing.
#pragma once

#include <QImage>
#include <QList>
#include <QRectF>

#include "platform/base/Bitmap.h"
#include "platform/base/Callback.h"
#include "platform/base/Object.h"
#include "platform/base/Signal.h"

namespace platform {

enum class KeepPixels
{
    Yes,
    No
};

class Texture : public Object
{
public:
    static Ref<Texture> fromBitmap(Bitmap bitmap, KeepPixels keep = KeepPixels::Yes);
    static Ref<Texture> fromImage(const QImage& image, KeepPixels keep = KeepPixels::Yes);
    // A region of parent, in parent's pixels.
    static Ref<Texture> region(const Ref<Texture>& parent, const QRectF& rect);

    ~Texture() override;

    double width() const;
    double height() const;
    // Where this texture lies in the pixels of its root.
    QRectF regionInRoot() const;
    // The texture that holds the pixels: this one, or the one a region is cut from.
    Texture* root();
    const Texture* root() const;
    bool isRegion() const { return parent_ != nullptr; }

    // The kept pixels of the root, or nullptr when they were given up or disposed.
    const Bitmap* bitmap() const;
    // The plain texts drawn into the pixels, in this texture's coordinates.
    QList<DrawnText> texts() const;

    // New pixels for the root (a video frame, a restored picture); the size may change.
    void update(const QImage& image, QList<DrawnText> texts = {});
    // Supplies pixels again after a lost GPU context when none were kept.
    void setRestoreHook(Action hook);

    // Frees the pixels; regions of a disposed texture draw nothing either. Disposing a
    // region retires that region alone.
    void dispose();
    bool disposed() const;

    // Raised on the root once its pixels are on the GPU.
    Signal<> uploaded;
    // Raised on the root when its pixels change, so that what shows it draws again.
    Signal<> changed;

    bool isUploaded() const { return root()->uploadedGeneration_ >= 0; }
    quint64 id() const { return root()->id_; }
    int version() const { return root()->version_; }

    Texture();

protected:
    // For textures that draw into their own pixels (render textures).
    void setPixels(Bitmap bitmap);
    Bitmap& pixels() { return bitmap_; }

private:
    friend class SceneItem;
    // Gives the CPU pixels up once they are on the GPU.
    void dropPixels();
    friend class TextureRegistry;

    Ref<Texture> parent_;
    QRectF region_;
    Bitmap bitmap_;
    QSizeF size_;
    KeepPixels keep_ = KeepPixels::Yes;
    bool disposed_ = false;
    quint64 id_ = 0;
    int version_ = 0;
    int uploadedGeneration_ = -1;
    int restoreRequested_ = -1;
    Action restoreHook_;
};

} // namespace platform
